#include "assets/sprite_defs.h"

namespace ritmo {

namespace {

constexpr std::uint32_t kPale = 0xE4E4E4;  // drawn light, so that a blend colour shows through
constexpr std::uint32_t kInk = 0x202020;
constexpr std::uint32_t kPromo = 0x7A4FD0;
constexpr std::uint32_t kAd = 0xD04F8A;
constexpr std::uint32_t kText = 0xFFFFFF;

// name, width, height, xorigin, yorigin, frames, mask l t r b (0 = whole image), recipe.
// The shop, the skin editor, the hearts, the final level and the promotion screens. Origins sit
// at the centre, so rooms place these by their middles.
constexpr SpriteDef kRows[] = {
    // shop items: each shows what it opens and its price; items 1..3 take a colour when bought
    {"S_ARTICULO_1", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "CORAZON 4\n300"}},
    {"S_ARTICULO_2", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "CORAZON 5\n300"}},
    {"S_ARTICULO_3", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "CORAZON 6\n300"}},
    {"S_ARTICULO_4", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "PUERTA\n150"}},
    {"S_ARTICULO_5", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "INFO\n150"}},
    // the bought item 4 and the opened secret door
    {"sprite475", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, 0xFFD23F, kInk, "ABIERTA"}},
    // the bought item 5: a door to the info page
    {"S_INFO_2", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, 0x23A559, kText, "VER INFO"}},
    // the signs over items 1..3, hidden once their item is bought
    {"S_LETRERITO_1", 200, 40, 100, 20, 1, 0, 0, 0, 0, {Shape::Label, 0x40E070, kInk, "SIN COMPRAR"}},
    {"S_LETRERITO_2", 200, 40, 100, 20, 1, 0, 0, 0, 0, {Shape::Label, 0xFFE040, kInk, "SIN COMPRAR"}},
    {"S_LETRERITO_3", 200, 40, 100, 20, 1, 0, 0, 0, 0, {Shape::Label, 0x4060FF, kInk, "SIN COMPRAR"}},
    {"S_SECRET_CLOSE", 200, 110, 100, 55, 1, 0, 0, 0, 0, {Shape::Button, 0x3A4058, 0x8088A0, "CERRADA"}},
    {"S_INFO_COMPRADO", 260, 100, 130, 50, 1, 0, 0, 0, 0, {Shape::Button, kAd, kText, "VIDEO"}},

    // skin editor: an icon's own picture shows only for a slot outside 1..5
    {"S_ICONO", 60, 60, 30, 30, 1, 0, 0, 0, 0, {Shape::Button, 0x3A4058, kText, "?"}},
    {"S_ADORNO_ICONO", 90, 90, 45, 45, 1, 0, 0, 0, 0, {Shape::Ring, 0xFFD23F, 0xFFD23F}},

    // hearts: pale until lit, when their colour tints them
    {"S_CORA", 80, 80, 40, 40, 1, 0, 0, 0, 0, {Shape::Heart, kPale, kInk}},
    {"S_CORA_0", 130, 130, 65, 65, 1, 0, 0, 0, 0, {Shape::Heart, kPale, kInk}},
    {"S_PLAY_FINAL", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, 0xB0283C, kText, "FINAL"}},
    {"S_FINAL_CHALLENGE", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kPale, kInk, "RETO"}},
    // the final goal: a column the height of the view, so the ball meets it at any height
    {"S_SANS", 90, 540, 45, 270, 1, 0, 0, 0, 0, {Shape::Gradient, 0xFFFFFF, 0x3050FF}},

    // promotion screens
    {"S_PROMOS_QX_ALL", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "JUEGOS"}},
    {"S_PROMOS_VASKORI", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "CREADOR"}},
    {"S_PROMO_AGRADECIMIENTOS", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "GRACIAS"}},
    {"S_PROMO_VASKORI_XD", 260, 90, 130, 45, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "TIENDA"}},
    {"S_PROMO_AGRADE", 600, 120, 300, 60, 1, 0, 0, 0, 0, {Shape::Label, 0xFFE040, kInk, "GRACIAS POR JUGAR"}},
    {"S_QX_CUSTOM", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "CREACIONES"}},
    {"S_QX_OFICIAL", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "OFICIALES"}},
    {"S_YQX", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, kPromo, kText, "OTROS"}},
    {"S_PROMO_0_5", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, 0x23A559, kText, "JUEGO 1"}},
    {"S_PROMO_1_0", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, 0x23A559, kText, "JUEGO 2"}},
    {"S_PROMO_1_5", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, 0x23A559, kText, "JUEGO 3"}},
    {"S_PROMO_CUSTOM", 220, 80, 110, 40, 1, 0, 0, 0, 0, {Shape::Button, 0x23A559, kText, "GRUPO"}},
    {"S_LOAD_INTERSTITIAL", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kAd, kText, "ANUNCIO"}},
    {"S_SHOW_INTERSTITIAL", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kAd, kText, "VER"}},
};

}  // namespace

std::span<const SpriteDef> screen_sprites() { return kRows; }

}  // namespace ritmo
