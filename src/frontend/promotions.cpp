// The promotion screens: buttons that lead to further promotion rooms or open the maker's pages,
// screens that bring an interstitial whenever they are entered, and the two plain advertisement
// buttons.
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "platform/engine.h"

namespace ritmo {

namespace {

enum class Release {
  Nothing,
  Room,            // go to the room `target`
  Link,            // open the link that the setting `target` holds
  RequestAndShow,  // request an interstitial and show one
  Show,            // show the loaded interstitial
};

struct PromoButton {
  const char* name;
  const char* sprite;
  bool ad_on_create;  // request and show an interstitial at every start of its room
  Release release;
  const char* target;
};

// Numbered from kPromoFirst in this order.
constexpr PromoButton kButtons[] = {
    {"O_PROMOS_QX_ALL", "S_PROMOS_QX_ALL", false, Release::Room, kPromoFamilyRoom},
    {"O_PROMOS_VASKORI", "S_PROMOS_VASKORI", false, Release::Room, kPromoMakerRoom},
    {"O_PROMO_AGRADECIMIENTOS", "S_PROMO_AGRADECIMIENTOS", false, Release::Room, kPromoThanksRoom},
    {"O_PROMO_VASKORI_XD", "S_PROMO_VASKORI_XD", false, Release::Link, "developer_page_url"},
    {"O_PROMO_AGRADE", "S_PROMO_AGRADE", true, Release::Nothing, nullptr},
    {"O_QX_CUSTOM", "S_QX_CUSTOM", true, Release::Room, kPromoCustomsRoom},
    {"O_QX_OFICIAL", "S_QX_OFICIAL", false, Release::Room, kPromoOfficialRoom},
    {"O_YQX", "S_YQX", false, Release::Room, kPromoOthersRoom},
    {"O_PROMO_0_5", "S_PROMO_0_5", false, Release::Link, "first_game_url"},
    {"O_PROMO_1_0", "S_PROMO_1_0", true, Release::Link, "second_game_url"},
    {"O_PROMO_1_5", "S_PROMO_1_5", false, Release::Link, "third_game_url"},
    {"O_PROMO_CUSTOM", "S_PROMO_CUSTOM", false, Release::Link, "community_group_url"},
    {"objLoadInterstitial", "S_LOAD_INTERSTITIAL", false, Release::RequestAndShow, nullptr},
    {"objShowInterstitial", "S_SHOW_INTERSTITIAL", false, Release::Show, nullptr},
};

void give_release(Kind& kind, const PromoButton& b) {
  switch (b.release) {
    case Release::Nothing: break;
    case Release::Room: go_to_room_on_release(kind, b.target); break;
    case Release::Link: open_link_on_release(kind, b.target); break;
    case Release::RequestAndShow: kind.button_released_over = request_and_show_interstitial; break;
    case Release::Show: kind.button_released_over = [](Engine& e, Instance&) { e.ad_show(); }; break;
  }
}

}  // namespace

void register_promotions(Engine& engine) {
  for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i) {
    const PromoButton& b = kButtons[i];
    Kind& kind = define_front_kind(engine, kPromoFirst + i, b.name, b.sprite);
    if (b.ad_on_create) kind.create = request_and_show_interstitial;
    give_release(kind, b);
  }
}

}  // namespace ritmo
