#include "authoring/screen_plans.h"

#include "authoring/design_grid.h"
#include "frontend/room_names.h"

namespace ritmo {

namespace {

constexpr ScreenObject kMusic = {"S_MENU", 0, 0};
// The bottom-left corner holds each screen's way back.
constexpr double kBackX = 90, kBackY = 490;

ScreenObject back(const char* kind) { return {kind, kBackX, kBackY}; }

// The hearts in a row in the order of the sequence, the red one under them. The achievements
// room also leads to the ending's room; the ending's room holds the same hearts, so that the
// final level stays open after the ending.
std::vector<ScreenObject> hearts_room(bool with_way_to_ending) {
  std::vector<ScreenObject> o = {kMusic};
  const char* row[] = {"O_CORA_1", "O_CORA_2", "O_CORA_3", "O_CORA_4", "O_CORA_5", "O_CORA_6", "O_CORA_7"};
  for (int i = 0; i < 7; ++i) o.push_back({row[i], 120.0 + 120 * i, 160});
  o.push_back({"O_CORA_0", 480, 320});
  o.push_back({"O_FINAL_CHALLENGE", 640, 490});
  if (with_way_to_ending) o.push_back({"O_PLAY_FINAL", 850, 490});
  o.push_back(back("O_ATRAS_MENU_PRINCIPAL"));
  return o;
}

// Fifteen icons in three rows of five.
std::vector<ScreenObject> skin_editor_room() {
  std::vector<ScreenObject> o = {kMusic};
  const char* icons[] = {"O_ICONO_01", "O_ICONO_02", "O_ICONO_03", "O_ICONO_04", "O_ICONO_05",
                         "O_ICONO_06", "O_ICONO_07", "O_ICONO_08", "O_ICONO_09", "O_ICONO_10",
                         "O_ICONO_11", "O_ICONO_12", "O_ICONO_13", "O_ICONO_14", "O_ICONO_15"};
  for (int i = 0; i < 15; ++i) o.push_back({icons[i], 160.0 + 160 * (i % 5), 120.0 + 130 * (i / 5)});
  o.push_back(back("O_ATRAS_MENU_PRINCIPAL"));
  return o;
}

std::vector<ScreenPlan> make_plans() {
  return {
      {kAchievementsRoom, hearts_room(true)},
      {kSkinEditorRoom, skin_editor_room()},
      // Each sign stands over its item; the door and the last two items below them.
      {kShopRoom,
       {kMusic,
        {"O_LETRERITO_1", 180, 115}, {"O_LETRERITO_2", 480, 115}, {"O_LETRERITO_3", 780, 115},
        {"O_ARTICULO_1", 180, 200}, {"O_ARTICULO_2", 480, 200}, {"O_ARTICULO_3", 780, 200},
        {"O_ARTICULO_4", 330, 360}, {"O_ARTICULO_5", 630, 360},
        {"o_SECRET_CLOSE", 840, 470},
        {"O_CONTADOR_MONEDAS", kCounterX, kCounterY},
        back("O_ATRAS_MENU_PRINCIPAL")}},
      // Above where item 5 stands in the shop: the press that opens this page is released
      // there, and must not open the video.
      {kShopInfoRoom, {kMusic, {"O_INFO_COMPRADO", 480, 190}, back("O_ATRAS_TIENDA")}},
      {kPromosRoom,
       {kMusic,
        {"O_PROMOS_QX_ALL", 220, 200}, {"O_PROMOS_VASKORI", 480, 200}, {"O_PROMO_AGRADECIMIENTOS", 740, 200},
        {"objLoadInterstitial", 380, 350}, {"objShowInterstitial", 580, 350},
        back("O_ATRAS_MENU_PRINCIPAL")}},
      {kPromoFamilyRoom,
       {kMusic, {"O_QX_CUSTOM", 220, 250}, {"O_QX_OFICIAL", 480, 250}, {"O_YQX", 740, 250},
        back("O_ATRAS_PROMOS_PRINCIPAL")}},
      {kPromoMakerRoom, {kMusic, {"O_PROMO_VASKORI_XD", 480, 250}, back("O_ATRAS_PROMOS_PRINCIPAL")}},
      {kPromoThanksRoom, {kMusic, {"O_PROMO_AGRADE", 480, 220}, back("O_ATRAS_PROMOS_PRINCIPAL")}},
      {kPromoCustomsRoom, {kMusic, {"O_PROMO_CUSTOM", 480, 250}, back("O_PROMOS_QXS")}},
      {kPromoOfficialRoom,
       {kMusic, {"O_PROMO_0_5", 300, 250}, {"O_PROMO_1_0", 660, 250}, back("O_PROMOS_QXS")}},
      {kPromoOthersRoom, {kMusic, {"O_PROMO_1_5", 480, 250}, back("O_PROMOS_QXS")}},
      {kEndingRoom, hearts_room(false)},
  };
}

}  // namespace

const std::vector<ScreenPlan>& screen_plans() {
  static const std::vector<ScreenPlan> plans = make_plans();
  return plans;
}

}  // namespace ritmo
