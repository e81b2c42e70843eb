/*
 * Runs blocking event loops that draw a dialog or a countdown card over the game's last frame and
 * return the player's answer. Each loop first drains the waiting events, then redraws only if
 * something visible changed: the hovered button, the seconds left, or the window itself. Drawing
 * starts from the renderer's copy of the frame each time and ends with present_overlay(). The
 * helpers wrap the text and reduce mouse, finger and key events to presses, releases, positions
 * and answers.
 */
#include "platform/sdl/modal.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/sdl/font.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace ritmo {

namespace {

constexpr double kTextSize = 3;        // canvas pixels per font pixel
constexpr std::size_t kLineChars = 30;  // wrap width of a dialog's text
constexpr std::uint32_t kPanel = 0x1B2140, kEdge = 0xF4F4F4, kInk = 0xFFFFFF;

struct Button {
  double x, y, w, h;
  const char* label;
  std::uint32_t colour;
  bool answer;
  // The right and bottom edges are outside, so buttons that touch would not share a point.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Fills lines greedily, word by word. Any white space separates words, so newlines in the text do
// not survive, and a word longer than the limit stays whole on its own line.
std::vector<std::string> wrap(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  // Counts characters rather than bytes: an accented letter takes two bytes in UTF-8 but one cell
  // on screen.
  auto length = [](const std::string& s) { return decode_utf8(s).size(); };
  while (words >> word) {
    // The 1 is the joining space: 24 + 1 + 5 = 30 still fits, 24 + 1 + 6 = 31 starts a new line.
    if (!line.empty() && length(line) + 1 + length(word) > kLineChars) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // An empty text still yields one empty line, so the panel keeps its usual shape.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The keys that answer: Return says yes (OK), Escape and the back keys say no (and close a message).
int key_answer(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE: return 1;
    case SDLK_ESCAPE: case SDLK_BACKSPACE: case SDLK_AC_BACK: return 0;
    default: return -1;
  }
}

bool is_pointer_press(const SDL_Event& e) {
  // SDL's mouse copies of touches are left out, so that a touch counts once, as a finger event.
  return (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) ||
         e.type == SDL_FINGERDOWN;
}
bool is_pointer_release(const SDL_Event& e) {
  return (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) ||
         e.type == SDL_FINGERUP;
}

// Where a pointer event happened, on the canvas.
Vec2 pointer_at(const Window& window, const SDL_Event& e) {
  if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdl(), &w, &h);
    return window.canvas_point(e.tfinger.x * w, e.tfinger.y * h);
  }
  if (e.type == SDL_MOUSEMOTION) return window.canvas_point(e.motion.x, e.motion.y);
  // Reads the event as a mouse button's, so callers must pass only pointer events.
  return window.canvas_point(e.button.x, e.button.y);
}

std::uint32_t lighten(std::uint32_t c) {
  // The cap keeps a channel from carrying into its neighbour: 0xC83C3C becomes 0xF06464.
  auto up = [](std::uint32_t v) { return std::min<std::uint32_t>(255, v + 40); };
  return up(c >> 16 & 0xFF) << 16 | up(c >> 8 & 0xFF) << 8 | up(c & 0xFF);
}

}  // namespace

