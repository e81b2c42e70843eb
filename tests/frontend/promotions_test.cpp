/*
 * Walks the promotion screens in an in-process game and judges each step by the room it ends in
 * and the events it logs. One table row describes a button: the room it stands in, what entering
 * that room logs, and what a click on it must do. The rows share one game whose log keeps growing,
 * so each check reads only from a log position taken just before its step. Two more tests cover a
 * press released elsewhere and the way back from each screen.
 */
#include "assets/room_names.h"
#include "front_game.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

using Ads = std::vector<std::string>;

struct PromoCase {
  const char* button;
  const char* room;        // where it stands
  bool ad_on_entry;        // its room's entry requests and shows an interstitial
  const char* leads_to;    // nullptr: stays
  const char* link;        // the setting it opens; nullptr: none
  // Compared only when leads_to is nullptr. O_PROMOS_QX_ALL keeps an empty list although its click
  // enters kPromoFamilyRoom, whose entry logs ad_load and ad_show.
  std::vector<std::string> ads_on_release;
};

const PromoCase kCases[] = {
    {"O_PROMOS_QX_ALL", kPromosRoom, false, kPromoFamilyRoom, nullptr, {}},
    {"O_PROMOS_VASKORI", kPromosRoom, false, kPromoMakerRoom, nullptr, {}},
    {"O_PROMO_AGRADECIMIENTOS", kPromosRoom, false, kPromoThanksRoom, nullptr, {}},
    {"objLoadInterstitial", kPromosRoom, false, nullptr, nullptr, {"ad_load", "ad_show"}},
    {"objShowInterstitial", kPromosRoom, false, nullptr, nullptr, {"ad_show"}},
    {"O_QX_CUSTOM", kPromoFamilyRoom, true, kPromoCustomsRoom, nullptr, {}},
    {"O_QX_OFICIAL", kPromoFamilyRoom, true, kPromoOfficialRoom, nullptr, {}},
    {"O_YQX", kPromoFamilyRoom, true, kPromoOthersRoom, nullptr, {}},
    {"O_PROMO_VASKORI_XD", kPromoMakerRoom, false, nullptr, "developer_page_url", {}},
    {"O_PROMO_AGRADE", kPromoThanksRoom, true, nullptr, nullptr, {}},
    {"O_PROMO_CUSTOM", kPromoCustomsRoom, false, nullptr, "community_group_url", {}},
    {"O_PROMO_0_5", kPromoOfficialRoom, true, nullptr, "first_game_url", {}},
    {"O_PROMO_1_0", kPromoOfficialRoom, true, nullptr, "second_game_url", {}},
    {"O_PROMO_1_5", kPromoOthersRoom, false, nullptr, "third_game_url", {}},
};

TEST(Promotions, EachButtonDoesWhatItsRowSays) {
  FrontGame game;
  game.start_in(kMainMenuRoom);
  for (const PromoCase& c : kCases) {
    SCOPED_TRACE(c.button);
    // Cleared because the rows share one game: a 1 left by an earlier row could be taken for this
    // entry's.
    game.state().interLoading = 0;
    const std::size_t entered = game.log_size();
    game.go(c.room);
    const Ads expected_on_entry = c.ad_on_entry ? Ads{"ad_load", "ad_show"} : Ads{};
    EXPECT_EQ(log_sequence(game.engine, {"ad_load", "ad_show"}, entered), expected_on_entry);
    EXPECT_EQ(game.state().interLoading, c.ad_on_entry ? 1 : 0);

    // Taken after the entry, so that its ads are not counted as the click's: O_PROMO_AGRADE sees
    // two ad events on entry and must add none.
    const std::size_t before = game.log_size();
    game.click(c.button);
    EXPECT_EQ(game.room(), c.leads_to ? c.leads_to : c.room);
    const auto links = game.events("link", before);
    if (c.link) {
      ASSERT_EQ(links.size(), 1u);
      EXPECT_EQ(links[0]["url"], game.engine.setting(c.link));
      // rfind from position 0 can match only at the very start, so this is a prefix test. An empty
      // setting could satisfy the equality above but not this.
      EXPECT_EQ(links[0]["url"].get<std::string>().rfind("https://", 0), 0u);
    } else {
      EXPECT_TRUE(links.empty());
    }
    // What entering the next room asks for is that room's row's business.
    if (!c.leads_to) {
      EXPECT_EQ(log_sequence(game.engine, {"ad_load", "ad_show"}, before), c.ads_on_release);
    }
  }
  EXPECT_TRUE(game.events("error").empty());
}

TEST(Promotions, APressReleasedOffAButtonDoesNothing) {
  FrontGame game;
  game.start_in(kPromosRoom);
  for (const char* button : {"O_PROMOS_QX_ALL", "objLoadInterstitial", "objShowInterstitial"}) {
    SCOPED_TRACE(button);
    const std::size_t before = game.log_size();
    const Vec2 c = game.centre(*game.find(button));
    game.press_release(c.x, c.y, 480, 20);
    EXPECT_EQ(game.room(), kPromosRoom);
    // Stricter than the room check: an unchanged size means the press logged no event of any kind.
    EXPECT_EQ(game.log_size(), before);
  }
}

TEST(Promotions, EveryPromotionScreenLeadsBack) {
  struct Back {
    const char* room;
    const char* button;
    const char* to;
  };
  // The target belongs to the button, not to the room visited before: the second row arrives from
  // kMainMenuRoom, where the first ended, and must still lead to kPromosRoom.
  const Back backs[] = {
      {kPromosRoom, "O_ATRAS_MENU_PRINCIPAL", kMainMenuRoom},
      {kPromoFamilyRoom, "O_ATRAS_PROMOS_PRINCIPAL", kPromosRoom},
      {kPromoMakerRoom, "O_ATRAS_PROMOS_PRINCIPAL", kPromosRoom},
      {kPromoThanksRoom, "O_ATRAS_PROMOS_PRINCIPAL", kPromosRoom},
      {kPromoCustomsRoom, "O_PROMOS_QXS", kPromoFamilyRoom},
      {kPromoOfficialRoom, "O_PROMOS_QXS", kPromoFamilyRoom},
      {kPromoOthersRoom, "O_PROMOS_QXS", kPromoFamilyRoom},
  };
  FrontGame game;
  game.start_in(kMainMenuRoom);
  for (const Back& b : backs) {
    SCOPED_TRACE(b.room);
    game.go(b.room);
    game.click(b.button);
    EXPECT_EQ(game.room(), b.to);
  }
}

}  // namespace
}  // namespace ritmo::test
