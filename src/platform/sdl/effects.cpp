/*
 * Keeps one list of particles for bursts and fireworks. add() turns an effect into a ring or a
 * flash plus its sparks, step() moves and ages them by one frame and drops the spent ones, and
 * sparks() hands out the looks of one layer for drawing. Speeds, growth and lives are therefore
 * all per frame.
 */
#include "platform/sdl/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ritmo {

namespace {

// One row per burst size: the ring's start and growth, its life, and the sparks thrown out.
struct BurstRow {
  double radius, grow;
  int life;
  int sparks;
  double speed;
};
constexpr BurstRow kSmall{8, 3.2, 14, 6, 3.5};
constexpr BurstRow kMedium{14, 5.5, 20, 10, 5.5};

}  // namespace

double Effects::random() {
  // A xorshift generator: the seed must not be zero, as it would stay zero.
  seed_ ^= seed_ << 13, seed_ ^= seed_ >> 7, seed_ ^= seed_ << 17;
  // The top 53 bits fill a double exactly, giving a value from 0 up to but not including 1.
  return double(seed_ >> 11) / double(1ULL << 53);
}

void Effects::add(const Effect& e) {
  const double tau = 2 * std::numbers::pi;
  auto spark = [&](double speed, double radius, int life, double fall) {
    const double a = random() * tau, v = speed * (0.5 + random());
    Particle p;
    p.look = {e.x, e.y, radius, 1, e.colour, 1, false};
    p.vx = v * std::cos(a);
    p.vy = v * std::sin(a);
    p.fall = fall;
    p.drag = 0.94;
    // Up to half as long again, so sparks do not vanish together: a life of 14 becomes 14 to 20.
    p.life = life + int(random() * life / 2);
    p.above = e.above;
    particles_.push_back(p);
  };
  if (e.type == EffectType::Firework || e.size == EffectSize::Large) {
    // A flash, then sparks that arc down.
    Particle flash;
    flash.look = {e.x, e.y, 30, 1, e.colour, 0.9, false};
    flash.grow = 6;
    flash.life = 8;
    flash.above = e.above;
    particles_.push_back(flash);
    for (int i = 0; i < 48; ++i) spark(9, 3.5, 32, 0.22);
    return;
  }
  const BurstRow& row = e.size == EffectSize::Small ? kSmall : kMedium;
  Particle ring;
  ring.look = {e.x, e.y, row.radius, 0.75, e.colour, 1, true};
  ring.grow = row.grow;
  ring.life = row.life;
  ring.above = e.above;
  particles_.push_back(ring);
  for (int i = 0; i < row.sparks; ++i) spark(row.speed, 2.5, row.life, 0);
}

void Effects::step() {
  for (Particle& p : particles_) {
    p.look.x += p.vx;
    p.look.y += p.vy;
    p.vx *= p.drag;
    // With drag 0.94 and fall 0.22 the downward speed settles near 3.7.
    p.vy = p.vy * p.drag + p.fall;
    p.look.radius += p.grow;
    ++p.age;
    const double left = 1 - double(p.age) / p.life;
    // Full strength for the first two sevenths of the life, then an even fade to 0; at half life
    // it is 0.7.
    p.look.alpha = std::clamp(left * 1.4, 0.0, 1.0);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

// Appends without clearing, so out keeps what it held.
void Effects::sparks(bool above, std::vector<Spark>& out) const {
  for (const Particle& p : particles_)
    if (p.above == above) out.push_back(p.look);
}

}  // namespace ritmo
