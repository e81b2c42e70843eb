#include "assets/sprite_defs.h"

namespace ritmo {

namespace {

constexpr std::uint32_t kButton = 0x2E6FD8;      // menu buttons
constexpr std::uint32_t kButtonDark = 0x1B3A6B;  // back and paging buttons
constexpr std::uint32_t kPlay = 0x23A559;        // the play buttons of the pages
constexpr std::uint32_t kText = 0xFFFFFF;
// the four difficulties' colours, on the difficulty screen and on their level-select pages
constexpr std::uint32_t kEasy = kPlay, kNormal = kButton, kHard = 0xE0862B, kExpert = 0xB0283C;
constexpr int kEntryText = 3;  // font pixels of the difficulty screen's labels
constexpr int kPageText = 5;   // font pixels of a page's difficulty label

// name, width, height, xorigin, yorigin, frames, mask l t r b (0 = whole image), recipe.
// The page objects move themselves to fixed points that are their top-left corners, so their
// origins are set to centre them on the 960-wide screen.
constexpr SpriteDef kRows[] = {
    // splash and title; the splash's frames decide how long it shows
    {"S_YT_TAVLEN", 480, 160, 240, 80, 45, 0, 0, 0, 0, {Shape::Label, 0xFFFFFF, 0x000000, "RITMO"}},
    {"S_TITULO", 480, 120, 240, 60, 1, 0, 0, 0, 0, {Shape::Label, 0xFFE040, 0x000000, "RITMO"}},
    {"S_INTER_FONDO_02", 640, 180, 320, 90, 1, 0, 0, 0, 0, {Shape::Rect, 0x24304F}},
    // spinning decorations
    {"S_EPIC", 80, 80, 40, 40, 1, 0, 0, 0, 0, {Shape::Star, 0xFFD23F, 0x7A5A00}},
    {"S_INTER_03", 70, 70, 35, 35, 1, 0, 0, 0, 0, {Shape::Ring, 0x30E0D0, 0x30E0D0}},
    {"S_OK", 60, 60, 30, 30, 1, 0, 0, 0, 0, {Shape::Diamond, 0xFF4A7A, 0xFFFFFF}},
    // main menu buttons
    {"S_INTER_05", 260, 100, 130, 50, 1, 0, 0, 0, 0, {Shape::Button, kPlay, kText, "JUGAR"}},
    {"S_EDIT", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kButton, kText, "ICONOS"}},
    {"S_TIENDA", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kButton, kText, "TIENDA"}},
    {"S_LOGROS", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kButton, kText, "LOGROS"}},
    {"S_LOGROS_FINALES", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, 0xB0283C, kText, "FINAL"}},
    {"S_PROMOS", 180, 70, 90, 35, 1, 0, 0, 0, 0, {Shape::Button, kButton, kText, "PROMOS"}},
    {"S_YOUTUBE", 130, 50, 65, 25, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "VIDEOS"}},
    {"S_FACEBOOK", 130, 50, 65, 25, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "PAGINA"}},
    {"S_TWITTEER", 130, 50, 65, 25, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "CUENTA"}},
    {"S_SALIR", 130, 50, 65, 25, 1, 0, 0, 0, 0, {Shape::Button, 0x8A1C2B, kText, "SALIR"}},
    {"S_PANTALLA_GRANDE", 150, 50, 75, 25, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "COMPLETA"}},
    {"S_PANTALLA_PEQUE", 150, 50, 75, 25, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "VENTANA"}},
    // difficulty screen: the four labels in one text size, the one that the longest fits
    {"S_ENTRA_FACIL", 200, 120, 100, 60, 1, 0, 0, 0, 0, {Shape::Button, kEasy, kText, "FACIL", 0, kEntryText}},
    {"S_ENTRA_NORMAL", 200, 120, 100, 60, 1, 0, 0, 0, 0, {Shape::Button, kNormal, kText, "NORMAL", 0, kEntryText}},
    {"S_ENTRA_DIFICIL", 200, 120, 100, 60, 1, 0, 0, 0, 0, {Shape::Button, kHard, kText, "DIFICIL", 0, kEntryText}},
    {"S_ENTRA_EXPERIMENTAL", 200, 120, 100, 60, 1, 0, 0, 0, 0, {Shape::Button, kExpert, kText, "EXPERTO", 0, kEntryText}},
    // the difficulty's name on its level-select pages, in its colour, centred at the top
    {"S_T_FACIL", 320, 50, 160, 0, 1, 0, 0, 0, 0, {Shape::Label, kEasy, 0x000000, "FACIL", 0, kPageText}},
    {"S_T_NORMAL", 320, 50, 160, 0, 1, 0, 0, 0, 0, {Shape::Label, kNormal, 0x000000, "NORMAL", 0, kPageText}},
    {"S_T_DIFICIL", 320, 50, 160, 0, 1, 0, 0, 0, 0, {Shape::Label, kHard, 0x000000, "DIFICIL", 0, kPageText}},
    {"S_T_EXPERIMENTAL", 320, 50, 160, 0, 1, 0, 0, 0, 0, {Shape::Label, kExpert, 0x000000, "EXPERTO", 0, kPageText}},
    // paging and back buttons
    {"S_NEXT_0", 80, 80, 40, 40, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, ">"}},
    {"S_BACK_0", 80, 80, 40, 40, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "<"}},
    {"S_BACK_NIVEL_10", 80, 80, 40, 40, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "<"}},
    {"S_ATRAS_MENU_PRINCIPAL", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "MENU"}},
    {"S_ATRAS_DIFICULTADES", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "VOLVER"}},
    {"S_ATRAS_TIENDA", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "TIENDA"}},
    {"S_ATRAS_PROMOS_PRINCIPAL", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "PROMOS"}},
    {"S_PROMOS_QXS", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Button, kButtonDark, kText, "VOLVER"}},
    // what the four back buttons remove where they cover it
    {"S_BAJO_ATRAS", 140, 60, 70, 30, 1, 0, 0, 0, 0, {Shape::Rect, 0x101418}},
    // level-select page objects (the play buttons' pictures are the front end's level pictures)
    {"S_PRACTICA", 160, 60, 40, 0, 1, 0, 0, 0, 0, {Shape::Button, 0x7A4FD0, kText, "PRACTICA"}},
    {"S_GUIA", 160, 60, 40, 0, 1, 0, 0, 0, 0, {Shape::Button, 0xD04F8A, kText, "GUIA"}},
    {"S_GG_NO", 100, 100, 0, 0, 10, 0, 0, 0, 0, {Shape::Ring, 0x3A4058, 0x5A6078}},
    {"GG", 100, 100, 0, 0, 10, 0, 0, 0, 0, {Shape::Star, 0xFFD23F, 0xFFFFFF}},
    {"S_T_01_1", 160, 60, 40, 0, 1, 0, 0, 0, 0, {Shape::Label, 0xFF4A7A, 0x000000, "SECRETO"}},
    // reward markers and practice kinds: unseen, their extent is what matters
    {"S_FINAL_MARCA", 60, 60, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
    // a screen in size, so that the loader scales within bounds to reach far beyond any room
    {"S_LOAD_CHECK", 960, 540, 0, 0, 1, 0, 0, 0, 0, {Shape::Blank}},
    {"S_CHECK_POINT", 60, 120, 30, 60, 1, 0, 0, 0, 0, {Shape::Portal, 0x40E070, 0xFFFFFF}},
    // the practice end, seen like the level end it stands in for
    {"S_GG_PRACTICA", 60, 540, 30, 270, 1, 0, 0, 0, 0, {Shape::Gradient, 0xFFFFFF, 0x40FF80}},
    // coins: the picked-up coin lives as long as its frames play
    {"S_MONEDA_MAS", 40, 40, 20, 20, 1, 0, 0, 0, 0, {Shape::Coin, 0xFFD23F, 0xB08000}},
    {"S_MONEDA_DEATH", 40, 40, 20, 20, 10, 0, 0, 0, 0, {Shape::Glow, 0xFFE680}},
};

}  // namespace

std::span<const SpriteDef> frontend_sprites() { return kRows; }

const SpriteDef& level_picture_look() {
  static constexpr SpriteDef kLook{"", 320, 90, 120, 0, 1, 0, 0, 0, 0, {Shape::Button, kPlay, kText, ""}};
  return kLook;
}

}  // namespace ritmo
