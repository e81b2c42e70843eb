/*
 * Plays the shop through presses and clicks and checks sales, the looks they change, the pages
 * they open and the ads that entering requests. Each test starts in the shop and often writes
 * coins or logro slots straight into the game state to reach its case. A sale is read from
 * coins[1] and the item's logro slot, while links and ads are read from the log after a saved
 * log_size. Where a sale changes a sprite or a colour, the tests step a frame before looking.
 */
#include "assets/room_names.h"
#include "front_game.h"
#include "frontend/room_names.h"

namespace ritmo::test {
namespace {

struct Item {
  const char* kind;
  int price;
  int flag;  // logro slot
};

// Slots do not follow the item numbers: item 4 sets slot 10 and item 5 sets slot 9.
constexpr Item kItems[] = {
    {"O_ARTICULO_1", 300, 4}, {"O_ARTICULO_2", 300, 5}, {"O_ARTICULO_3", 300, 6},
    {"O_ARTICULO_4", 150, 10}, {"O_ARTICULO_5", 150, 9},
};

// GoogleTest builds a new fixture for each test, so coins, bought flags and the log start over
// every time.
struct Shop : ::testing::Test {
  void SetUp() override { game.start_in(kShopRoom); }
  FrontGame game;
};

// Each item goes through three balances. At a price of 300, a balance of 299 stays 299, 300 drops
// to 0 and sets the slot, and 1000 stays 1000 because the item is already bought.
TEST_F(Shop, EachItemSellsForItsExactPriceOnceAndNotForLess) {
  for (const Item& item : kItems) {
    SCOPED_TRACE(item.kind);
    game.go(kShopRoom);
    GameState& gs = game.state();

    gs.coins[1] = item.price - 1;
    game.click(item.kind);
    EXPECT_EQ(gs.coins[1], item.price - 1) << "one coin short buys nothing";
    // The earlier items were bought in this same game, so a 0 here also shows that none of them
    // set this item's slot.
    EXPECT_EQ(gs.logro[item.flag], 0);

    gs.coins[1] = item.price;
    game.click(item.kind);
    EXPECT_EQ(gs.coins[1], 0);
    EXPECT_EQ(gs.logro[item.flag], 1);

    // More than any price in the table, so a refusal cannot come from a lack of coins.
    gs.coins[1] = 1000;
    game.click(item.kind);  // bought item 5 leads away on the press instead
    EXPECT_EQ(gs.coins[1], 1000) << "a bought item is not charged again";
    EXPECT_EQ(gs.logro[item.flag], 1);
  }
}

TEST_F(Shop, BuyingTheFirstThreeColoursTheItemHidesItsSignAndLightsItsHeart) {
  struct Case {
    const char* item;
    const char* sign;
    const char* heart;
    int colour;
  };
  // In hex the colours are 0x00FF00, 0x00FFFF and 0xA00000. The same value is expected on the shop
  // item and on its heart in the achievements room.
  const Case cases[] = {{"O_ARTICULO_1", "O_LETRERITO_1", "O_CORA_4", 65280},
                        {"O_ARTICULO_2", "O_LETRERITO_2", "O_CORA_5", 65535},
                        {"O_ARTICULO_3", "O_LETRERITO_3", "O_CORA_6", 10485760}};
  const SpriteId blank = game.engine.sprite_id("NOT_SPRITE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    game.go(kShopRoom);
    Instance* item = game.find(c.item);
    Instance* sign = game.find(c.sign);
    ASSERT_TRUE(item && sign);
    const SpriteId sign_look = sign->sprite;
    EXPECT_NE(sign_look, blank);
    EXPECT_EQ(item->image_blend, 0xFFFFFF);

    game.state().coins[1] = 300;
    game.click(*item);
    game.frames(1);
    EXPECT_EQ(item->image_blend, c.colour);
    EXPECT_EQ(sign->sprite, blank);
    // Starts at the case after the current one, so buying item 1 checks signs 2 and 3 and buying
    // item 3 checks none. Earlier signs are left out because their items are already bought.
    for (const Case* later = &c + 1; later != std::end(cases); ++later)
      EXPECT_NE(game.find(later->sign)->sprite, blank) << "only its own sign goes";

    game.go(kAchievementsRoom);
    game.frames(1);
    EXPECT_EQ(game.find(c.heart)->image_blend, c.colour);
  }
}

TEST_F(Shop, ItemFiveOpensTheInfoPageOnThePressAfterTheBuyingClick) {
  GameState& gs = game.state();
  gs.coins[1] = 150;
  Instance* item = game.find("O_ARTICULO_5");
  ASSERT_NE(item, nullptr);
  const SpriteId own_look = item->sprite;
  // Press and release are separate calls here, since a bought item 5 reacts to the press alone.
  game.press(*item);
  game.release();
  EXPECT_EQ(gs.logro[9], 1);
  EXPECT_EQ(game.room(), kShopRoom) << "the buying click does not open the page";
  game.frames(1);
  EXPECT_NE(item->sprite, own_look);
  EXPECT_EQ(item->sprite, game.engine.sprite_id("S_INFO_2"));

  // The next press changes room at once; its release lands on the info page, where the video
  // stands clear of the item's place and does not open.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    const std::size_t before = game.log_size();
    // The item is looked up again on each visit because the shop has been left and entered anew in
    // between.
    game.press(*game.find("O_ARTICULO_5"));
    EXPECT_EQ(game.room(), kShopInfoRoom);
    game.release();
    EXPECT_EQ(game.room(), kShopInfoRoom);
    EXPECT_TRUE(game.events("link", before).empty());
    game.click("O_ATRAS_TIENDA");
    ASSERT_EQ(game.room(), kShopRoom);
  }