ModalResult run_dialog(Window& window, Renderer& renderer, DialogKind kind, const std::string& text) {
  const std::vector<std::string> lines = wrap(text);
  const double line_h = kLineHeight * kTextSize, panel_w = 640;
  // Room above the text, the lines, a gap, the 64 high buttons and a margin below. One line gives
  // 60 + 36 + 40 + 64 + 30 = 230, so py is 155 and the buttons start at 291.
  const double panel_h = 60 + lines.size() * line_h + 40 + 64 + 30;
  const double px = (kCanvasWidth - panel_w) / 2, py = (kCanvasHeight - panel_h) / 2;
  const double by = py + panel_h - 30 - 64;
  std::vector<Button> buttons;
  if (kind == DialogKind::Message) {
    buttons.push_back({kCanvasWidth / 2.0 - 90, by, 180, 64, "OK", 0x3D7DFF, true});
  } else {
    buttons.push_back({kCanvasWidth / 2.0 - 200, by, 180, 64, "SÍ", 0x2EAA55, true});
    buttons.push_back({kCanvasWidth / 2.0 + 20, by, 180, 64, "NO", 0xC83C3C, false});
  }

  // Outside every button, so none is lit until the pointer is first heard of.
  Vec2 pointer{-1, -1};
  int pressed = -1;  // the button a press began on: a release there answers
  int hovered = -2;  // the button under the pointer when last drawn; -2: not drawn yet
  for (;;) {
    SDL_Event e;
    bool redraw = false;
    // Waiting, not polling: the picture changes only when the player does something.
    for (bool got = SDL_WaitEventTimeout(&e, 250); got; got = SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return {false, true};
      if (e.type == SDL_KEYUP) {
        const int answer = key_answer(e.key.keysym.sym);
        // A message has nothing to refuse, so Escape closes it with yes as well; in a question it
        // means no.
        if (answer >= 0) return {kind == DialogKind::Message || answer == 1, false};
      }
      if (e.type == SDL_WINDOWEVENT) redraw = true;
      if (e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION) pointer = pointer_at(window, e);
      if (is_pointer_press(e)) {
        pointer = pointer_at(window, e);
        pressed = -1;
        for (std::size_t i = 0; i < buttons.size(); ++i)
          if (buttons[i].contains(pointer)) pressed = int(i);
      }
      if (is_pointer_release(e)) {
        pointer = pointer_at(window, e);
        // Sliding off the button before letting go cancels the press, and a release whose press
        // came before the dialog answers nothing.
        if (pressed >= 0 && buttons[pressed].contains(pointer)) return {buttons[pressed].answer, false};
        pressed = -1;
      }
    }
    int under = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].contains(pointer)) under = int(i);
    // The first pass always draws, since under is at least -1 and hovered starts at -2.
    if (!redraw && under == hovered) continue;
    hovered = under;
    // The whole picture is rebuilt from the game's frame; darkening the previous overlay again
    // would make it blacker with every redraw.
    renderer.begin_overlay();
    renderer.overlay_rect(0, 0, kCanvasWidth, kCanvasHeight, 0x000000, 0.55);
    renderer.overlay_rect(px - 3, py - 3, panel_w + 6, panel_h + 6, kEdge, 1);
    renderer.overlay_rect(px, py, panel_w, panel_h, kPanel, 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
      renderer.overlay_text(kCanvasWidth / 2.0, py + 50 + i * line_h, lines[i], kTextSize, kInk, true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Button& b = buttons[i];
      renderer.overlay_rect(b.x - 2, b.y - 2, b.w + 4, b.h + 4, kEdge, 1);
      renderer.overlay_rect(b.x, b.y, b.w, b.h, int(i) == hovered ? lighten(b.colour) : b.colour, 1);
      renderer.overlay_text(b.x + b.w / 2, b.y + (b.h - kLineHeight * kTextSize) / 2, b.label, kTextSize, kInk, true);
    }
    renderer.present_overlay(window.output_box());
  }
}

ModalResult run_ad_card(Window& window, Renderer& renderer, double seconds) {
  // A fixed end time rather than a count of waits, so that events cutting a wait short do not
  // alter the card's duration.
  const Uint64 until = SDL_GetTicks64() + Uint64(seconds * 1000);
  bool pressed = false;
  int shown = -1;  // the seconds left when last drawn
  for (;;) {
    SDL_Event e;
    bool redraw = false;
    // The short wait bounds how late the countdown changes when no event arrives.
    for (bool got = SDL_WaitEventTimeout(&e, 50); got; got = SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return {false, true};
      if (e.type == SDL_WINDOWEVENT) redraw = true;
      if (is_pointer_press(e)) pressed = true;
      // Only a press seen by this loop counts, so the release of an earlier click does not close
      // the card.
      if (is_pointer_release(e) && pressed) return {true, false};
    }
    const Uint64 now = SDL_GetTicks64();
    if (now >= until) return {true, false};
    // Rounded up: 2001 ms left shows 3 and the last millisecond shows 1, so 0 is never shown.
    const int left = int((until - now + 999) / 1000);
    if (!redraw && left == shown) continue;
    shown = left;
    renderer.begin_overlay();
    renderer.overlay_rect(0, 0, kCanvasWidth, kCanvasHeight, 0x101426, 1);
    renderer.overlay_rect(120, 110, kCanvasWidth - 240, 300, 0x2A3470, 1);
    renderer.overlay_text(kCanvasWidth / 2.0, 150, "ANUNCIO", 8, 0xFFE040, true);
    renderer.overlay_text(kCanvasWidth / 2.0, 270, "Ritmo vuelve enseguida", 3, kInk, true);
    renderer.overlay_text(kCanvasWidth / 2.0, 330, std::to_string(left), 5, kInk, true);
    renderer.overlay_text(kCanvasWidth / 2.0, 470, "clic para cerrar", 2, 0xB0B8D0, true);
    renderer.present_overlay(window.output_box());
  }
}

}  // namespace ritmo
