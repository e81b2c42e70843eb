#pragma once
// What the game waits for, drawn over its last frame in the window: the message with OK, the
// yes/no question, and the advertisement stand-in's card. Each runs its own event loop until it
// is answered; closing the window answers no and asks the game to quit.
#include <string>

namespace ritmo {

class Window;
class Renderer;

enum class DialogKind { Message, Question };

struct ModalResult {
  bool yes = false;   // OK or yes
  bool quit = false;  // the window was closed
};

ModalResult run_dialog(Window& window, Renderer& renderer, DialogKind kind, const std::string& text);
// The card stays `seconds` or until a click.
ModalResult run_ad_card(Window& window, Renderer& renderer, double seconds);

}  // namespace ritmo