  // Wherever over the item the press was, its release misses the video.
  const OrientedBox item_box = game.engine.box(*game.find("O_ARTICULO_5"));
  game.go(kShopInfoRoom);
  const OrientedBox video = game.engine.box(*game.find("O_INFO_COMPRADO"));
  // Two boxes are apart when one ends before the other begins on either axis, so one true
  // comparison is enough. Boxes that only share an edge count as apart.
  EXPECT_TRUE(video.max_x <= item_box.min_x || item_box.max_x <= video.min_x ||
              video.max_y <= item_box.min_y || item_box.max_y <= video.min_y);
}

TEST_F(Shop, TheInfoPageRequestsAnInterstitialOnEntryAndItsVideoOpensOnRelease) {
  // Marks item 5 as bought without a sale, so the first press already opens the info page.
  game.state().logro[9] = 1;
  const std::size_t before = game.log_size();
  game.press(*game.find("O_ARTICULO_5"));
  game.release();
  ASSERT_EQ(game.room(), kShopInfoRoom);
  EXPECT_EQ(log_sequence(game.engine, {"ad_load", "ad_show"}, before),
            (std::vector<std::string>{"ad_load", "ad_show"}));

  const std::size_t at_page = game.log_size();
  game.click("O_INFO_COMPRADO");
  const auto links = game.events("link", at_page);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]["url"], game.engine.setting("info_video_url"));
  // Called without a start mark, so an error from the entry counts too, not just one from opening
  // the link.
  EXPECT_EQ(game.events("error").size(), 0u);
}

TEST_F(Shop, SecretDoorIgnoresClicksUntilItemFourIsBoughtThenLeadsToTheHiddenPage) {
  Instance* door = game.find("o_SECRET_CLOSE");
  ASSERT_NE(door, nullptr);
  const SpriteId closed = door->sprite;
  game.click(*door);
  game.frames(3);
  EXPECT_EQ(game.room(), kShopRoom);
  EXPECT_EQ(door->sprite, closed);

  game.state().coins[1] = 150;
  game.click("O_ARTICULO_4");
  game.frames(1);
  const SpriteId open = game.engine.sprite_id("sprite475");
  EXPECT_EQ(door->sprite, open);
  EXPECT_EQ(game.find("O_ARTICULO_4")->sprite, open);
  game.click(*door);
  EXPECT_EQ(game.room(), "R_10000_1");
}

TEST_F(Shop, EveryEntryRequestsAndShowsAnInterstitialInThatOrder) {
  for (int visit = 0; visit < 2; ++visit) {
    game.go(kMainMenuRoom);
    // Cleared before every entry, so the 1 expected below has to come from this visit and not from
    // the one before.
    game.state().interLoading = 0;
    const std::size_t before = game.log_size();
    game.click("O_TIENDA");
    ASSERT_EQ(game.room(), kShopRoom);
    EXPECT_EQ(log_sequence(game.engine, {"ad_load", "ad_show"}, before),
              (std::vector<std::string>{"ad_load", "ad_show"}));
    EXPECT_EQ(game.state().interLoading, 1);
  }
}

}  // namespace
}  // namespace ritmo::test
