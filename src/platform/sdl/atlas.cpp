/*
 * Paints pictures on the processor, packs them into pages and turns the pages into textures. A
 * picture keeps the index of its paint job through painting, packing and upload, which is how a
 * row finds its frames by offset and how the effects' two pictures are found at the end of the
 * list. paint_atlas touches no renderer, so it may run on another thread; the Atlas constructors
 * need one, and paint again only if the pages turn out too large for it.
 */
#include "platform/sdl/atlas.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "platform/sdl/font.h"
#include "platform/sdl/sprite_paint.h"

namespace ritmo {

namespace {

constexpr int kPad = 1;  // around each picture, its edge repeated so that smooth scaling never bleeds

// The effects' own pictures, painted like sprite rows.
constexpr SpriteDef kSpark{"spark", 32, 32, 16, 16, 1, 0, 0, 0, 0, {Shape::Glow, 0xFFFFFF, 0xFFFFFF}};
constexpr SpriteDef kRing{"ring", 96, 96, 48, 48, 1, 0, 0, 0, 0, {Shape::Ring, 0xFFFFFF, 0xFFFFFF}};

// A painted picture before it goes into a page.
struct Painting {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Shelves of pictures, tallest first, in pages of one size; a picture larger than a page gets a
// page of its own. Fills the pictures' places and the pages' sizes.
void pack(const std::vector<Painting>& pics, int page_size, PaintedAtlas& out) {
  // Every place starts on page -1, and a picture without width or height keeps that.
  out.pictures.assign(pics.size(), {});
  std::vector<int> order(pics.size());
  std::iota(order.begin(), order.end(), 0);
  // Only the indices are sorted; places are written back by original index, so the job order
  // survives the packing.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pics[a].height > pics[b].height; });
  std::vector<PaintedAtlas::Page>& pages = out.pages;
  int page = -1, x = 0, y = 0, shelf = 0;
  for (int i : order) {
    const Painting& p = pics[i];
    PaintedAtlas::Picture& place = out.pictures[i];
    if (p.width == 0 || p.height == 0) continue;
    const int w = p.width + 2 * kPad, h = p.height + 2 * kPad;
    // The padding counts: with pages of 2048, a picture 2047 wide needs 2049 and gets its own
    // page. The shelf being filled stays open, since page, x and y are left alone.
    if (w > page_size || h > page_size) {
      pages.push_back({w, h, {}});
      place.page = int(pages.size()) - 1;
      place.rect = {kPad, kPad, p.width, p.height};
      continue;
    }
    // The shelf must close before the height test, which needs the new y. With pages of 100, a
    // 60x40 picture takes 62x42 at the corner; a 50x30 one then needs 52 more, 114 in all, so it
    // starts a shelf at y 42 and ends at 74.
    if (page < 0 || x + w > page_size) x = 0, y += shelf, shelf = 0;
    if (page < 0 || y + h > page_size) {
      // A page starts with no height and grows with its shelves, so a part-filled one takes no
      // more rows than it uses.
      pages.push_back({page_size, 0, {}});
      page = int(pages.size()) - 1;
      x = y = shelf = 0;
    }
    place.page = page;
    place.rect = {x + kPad, y + kPad, p.width, p.height};
    x += w;
    shelf = std::max(shelf, h);
    pages[page].height = std::max(pages[page].height, y + h);
  }
}

// Copies a picture into its page, repeating its outermost pixels into the padding.
void blit(const Painting& p, const SDL_Rect& at, PaintedAtlas::Page& page) {
  for (int y = -kPad; y < p.height + kPad; ++y)
    for (int x = -kPad; x < p.width + kPad; ++x) {
      // Needs a picture of at least one pixel, or the upper bound falls below the lower;
      // paint_atlas skips the unplaced ones.
      const int sx = std::clamp(x, 0, p.width - 1), sy = std::clamp(y, 0, p.height - 1);
      page.pixels[std::size_t(at.y + y) * page.width + at.x + x] = p.pixels[std::size_t(sy) * p.width + sx];
    }
}

// The top byte is the alpha. The empty case is tested apart because all_of holds for an empty
// range.
bool opaque(const Painting& p) {
  return !p.pixels.empty() && std::all_of(p.pixels.begin(), p.pixels.end(), [](std::uint32_t c) { return c >> 24 == 0xFF; });
}

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

SDL_Texture* upload(SDL_Renderer* r, const std::vector<std::uint32_t>& pixels, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  // The pitch is in bytes, four to a pixel.
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

PaintedAtlas paint_atlas(std::span<const SpriteDef> defs, int page_size) {
  const auto started = std::chrono::steady_clock::now();
  PaintedAtlas out;
  out.page_size = page_size;

  // What to paint: every distinct frame of every row, then the effects' pictures.
  struct Job {
    const SpriteDef* def;
    int frame;
  };
  std::vector<Job> jobs;
  for (const SpriteDef& d : defs) {
    // The first index is taken before the row's own jobs are added. A blank row adds none but
    // still gets its entry, so that sprite ids match row numbers; frames is at least 1 because
    // sprite() divides by it.
    out.rows.push_back({int(jobs.size()), d.recipe.shape == Shape::Blank ? 0 : distinct_frames(d), std::max(d.frames, 1)});
    for (int f = 0; f < out.rows.back().distinct; ++f) jobs.push_back({&d, f});
  }
  jobs.push_back({&kSpark, 0});
  jobs.push_back({&kRing, 0});

  std::vector<Painting> pics(jobs.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic counter gives each index to one worker, which writes only that element of a
    // vector that no longer grows, so no lock is needed.
    for (std::size_t i; (i = next++) < jobs.size();) {
      const PaintSize size = paint_size(*jobs[i].def);
      pics[i].width = size.width;
      pics[i].height = size.height;
      pics[i].pixels = paint_sprite(*jobs[i].def, jobs[i].frame);
    }
  };
  // hardware_concurrency may answer 0, hence the lower bound. The calling thread works too: a
  // count of 4 starts three more.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();

  pack(pics, page_size, out);
  // Page heights are final only after packing, so the pixels are allocated here, all transparent.
  for (PaintedAtlas::Page& page : out.pages) page.pixels.assign(std::size_t(page.width) * page.height, 0);
  for (std::size_t i = 0; i < pics.size(); ++i) {
    PaintedAtlas::Picture& place = out.pictures[i];
    if (place.page < 0) continue;
    blit(pics[i], place.rect, out.pages[place.page]);
    place.opaque = opaque(pics[i]);
  }
  out.seconds = seconds_since(started);
  return out;
}

namespace {

// A limit reported as 0 is passed over, so the default size stands if the renderer tells nothing.
int largest_texture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int size = kAtlasPageSize;
  if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
  if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
  return size;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> defs)
    : Atlas(renderer, defs, paint_atlas(defs, largest_texture(renderer))) {}

Atlas::Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> defs, PaintedAtlas painted) {
  const auto started = std::chrono::steady_clock::now();
  // Pages smaller than the renderer's limit are kept as they are; only larger ones cost a second
  // painting.
  if (const int largest = largest_texture(renderer); painted.page_size > largest) painted = paint_atlas(defs, largest);
  rows_ = std::move(painted.rows);
  for (const PaintedAtlas::Page& page : painted.pages)
    pages_.push_back(upload(renderer, page.pixels, page.width, page.height));
  // The order is kept, empty pictures included, because the rows index straight into this list. A
  // page whose upload failed leaves its pictures with a null texture, which means nothing to draw.
  for (const PaintedAtlas::Picture& p : painted.pictures)
    pictures_.push_back(p.page >= 0 ? AtlasPicture{pages_[p.page], p.rect, p.opaque} : AtlasPicture{});
  // The effects' two pictures close the list.
  spark_ = pictures_[pictures_.size() - 2];
  ring_ = pictures_[pictures_.size() - 1];

  // The font keeps its hard pixels: its own texture, scaled without smoothing.
  const int cell_w = kGlyphWidth + 2, cell_h = kGlyphHeight + 2, count = glyph_count();
  // All glyphs stand in one strip, each in a cell with a clear pixel on every side; the + 1 in row
  // and column below steps over that border.
  std::vector<std::uint32_t> font(std::size_t(cell_w) * count * cell_h, 0);
  for (int g = 0; g < count; ++g)
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int c = 0; c < kGlyphWidth; ++c)
        if (glyph_ink(glyph_at(g), c, r)) font[std::size_t(r + 1) * cell_w * count + g * cell_w + c + 1] = 0xFFFFFFFF;
  SDL_Texture* font_page = upload(renderer, font, cell_w * count, cell_h);
  if (font_page) SDL_SetTextureScaleMode(font_page, SDL_ScaleModeNearest);
  pages_.push_back(font_page);
  for (int g = 0; g < count; ++g) glyphs_.push_back({font_page, {g * cell_w + 1, 1, kGlyphWidth, kGlyphHeight}});

  paint_seconds_ = painted.seconds + seconds_since(started);
}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
Atlas::~Atlas() {
  for (SDL_Texture* t : pages_)
    if (t) SDL_DestroyTexture(t);
}

const AtlasPicture& Atlas::sprite(int sprite, int image) const {
  if (sprite < 0 || sprite >= int(rows_.size())) return none_;
  const PaintedAtlas::Row& row = rows_[sprite];
  if (row.distinct == 0) return none_;
  // The remainder takes the sign of image, so a negative one is lifted back into range. With 4
  // frames of which 2 are distinct, image -1 becomes frame 3 and then picture 1 of the row.
  int frame = image % row.frames;
  if (frame < 0) frame += row.frames;
  return pictures_[row.first + (row.distinct == 1 ? 0 : frame % row.distinct)];
}

}  // namespace ritmo
