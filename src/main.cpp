// The `ritmo` program: the game in a window, or `--headless` for tests and tools.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "game.h"
#include "platform/headless/runner.h"
#include "platform/sdl/desktop.h"
#include "state/game_state.h"

namespace {

constexpr int kExitUsage = 2;

ritmo::GameSetup whole_game() {
  return {
      ritmo::register_game,
      [](ritmo::Engine& engine) { ritmo::game_state(engine).apply_startup_defaults(); },
      ritmo::asset_dir(),
  };
}

int play(const ritmo::RunOptions& options) {
  if (options.headless) return ritmo::run_headless(options, whole_game(), std::cout, std::cerr);
  ritmo::Session session;
  if (std::string error = ritmo::start_session(session, options, whole_game()); !error.empty()) {
    std::cerr << "ritmo: " << error << std::endl;
    return 1;
  }
  ritmo::DesktopOptions desktop;
  desktop.frames = options.frames.value_or(0);
  desktop.screenshot = options.screenshot;
  desktop.script = session.script ? &*session.script : nullptr;
  desktop.ad_cards = session.engine.setting("ad_cards") != "off";
  return ritmo::run_desktop(session.engine, desktop);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = ritmo::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "ritmo: " << error << "\n\n" << ritmo::usage_text();
    return kExitUsage;
  }
  if (options->help) {
    std::cout << ritmo::usage_text();
    return 0;
  }
  try {
    return play(*options);
  } catch (const std::exception& e) {
    std::cerr << "ritmo: stopped by an internal error: " << e.what() << std::endl;
    return 1;
  }
}
