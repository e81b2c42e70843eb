// The way into the game: the splash of the first room, the title that writes the progress save,
// and the main menu's buttons and decorations.
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "platform/engine.h"
#include "state/game_state.h"
#include "state/kind_table.h"
#include "state/object_numbers.h"
#include "state/startup.h"

namespace ritmo {

namespace {

constexpr const char* kFirstVisitHint = "¿DUDAS? MIRA LOS VIDEOS XD";

struct LinkButton {
  int number;
  const char* name;
  const char* sprite;
  const char* setting;
};

struct SpinningDecoration {
  int number;
  const char* name;
  const char* sprite;
  double degrees;
  bool at_end_step;  // else at the step
};

constexpr RoomButton kRoomButtons[] = {
    {O_EDIT, "O_EDIT", "S_EDIT", kSkinEditorRoom},
    {O_TIENDA, "O_TIENDA", "S_TIENDA", kShopRoom},
    {O_PROMOS, "O_PROMOS", "S_PROMOS", kPromosRoom},
};

constexpr LinkButton kLinkButtons[] = {
    {O_YOUTUBE, "O_YOUTUBE", "S_YOUTUBE", "video_channel_url"},     // the maker's videos
    {O_FACEBOOK, "O_FACEBOOK", "S_FACEBOOK", "social_page_url"},    // a social-network page
    {O_TWITTEER, "O_TWITTEER", "S_TWITTEER", "social_account_url"},  // an account on another
};

constexpr SpinningDecoration kDecorations[] = {
    {O_EPIC, "O_EPIC", "S_EPIC", 10, false},
    {O_INTER_03, "O_INTER_03", "S_INTER_03", 5, false},
    {O_OK, "O_OK", "S_OK", 2, true},
};

// On a first run the splash's trigger reaches the start-up controller, which moves on.
void register_splash(Engine& engine) {
  Kind& splash = define_front_kind(engine, O_YT_TAVLEN, "O_YT_TAVLEN", "S_YT_TAVLEN");
  splash.animation_end = [](Engine& e, Instance& self) {
    e.create(O_TEMBLOR, self.x, self.y, 0, 0);
  };
}

// The progress save is written here and nowhere else: at every start of the title's room.
void register_title(Engine& engine) {
  Kind& title = define_front_kind(engine, O_TITULO, "O_TITULO", "S_TITULO");
  title.create = [](Engine& e, Instance&) {
    e.ad_show();
    e.ad_load();
    game_state(e).interLoading = 1;
  };
  title.room_start = [](Engine& e, Instance&) { e.save_slot(kProgressSlot); };
  title.button_released_over = [](Engine& e, Instance&) { e.ad_show(); };
}

void register_buttons(Engine& engine) {
  Kind& play = define_front_kind(engine, O_INTER_05, "O_INTER_05", "S_INTER_05");
  play.button_released_over = [](Engine& e, Instance&) {
    GameState& gs = game_state(e);
    if (gs.men[0] == 0) {
      e.message(kFirstVisitHint);
      gs.men[0] += 1;
    }
    e.goto_room(kDifficultyRoom);
  };

  for (const RoomButton& b : kRoomButtons) define_room_button(engine, b);
  for (const LinkButton& b : kLinkButtons)
    open_link_on_release(define_front_kind(engine, b.number, b.name, b.sprite), b.setting);

  define_front_kind(engine, O_SALIR, "O_SALIR", "S_SALIR").button_released_over =
      [](Engine& e, Instance&) { e.end_game(); };
  define_front_kind(engine, O_PANTALLA_GRANDE, "O_PANTALLA_GRANDE", "S_PANTALLA_GRANDE")
      .button_released_over = [](Engine& e, Instance&) { e.set_fullscreen(true); };
  define_front_kind(engine, O_PANTALLA_PEQUE, "O_PANTALLA_PEQUE", "S_PANTALLA_PEQUE")
      .button_released_over = [](Engine& e, Instance&) { e.set_fullscreen(false); };

  // A background piece that turns black when clicked, until the room is left.
  define_front_kind(engine, O_INTER_FONDO_02, "O_INTER_FONDO_02", "S_INTER_FONDO_02", kDepthScenery)
      .button_released_over = [](Engine&, Instance& self) {
    self.image_blend = 0;
    self.image_alpha = 1;
  };
}

void register_decorations(Engine& engine) {
  for (const SpinningDecoration& d : kDecorations) {
    Kind& k = define_front_kind(engine, d.number, d.name, d.sprite, kDepthDecoration);
    const double degrees = d.degrees;
    Handler turn = [degrees](Engine&, Instance& self) { self.image_angle += degrees; };
    (d.at_end_step ? k.end_step : k.step) = turn;
  }
}

}  // namespace

void register_main_menu(Engine& engine) {
  register_splash(engine);
  register_title(engine);
  register_buttons(engine);
  register_decorations(engine);
}

}  // namespace ritmo
