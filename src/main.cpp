// The `ritmo` program: the game in a window, or `--headless` for tests and tools.
#include <exception>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "assets/scores.h"
#include "game.h"
#include "platform/headless/runner.h"
#include "platform/sdl/desktop.h"

namespace {

constexpr int kExitUsage = 2;

int play(const ritmo::RunOptions& options) {
  const ritmo::GameSetup game = ritmo::whole_game();
  if (options.headless) return ritmo::run_headless(options, game, std::cout, std::cerr);
  ritmo::Session session;
  // The game's data load while the window opens, still hidden: bad data stops the program before
  // anything shows, and the data's error is the one told.
  std::future<std::string> prepared =
      std::async(std::launch::async, [&] { return ritmo::prepare_session(session, options, game); });
  ritmo::Desktop desktop(session.engine, ritmo::sprite_table(), ritmo::sound_scores());
  for (const std::string& error : {prepared.get(), desktop.error()}) {
    if (error.empty()) continue;
    std::cerr << "ritmo: " << error << std::endl;
    return 1;
  }
  // The window's services go in before the game starts, so that the first room's music and the
  // game-start handlers' calls reach them.
  desktop.attach();
  ritmo::start_game(session, game);
  ritmo::DesktopOptions desktop_options;
  desktop_options.frames = options.frames.value_or(0);
  desktop_options.screenshot = options.screenshot;
  desktop_options.script = session.script ? &*session.script : nullptr;
  desktop_options.ad_cards = session.engine.setting("ad_cards") != "off";
  return desktop.run(desktop_options);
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
