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

struct Painted {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  SDL_Rect place{};
  int page = -1;
};

// The effects' own pictures, painted like sprite rows.
constexpr SpriteDef kSpark{"spark", 32, 32, 16, 16, 1, 0, 0, 0, 0, {Shape::Glow, 0xFFFFFF, 0xFFFFFF}};
constexpr SpriteDef kRing{"ring", 96, 96, 48, 48, 1, 0, 0, 0, 0, {Shape::Ring, 0xFFFFFF, 0xFFFFFF}};

// Shelves of pictures, tallest first, in pages of one size; a picture larger than a page gets a
// page of its own.
int pack(std::vector<Painted>& pics, int page_size, std::vector<SDL_Point>& page_sizes) {
  std::vector<int> order(pics.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pics[a].height > pics[b].height; });
  int page = -1, x = 0, y = 0, shelf = 0;
  for (int i : order) {
    Painted& p = pics[i];
    if (p.width == 0 || p.height == 0) continue;
    const int w = p.width + 2 * kPad, h = p.height + 2 * kPad;
    if (w > page_size || h > page_size) {
      page_sizes.push_back({w, h});
      p.page = int(page_sizes.size()) - 1;
      p.place = {kPad, kPad, p.width, p.height};
      continue;
    }
    if (page < 0 || x + w > page_size) x = 0, y += shelf, shelf = 0;
    if (page < 0 || y + h > page_size) {
      page_sizes.push_back({page_size, 0});
      page = int(page_sizes.size()) - 1;
      x = y = shelf = 0;
    }
    p.page = page;
    p.place = {x + kPad, y + kPad, p.width, p.height};
    x += w;
    shelf = std::max(shelf, h);
    page_sizes[page].y = std::max(page_sizes[page].y, y + h);
  }
  return int(page_sizes.size());
}

// Copies a picture into its page, repeating its outermost pixels into the padding.
void blit(const Painted& p, std::vector<std::uint32_t>& page, int page_width) {
  for (int y = -kPad; y < p.height + kPad; ++y)
    for (int x = -kPad; x < p.width + kPad; ++x) {
      const int sx = std::clamp(x, 0, p.width - 1), sy = std::clamp(y, 0, p.height - 1);
      page[std::size_t(p.place.y + y) * page_width + p.place.x + x] = p.pixels[std::size_t(sy) * p.width + sx];
    }
}

SDL_Texture* upload(SDL_Renderer* r, const std::vector<std::uint32_t>& pixels, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, std::span<const SpriteDef> defs) {
  const auto started = std::chrono::steady_clock::now();

  // What to paint: every distinct frame of every row, then the effects' pictures.
  struct Job {
    const SpriteDef* def;
    int frame;
  };
  std::vector<Job> jobs;
  for (const SpriteDef& d : defs) {
    rows_.push_back({int(jobs.size()), d.recipe.shape == Shape::Blank ? 0 : distinct_frames(d), std::max(d.frames, 1)});
    for (int f = 0; f < rows_.back().distinct; ++f) jobs.push_back({&d, f});
  }
  const int spark_job = int(jobs.size());
  jobs.push_back({&kSpark, 0});
  jobs.push_back({&kRing, 0});

  std::vector<Painted> pics(jobs.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      const PaintSize size = paint_size(*jobs[i].def);
      pics[i].width = size.width;
      pics[i].height = size.height;
      pics[i].pixels = paint_sprite(*jobs[i].def, jobs[i].frame);
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int page_size = 2048;
  if (info.max_texture_width > 0) page_size = std::min(page_size, info.max_texture_width);
  if (info.max_texture_height > 0) page_size = std::min(page_size, info.max_texture_height);
  std::vector<SDL_Point> sizes;
  pack(pics, page_size, sizes);
  std::vector<std::vector<std::uint32_t>> buffers(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) buffers[i].assign(std::size_t(sizes[i].x) * sizes[i].y, 0);
  for (const Painted& p : pics)
    if (p.page >= 0) blit(p, buffers[p.page], sizes[p.page].x);
  for (std::size_t i = 0; i < sizes.size(); ++i) pages_.push_back(upload(renderer, buffers[i], sizes[i].x, sizes[i].y));

  for (const Painted& p : pics)
    pictures_.push_back(p.page >= 0 ? AtlasPicture{pages_[p.page], p.place} : AtlasPicture{});
  spark_ = pictures_[spark_job];
  ring_ = pictures_[spark_job + 1];

  // The font keeps its hard pixels: its own texture, scaled without smoothing.
  const int cell_w = kGlyphWidth + 2, cell_h = kGlyphHeight + 2, count = glyph_count();
  std::vector<std::uint32_t> font(std::size_t(cell_w) * count * cell_h, 0);
  for (int g = 0; g < count; ++g)
    for (int r = 0; r < kGlyphHeight; ++r)
      for (int c = 0; c < kGlyphWidth; ++c)
        if (glyph_ink(glyph_at(g), c, r)) font[std::size_t(r + 1) * cell_w * count + g * cell_w + c + 1] = 0xFFFFFFFF;
  SDL_Texture* font_page = upload(renderer, font, cell_w * count, cell_h);
  if (font_page) SDL_SetTextureScaleMode(font_page, SDL_ScaleModeNearest);
  pages_.push_back(font_page);
  for (int g = 0; g < count; ++g) glyphs_.push_back({font_page, {g * cell_w + 1, 1, kGlyphWidth, kGlyphHeight}});

  paint_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

Atlas::~Atlas() {
  for (SDL_Texture* t : pages_)
    if (t) SDL_DestroyTexture(t);
}

const AtlasPicture& Atlas::sprite(int sprite, int image) const {
  if (sprite < 0 || sprite >= int(rows_.size())) return none_;
  const Row& row = rows_[sprite];
  if (row.distinct == 0) return none_;
  int frame = image % row.frames;
  if (frame < 0) frame += row.frames;
  return pictures_[row.first + (row.distinct == 1 ? 0 : frame % row.distinct)];
}

}  // namespace ritmo
