/*
 * Paints the game's room and the overlays through SDL. A room goes to canvas_, by way of the
 * larger room_ when the view is turned, or straight into the window when no scaling, bars or
 * turning is needed. In that last case only the view and the addresses of the items and effects
 * are kept, and fill_canvas() paints the canvas from them when an overlay or a screenshot needs
 * it. Overlays are drawn on screen_, a copy of the canvas, so the canvas stays clean for the next
 * one. The order is begin_overlay(), the overlay calls, then present_overlay().
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sdl/font.h"

namespace ritmo {

namespace {

// The game's colours keep blue in the top byte.
void game_colour(int c, Uint8& r, Uint8& g, Uint8& b) {
  r = Uint8(c & 0xFF);
  g = Uint8((c >> 8) & 0xFF);
  b = Uint8((c >> 16) & 0xFF);
}

// Values outside 0 to 1 are held to the ends; 0.5 gives 128.
Uint8 alpha_byte(double a) { return Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Whole turns in either direction count as unturned.
bool unturned(const DrawItem& item) { return std::fmod(item.angle, 360.0) == 0; }

SDL_Texture* make_target(SDL_Renderer* r, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Copies of a target replace what lies below instead of blending with it, whatever alpha its
  // pixels hold. A failed creation returns null.
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  return t;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Atlas& atlas, std::span<const SpriteDef> rows)
    : r_(renderer), atlas_(atlas), rows_(rows) {
  canvas_ = make_target(r_, kCanvasWidth, kCanvasHeight);
  screen_ = make_target(r_, kCanvasWidth, kCanvasHeight);
  // A new target's contents are undefined, so the canvas starts out black.
  if (canvas_) {
    SDL_SetRenderTarget(r_, canvas_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderTarget(r_, nullptr);
  }
}

Renderer::~Renderer() {
  for (SDL_Texture* t : {canvas_, screen_, room_})
    if (t) SDL_DestroyTexture(t);
}

// Paints one frame into a target of tw by th pixels, with the view's canvas area centred in it; a
// null target is the window. The target stays selected afterwards, so draw_room() resets it.
void Renderer::paint_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects,
                          SDL_Texture* target, int tw, int th) {
  // The offsets are zero for a target of the canvas's size; in the 1104 square for turned views
  // they are 72 and 282. A view without width or height is drawn at scale 1 rather than dividing
  // by zero.
  const Transform t{(tw - kCanvasWidth) / 2.0, (th - kCanvasHeight) / 2.0,
                    view.width > 0 ? kCanvasWidth / view.width : 1, view.height > 0 ? kCanvasHeight / view.height : 1,
                    view.x, view.y};
  SDL_SetRenderTarget(r_, target);
  // A turned view is painted into a square wider than the canvas. A backmost picture that fills
  // the view (the level's picture background) is stretched about the view's centre over the
  // whole square, so that the turned view shows it to its corners rather than black.
  std::optional<DrawItem> backdrop;
  if (!items.empty() && (tw > kCanvasWidth || th > kCanvasHeight) &&
      covers(items.front(), t, {float(t.x0), float(t.y0), float(kCanvasWidth), float(kCanvasHeight)})) {
    backdrop = items.front();
    // The larger ratio fills both directions: for the 1104 square, 1104 / 540 = 2.04 wins over
    // 1104 / 960 = 1.15.
    const double s = std::max(double(tw) / kCanvasWidth, double(th) / kCanvasHeight);
    const double cx = view.x + view.width / 2, cy = view.y + view.height / 2;
    // Moving the origin away from the view's centre by the same factor as the size keeps the
    // centre of the picture where it was.
    backdrop->x = cx + (backdrop->x - cx) * s;
    backdrop->y = cy + (backdrop->y - cy) * s;
    backdrop->xscale *= s;
    backdrop->yscale *= s;
  }
  // An opaque first picture over the whole target overwrites every pixel, which makes the clear
  // needless. Otherwise the previous frame would show through the gaps.
  if (items.empty() || !covers(backdrop ? *backdrop : items.front(), t, {0, 0, float(tw), float(th)})) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  sparks_.clear();
  effects.sparks(false, sparks_);
  draw_sparks(sparks_, t);
  for (const DrawItem& item : items) {
    if (item.type == DrawItem::Type::Sprite) {
      // The item is recognised by its address, so the stretched copy replaces only the first item
      // and the caller's list stays unchanged.
      draw_sprite(backdrop && &item == &items.front() ? *backdrop : item, t, tw, th);
    } else {
      Uint8 r, g, b;
      game_colour(item.text.colour, r, g, b);
      draw_text(t.tx(item.text.x), t.ty(item.text.y), item.text.text, kTextPixel * item.text.scale * t.sx, r, g, b,
                item.alpha, item.text.centred);
    }
  }
  sparks_.clear();
  effects.sparks(true, sparks_);
  draw_sparks(sparks_, t);
}

void Renderer::draw_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects) {
  // From here on the canvas itself holds the frame, so fill_canvas() has nothing left to do.
  shown_directly_ = nullptr;
  const double turn = std::fmod(view.angle, 360.0);
  // If the square target cannot be created, the view is painted unturned rather than not at all.
  if (turn == 0 || !room_target()) {
    paint_room(view, items, effects, canvas_, kCanvasWidth, kCanvasHeight);
  } else {
    paint_room(view, items, effects, room_, room_size_, room_size_);
    SDL_SetRenderTarget(r_, canvas_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Centred on the canvas, so a square of 1104 starts at -72, -282 and its overhang is cut off.
    const SDL_FRect dst{float(kCanvasWidth - room_size_) / 2, float(kCanvasHeight - room_size_) / 2, float(room_size_),
                        float(room_size_)};
    // SDL turns clockwise on screen; the view's angle is counterclockwise.
    SDL_RenderCopyExF(r_, room_, nullptr, &dst, -turn, nullptr, SDL_FLIP_NONE);
  }
  SDL_SetRenderTarget(r_, nullptr);
}

// Created by the first turned view and kept for later ones. It returns null on failure, and the
// next turned view tries again.
SDL_Texture* Renderer::room_target() {
  if (!room_) {
    // Square and as wide as the canvas's diagonal, so the turned picture has no empty corners.
    room_size_ = int(std::ceil(std::hypot(kCanvasWidth, kCanvasHeight))) + 2;
    room_ = make_target(r_, room_size_, room_size_);
  }
  return room_;
}

void Renderer::show_room(const View& view, const std::vector<DrawItem>& items, const Effects& effects,
                         const Letterbox& output) {
  // An unturned view in a window of the canvas's size goes straight into the window: no canvas
  // to fill and copy. The canvas is filled only when something asks for the last frame.
  if (std::fmod(view.angle, 360.0) != 0 || output.x != 0 || output.y != 0 || output.scale != 1) {
    draw_room(view, items, effects);
    present(output);
    return;
  }
  paint_room(view, items, effects, nullptr, kCanvasWidth, kCanvasHeight);
  SDL_RenderPresent(r_);
  // The view is copied, but the items and effects are kept by address. They must stay alive, and
  // unchanged if the same picture is wanted, until the next room is drawn.
  shown_view_ = view;
  shown_directly_ = &items;
  shown_effects_ = &effects;
}

void Renderer::fill_canvas() {
  // draw_room() clears shown_directly_, so repeated calls paint the canvas once.
  if (shown_directly_) draw_room(shown_view_, *shown_directly_, *shown_effects_);
}

void Renderer::use_scale_mode(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  // Leaving early when the mode already fits avoids a flush, which would break up SDL's batch of
  // queued copies.
  if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == mode) return;
  // The mode is the texture's, not the queued copy's: what is queued goes out first.
  SDL_RenderFlush(r_);
  SDL_SetTextureScaleMode(texture, mode);
}

// Works out size, origin and position in target pixels, before any turning. The sprite number must
// already be checked, as it indexes rows_ directly.
Renderer::Placed Renderer::place(const DrawItem& item, const Transform& t) const {
  const SpriteDef& def = rows_[item.sprite];
  Placed p;
  p.ax = std::abs(item.xscale) * t.sx;
  p.ay = std::abs(item.yscale) * t.sy;
  p.w = def.width * p.ax;
  // ox and oy run from the picture's left and top edges to its origin. A sprite 100 wide with
  // origin 20 and xscale -2 has w 200 and ox (100 - 20) * 2 = 160 when t.sx is 1.
  p.h = def.height * p.ay;
  // A mirrored sprite keeps its origin where the engine has it: at the mirrored spot.
  p.ox = (item.xscale < 0 ? def.width - def.xorigin : def.xorigin) * p.ax;
  p.oy = (item.yscale < 0 ? def.height - def.yorigin : def.yorigin) * p.ay;
  p.x = t.tx(item.x);
  p.y = t.ty(item.y);
  return p;
}

// True only when drawing the item would overwrite every pixel of the area: an opaque, unturned
// sprite at full alpha that reaches all four edges. paint_room() skips its clear on this answer,
// so a doubtful case must give false.
bool Renderer::covers(const DrawItem& item, const Transform& t, const SDL_FRect& area) const {
  if (item.type != DrawItem::Type::Sprite || item.sprite < 0 || item.sprite >= int(rows_.size())) return false;
  const AtlasPicture& pic = atlas_.sprite(item.sprite, item.image);
  if (!pic.texture || !pic.opaque || alpha_byte(item.alpha) != 255 || !unturned(item)) return false;
  const Placed p = place(item, t);
  return p.x - p.ox <= area.x && p.y - p.oy <= area.y && p.x - p.ox + p.w >= area.x + area.w &&
         p.y - p.oy + p.h >= area.y + area.h;
}

void Renderer::draw_sprite(const DrawItem& item, const Transform& t, int target_w, int target_h) {
  if (item.sprite < 0 || item.sprite >= int(rows_.size()) || item.alpha <= 0) return;
  const AtlasPicture& pic = atlas_.sprite(item.sprite, item.image);
  if (!pic.texture) return;
  // The names bind by position, so their order must match the order of Placed's members.
  const auto [x, y, w, h, ox, oy, ax, ay] = place(item, t);
  if (w <= 0 || h <= 0) return;
  const double reach = std::hypot(w, h);  // no corner lies farther from the origin
  // A circle about the origin stands for the picture, so the test needs no angle.
  if (x + reach < 0 || y + reach < 0 || x - reach > target_w || y - reach > target_h) return;

  Uint8 r, g, b;
  game_colour(item.blend, r, g, b);
  const Uint8 alpha = alpha_byte(item.alpha);
  // Colour and alpha belong to the texture, not to one copy, so each draw sets them again;
  // otherwise the tint of an earlier draw would remain.
  SDL_SetTextureColorMod(pic.texture, r, g, b);
  SDL_SetTextureAlphaMod(pic.texture, alpha);
  // Smoothing and blending only where they change a pixel: a picture at its own size is copied,
  // an opaque one covers what lies below.
  use_scale_mode(pic.texture, ax == 1 && ay == 1 && unturned(item) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(pic.texture, pic.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FRect dst{float(x - ox), float(y - oy), float(w), float(h)};
  // The pivot is relative to dst, and dst starts at the origin's place minus ox, oy, so the sprite
  // turns about exactly (x, y). The angle is negated below because SDL turns clockwise.
  const SDL_FPoint centre{float(ox), float(oy)};
  const int flip = (item.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(r_, pic.texture, &pic.src, &dst, -item.angle, &centre, SDL_RendererFlip(flip));
}

// For centred text x is the middle of each line, otherwise its left edge; y is the top of the
// first line.
void Renderer::draw_text(double x, double y, std::string_view text, double pixel, Uint8 r, Uint8 g, Uint8 b,
                         double alpha, bool centred) {
  const std::u32string chars = decode_utf8(text);
  if (chars.empty() || pixel <= 0) return;
  // Each line is centred on its own when the text is centred.
  std::size_t line_start = 0;
  int line = 0;
  // With <= a text ending in a newline gets a last empty line, and the loop still ends because
  // line_start then passes the size. "a\nb" gives the ranges 0 to 1 and 2 to 3, then stops at 4.
  while (line_start <= chars.size()) {
    std::size_t line_end = chars.find(U'\n', line_start);
    if (line_end == std::u32string::npos) line_end = chars.size();
    const std::u32string_view part(chars.data() + line_start, line_end - line_start);
    const double width = measure_text(part).width * pixel;
    double cx = centred ? x - width / 2 : x;
    const double cy = y + line * kLineHeight * pixel;
    for (char32_t c : part) {
      const AtlasPicture& g_pic = atlas_.glyph(glyph_index(c));
      if (c != U' ' && g_pic.texture) {
        SDL_SetTextureColorMod(g_pic.texture, r, g, b);
        SDL_SetTextureAlphaMod(g_pic.texture, alpha_byte(alpha));
        const SDL_FRect dst{float(cx), float(cy), float(kGlyphWidth * pixel), float(kGlyphHeight * pixel)};
        SDL_RenderCopyF(r_, g_pic.texture, &g_pic.src, &dst);
      }
      // Spaces and glyphs without a texture advance too, which keeps the line as wide as measured.
      cx += kGlyphAdvance * pixel;
    }
    line_start = line_end + 1;
    ++line;
  }
}

void Renderer::draw_sparks(const std::vector<Spark>& sparks, const Transform& t) {
  for (const Spark& s : sparks) {
    const AtlasPicture& pic = s.ring ? atlas_.ring() : atlas_.spark();
    if (!pic.texture) continue;
    // The soft dot's light fills about half its picture.
    const double size = (s.ring ? 2 : 4) * s.radius;
    // A ring of radius 10 and yscale 0.5 is 20 by 10 before the view's scale; a dot of radius 10
    // is 40 wide.
    const double w = size * t.sx, h = size * s.yscale * t.sy;
    Uint8 r, g, b;
    game_colour(s.colour, r, g, b);
    SDL_SetTextureColorMod(pic.texture, r, g, b);
    SDL_SetTextureAlphaMod(pic.texture, alpha_byte(s.alpha));
    const SDL_FRect dst{float(t.tx(s.x) - w / 2), float(t.ty(s.y) - h / 2), float(w), float(h)};
    SDL_RenderCopyF(r_, pic.texture, &pic.src, &dst);
  }
}

// Puts a canvas-sized texture into the window. The window must become the target first, since the
// clear and the copy go to whatever target is selected.
void Renderer::show(SDL_Texture* texture, const Letterbox& output) {
  SDL_SetRenderTarget(r_, nullptr);
  // Only the bars need clearing: a canvas without bars covers the whole window.
  if (output.x != 0 || output.y != 0) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  use_scale_mode(texture, output.scale == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const SDL_FRect dst{float(output.x), float(output.y), float(kCanvasWidth * output.scale),
                      float(kCanvasHeight * output.scale)};
  SDL_RenderCopyF(r_, texture, nullptr, &dst);
  SDL_RenderPresent(r_);
}

// Shows the canvas as it stands; unlike begin_overlay(), it does not first paint a frame that went
// straight into the window.
void Renderer::present(const Letterbox& output) { show(canvas_, output); }

void Renderer::begin_overlay() {
  fill_canvas();
  SDL_SetRenderTarget(r_, screen_);
  // The canvas is copied without blending, so it replaces the whole of the previous overlay.
  SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
}

// Here rgb has red in the top of its three bytes, the reverse of the game's colours, so
// game_colour() is not used.
void Renderer::overlay_rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
  SDL_SetRenderTarget(r_, screen_);
  // Fills follow the renderer's draw blend mode, which SDL starts as none; without this a
  // half-transparent rectangle would paint solid.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), alpha_byte(alpha));
  const SDL_FRect rect{float(x), float(y), float(w), float(h)};
  SDL_RenderFillRectF(r_, &rect);
}

void Renderer::overlay_text(double x, double y, std::string_view text, double pixel, std::uint32_t rgb,
                            bool centred) {
  SDL_SetRenderTarget(r_, screen_);
  draw_text(x, y, text, pixel, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 1, centred);
}

void Renderer::present_overlay(const Letterbox& output) { show(screen_, output); }

// Returns rows from the top as 0xAARRGGBB words. The canvas has to be the target while reading,
// since SDL reads from the selected one.
std::vector<std::uint32_t> Renderer::read_canvas() {
  fill_canvas();
  std::vector<std::uint32_t> pixels(std::size_t(kCanvasWidth) * kCanvasHeight, 0);
  SDL_SetRenderTarget(r_, canvas_);
  SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kCanvasWidth * 4);
  SDL_SetRenderTarget(r_, nullptr);
  return pixels;
}

bool Renderer::save_bmp(const std::string& path, std::string& error) {
  std::vector<std::uint32_t> pixels = read_canvas();
  // The surface borrows the memory of pixels, which must therefore outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kCanvasWidth, kCanvasHeight, 32,
                                                            kCanvasWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // The picture as seen: every pixel opaque.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  // The conversion made its own copy, so the borrowed surface can go whether or not it succeeded.
  SDL_FreeSurface(surface);
  if (!opaque) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = SDL_SaveBMP(opaque, path.c_str()) == 0;
  // The message is fetched before the next SDL call can replace it.
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(opaque);
  return ok;
}

}  // namespace ritmo
