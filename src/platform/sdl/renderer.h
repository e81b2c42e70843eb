#pragma once
// Draws a frame: the room through the view (position, size and rotation) into the 960x540
// canvas, then the canvas letterboxed into the window. Overlays (dialogs, the advertisement
// card) are drawn over a copy of the last frame, which stays as the game left it.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sprite_recipe.h"
#include "platform/engine.h"
#include "platform/sdl/atlas.h"
#include "platform/sdl/effects.h"
#include "platform/sdl/letterbox.h"

namespace ritmo {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const Atlas& atlas, std::span<const SpriteDef> rows);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ok() const { return canvas_ && screen_; }

  // The room into the canvas: effects below, the draw list back to front, effects above. The
  // view's rectangle fills the canvas, turned by the view's angle about the canvas's centre
  // (counterclockwise for a positive angle), as Engine::room_to_window maps it.
  void draw_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects);
  // The last frame in the window.
  void present(const Letterbox& output);
  // Both, for the game's frames. The room's draw list and the effects must outlive the frame:
  // the canvas may be filled from them later.
  void show_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects,
                 const Letterbox& output);

  // Overlays, in canvas pixels; colours are 0xRRGGBB. begin_overlay() starts from the last frame.
  void begin_overlay();
  void overlay_rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha);
  void overlay_text(double x, double y, std::string_view text, double pixel, std::uint32_t rgb,
                    bool centred);
  void present_overlay(const Letterbox& output);

  // The last frame as 0xAARRGGBB pixels, 960x540, row by row.
  std::vector<std::uint32_t> read_canvas();
  bool save_bmp(const std::string& path, std::string& error);

 private:
  struct Transform {
    double x0, y0;  // the target's position of the view's corner
    double sx, sy;  // target pixels per room pixel
    double vx, vy;  // the view's corner in the room
    double tx(double x) const { return x0 + (x - vx) * sx; }
    double ty(double y) const { return y0 + (y - vy) * sy; }
  };
  // Where a sprite lands in the target: its origin (x, y), its size, the origin's offset into
  // it, and target pixels per picture pixel.
  struct Placed {
    double x, y, w, h, ox, oy, ax, ay;
  };
  Placed place(const DrawItem& item, const Transform& t) const;
  void paint_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects, SDL_Texture* target,
                  int target_w, int target_h);
  SDL_Texture* room_target();
  // The frame last shown straight in the window, drawn again into the canvas.
  void fill_canvas();
  void draw_sprite(const DrawItem& item, const Transform& t, int target_w, int target_h);
  // Whether the item hides all of `area` (target pixels): an opaque picture over all of it.
  bool covers(const DrawItem& item, const Transform& t, const SDL_FRect& area) const;
  void use_scale_mode(SDL_Texture* texture, SDL_ScaleMode mode);
  void draw_text(double x, double y, std::string_view text, double pixel, Uint8 r, Uint8 g, Uint8 b,
                 double alpha, bool centred);
  void draw_sparks(const std::vector<Spark>& sparks, const Transform& t);
  void show(SDL_Texture* texture, const Letterbox& output);

  SDL_Renderer* r_;
  const Atlas& atlas_;
  std::span<const SpriteDef> rows_;
  SDL_Texture* canvas_ = nullptr;  // the last frame
  SDL_Texture* screen_ = nullptr;  // the last frame with an overlay
  SDL_Texture* room_ = nullptr;    // a turned view's room, before the turn; made when first needed
  int room_size_ = 0;
  // What the last frame was drawn from, when it went straight into the window.
  const std::vector<DrawItem>* shown_directly_ = nullptr;
  const Effects* shown_effects_ = nullptr;
  View shown_view_;
  std::vector<Spark> sparks_;
};

}  // namespace ritmo
