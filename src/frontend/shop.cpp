// The shop: five unlocks sold for coins, the signs that the first three hide, the secret door
// that the fourth opens and the info page behind the fifth.
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/level_table.h"
#include "frontend/room_names.h"
#include "frontend/unlock_look.h"
#include "platform/engine.h"
#include "state/game_state.h"

namespace ritmo {

namespace {

constexpr const char* kInfoVideoSetting = "info_video_url";
constexpr const char* kOpenDoorSprite = "sprite475";  // the bought item 4 and the open door

struct ShopItem {
  const char* name;
  const char* sprite;
  int price;
  int flag;  // the `logro` slot that the purchase sets
  UnlockLook bought;
};

// Numbered from kShopItemFirst in this order.
constexpr ShopItem kItems[] = {
    {"O_ARTICULO_1", "S_ARTICULO_1", 300, 4, {.colour = 65280}},     // green: heart 4
    {"O_ARTICULO_2", "S_ARTICULO_2", 300, 5, {.colour = 65535}},     // yellow: heart 5
    {"O_ARTICULO_3", "S_ARTICULO_3", 300, 6, {.colour = 10485760}},  // dark blue: heart 6
    {"O_ARTICULO_4", "S_ARTICULO_4", 150, 10, {.sprite = kOpenDoorSprite}},  // the secret door
    {"O_ARTICULO_5", "S_ARTICULO_5", 150, 9, {.sprite = "S_INFO_2"}},        // the info page
};
constexpr int kSecretDoorItem = 3, kInfoPageItem = 4;

struct ShopSign {
  const char* name;
  const char* sprite;
  int flag;
};

// Numbered from kShopSignFirst; each disappears once its item is bought.
constexpr ShopSign kSigns[] = {
    {"O_LETRERITO_1", "S_LETRERITO_1", 4},
    {"O_LETRERITO_2", "S_LETRERITO_2", 5},
    {"O_LETRERITO_3", "S_LETRERITO_3", 6},
};

Unlock bought(int flag) { return {Unlock::Logro, flag}; }

// A click that cannot buy (too few coins, already bought) changes nothing and says nothing.
void buy(Engine& e, const ShopItem& item) {
  GameState& gs = game_state(e);
  if (gs.logro[item.flag] != 0 || gs.coins[1] < item.price) return;
  gs.coins[1] -= item.price;
  gs.logro[item.flag] = 1;
}

void register_items(Engine& engine) {
  for (int i = 0; i < static_cast<int>(std::size(kItems)); ++i) {
    const ShopItem& item = kItems[i];
    Kind& kind = define_front_kind(engine, kShopItemFirst + i, item.name, item.sprite);
    kind.button_released_over = [&item](Engine& e, Instance&) { buy(e, item); };
    show_look_when_unlocked(engine, kind, bought(item.flag), item.bought);
  }
  Kind& door_item = engine.kind(kShopItemFirst + kSecretDoorItem);
  door_item.create = request_and_show_interstitial;
  // The door acts on the press, so the release that bought the item does not open the page.
  Kind& info_item = engine.kind(kShopItemFirst + kInfoPageItem);
  info_item.button_pressed_over = [open = bought(kItems[kInfoPageItem].flag)](Engine& e, Instance&) {
    if (unlocked(game_state(e), open)) e.goto_room(kShopInfoRoom);
  };
}

void register_signs(Engine& engine) {
  for (int i = 0; i < static_cast<int>(std::size(kSigns)); ++i) {
    const ShopSign& sign = kSigns[i];
    show_look_when_unlocked(engine, define_front_kind(engine, kShopSignFirst + i, sign.name, sign.sprite),
                            bought(sign.flag), {.sprite = "NOT_SPRITE"});
  }
}

void register_secret_door(Engine& engine) {
  const Unlock open = bought(kItems[kSecretDoorItem].flag);
  Kind& door = define_front_kind(engine, o_SECRET_CLOSE, "o_SECRET_CLOSE", "S_SECRET_CLOSE");
  show_look_when_unlocked(engine, door, open, {.sprite = kOpenDoorSprite});
  door.button_released_over = [open, page = page_room(kLevelCount, 1)](Engine& e, Instance&) {
    if (unlocked(game_state(e), open)) e.goto_room(page);
  };
}

void register_info_page(Engine& engine) {
  Kind& info = define_front_kind(engine, O_INFO_COMPRADO, "O_INFO_COMPRADO", "S_INFO_COMPRADO");
  info.create = request_and_show_interstitial;
  open_link_on_release(info, kInfoVideoSetting);
}

}  // namespace

void register_shop(Engine& engine) {
  register_items(engine);
  register_signs(engine);
  register_secret_door(engine);
  register_info_page(engine);
}

}  // namespace ritmo
