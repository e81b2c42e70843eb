// The frame loop: one call of step_frame is one frame, its phases in a fixed order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine_impl.h"

namespace ritmo {

void Engine::Impl::run_handler_phase(Handler Kind::*which) {
  walk([which](const Kind& k) { return static_cast<bool>(k.*which); },
       [&](const Kind& k, Instance& i) { guarded(&i, nullptr, [&] { (k.*which)(engine, i); }); });
}

void Engine::step_frame() {
  Impl& m = *impl_;
  if (m.game_ended) return;
  m.refresh_kinds();
  m.in_frame = true;
  m.sample_input();
  m.run_handler_phase(&Kind::begin_step);
  // Alarms count down in the instances of kinds that have an alarm handler.
  m.walk([&](const Kind& k) { return m.entry(k.number)->any_alarm; },
         [&](const Kind&, Instance& i) {
           for (int a = 0; a < kAlarmCount && still_acting(i, m.phase_serial); ++a) {
             if (i.alarm[a] <= 0) continue;
             if (--i.alarm[a] > 0) continue;
             i.alarm[a] = -1;
             const Kind* now = m.kind_ptr(i.kind);
             if (now && now->alarm[a]) m.guarded(&i, nullptr, [&] { now->alarm[a](*this, i); });
           }
         });
  m.run_input_phase();
  m.run_step_phase();
  m.run_motion_phase();
  m.run_collision_phase();
  m.run_handler_phase(&Kind::end_step);
  m.run_animation_phase();
  m.run_outside_phase();
  m.run_draw_phase();
  // A slot asked for during the frame holds the frame whole: a form is never saved between its
  // move and its landing, which a restore would turn into a fall through the floor.
  m.in_frame = false;
  m.write_pending_saves();
  m.run_requests();
  m.reclaim();
  m.advance_sound_clock();
  ++m.frame;
}

void Engine::Impl::sample_input() {
  pressed = down_event;
  released = up_event;
  // A press and release within one frame still counts as held for that frame.
  held = button_down || down_event;
  down_event = up_event = false;
  keys.swap(keys_queued);
  keys_queued.clear();
  if (pointer_in_window) {
    const Vec2 p = engine.window_to_room(pointer_wx, pointer_wy);
    pointer_x = p.x;
    pointer_y = p.y;
  }
}

// Anywhere first, then over instances, then key releases; each event a walk in creation order,
// all within one phase.
void Engine::Impl::run_input_phase() {
  const std::uint64_t serial = ++phase_serial;
  const std::size_t n = order.size();
  auto each = [&](auto&& wants, auto&& body) { each_acting(serial, n, wants, body); };
  auto anywhere = [&](Handler Kind::*which) {
    each([&](const Kind& k) { return static_cast<bool>(k.*which); },
         [&](const Kind& k, Instance& inst) {
           guarded(&inst, nullptr, [&] { (k.*which)(engine, inst); });
         });
  };
  auto over = [&](Handler Kind::*which) {
    each([&](const Kind& k) { return static_cast<bool>(k.*which); },
         [&](const Kind& k, Instance& inst) {
           if (engine.pointer_over(inst)) guarded(&inst, nullptr, [&] { (k.*which)(engine, inst); });
         });
  };
  if (held) anywhere(&Kind::button_held);
  if (pressed) anywhere(&Kind::button_pressed);
  if (released) anywhere(&Kind::button_released);
  if (held) over(&Kind::button_held_over);
  if (pressed) over(&Kind::button_pressed_over);
  if (released) over(&Kind::button_released_over);
  for (int code : keys) {
    each([&](const Kind& k) { return !k.key_released.empty(); },
         [&](const Kind& k, Instance& inst) {
           auto h = k.key_released.find(code);
           if (h != k.key_released.end() && h->second)
             guarded(&inst, nullptr, [&] { h->second(engine, inst); });
         });
  }
}

// The step handlers, each instance of a kind with a shared motion taking it on first. A source
// is asked again only after a handler has run: nothing else changes what it reads. The kinds of
// one source that have no step handler are left to the motion phase (see deferred_source); the
// source is asked after every handler, so that each of their instances takes on the answer of
// its turn.
void Engine::Impl::run_step_phase() {
  const MotionSource* asked = nullptr;  // the source that `now` answers for
  MotionAnswer now;
  auto ask = [&](const MotionSource* source, InstanceId after) {
    asked = source;
    double direction = 0, speed = 0;
    bool moves = false;
    guarded(nullptr, nullptr, [&] { moves = (*source)(engine, direction, speed); });
    Instance motion;
    if (moves) motion.set_motion(direction, speed);
    now = {after, moves, motion.last_direction, motion.hspeed, motion.vspeed};
    if (moves) {
      delta_x = motion.hspeed;  // what the indexes expect the world to move by
      delta_y = motion.vspeed;
    }
  };
  auto note_answer = [&](InstanceId after) {
    if (!deferred_source) return;
    ask(deferred_source, after);
    MotionAnswer last = deferred_answers.empty() ? MotionAnswer{} : deferred_answers.back();
    last.after = after;
    if (deferred_answers.empty() || !(last == now)) deferred_answers.push_back(now);
  };
  step_serial = ++phase_serial;
  step_limit = next_id;
  step_turn = 0;
  step_turn_of = nullptr;
  deferred_answers.clear();
  deferred_source = nullptr;
  for (const KindEntry* e : populated)
    if (!e->members.empty() && e->kind.step_motion && !e->kind.step) {
      deferred_source = e->kind.step_motion.get();
      break;
    }
  // The parked instances moved with one source's motion: another's they take on at their turn.
  if (parked_count > 0 && deferred_source != park_source) unpark_all();
  note_answer(0);
  auto wants = [this](const Kind& k) {
    return k.step || (k.step_motion && !left_to_motion_phase(k, deferred_source));
  };
  each_acting(step_serial, order.size(), wants, [&](const Kind& k, Instance& i) {
    step_turn_of = &i;
    if (k.step_motion) {
      if (asked != k.step_motion.get()) ask(k.step_motion.get(), 0);
      take_on(i, now);
    }
    if (k.step) {
      guarded(&i, nullptr, [&] { k.step(engine, i); });
      asked = nullptr;
      if (deferred_source) note_answer(i.id);
    }
  });
  step_turn_of = nullptr;
  step_turn = step_limit;  // every turn has come
}

void Engine::Impl::stop_deferring() {
  if (!deferred_source) return;
  unpark_all();  // they take this frame's motion on with the others
  DeferredMotion left = deferred();
  const InstanceId turn = step_turn_of ? step_turn_of->id : step_turn;
  for (std::size_t at = 0; at < order.size(); ++at) {
    Instance& inst = *order[at];
    if (inst.id >= turn) break;
    const Kind* k = kind_ptr(inst.kind);
    if (!inst.alive || !k || !left_to_motion_phase(*k, left.source)) continue;
    if (const MotionAnswer* m = left.answer_at(at, inst)) take_on(inst, *m);
  }
  deferred_source = nullptr;
  ++wants_changed;
}

namespace {
// What the motion walk needs of a kind.
struct MotionFacts {
  bool covered = false;  // takes its motion on here (DeferredMotion)
  bool parks = false;    // its instances may be parked when idle (parking.cpp)
  bool watches_outside = false;
};
}  // namespace

// Previous position recorded, pull added to the velocity, then the move. An indexed instance
// that moves otherwise than the world is tested where it stands from then on; when most do, the
// indexes expect their motion in the next frame (a room whose handlers move everything alike).
// Parked instances are left out: they move with the world, which the parking log keeps.
void Engine::Impl::run_motion_phase() {
  ++phase_serial;
  shift_x += delta_x;
  shift_y += delta_y;
  std::size_t with_world = 0, on_own = 0;
  double own_x = 0, own_y = 0;
  const double dx = delta_x, dy = delta_y;
  DeferredMotion left = deferred();
  const bool parking = deferred_answers.size() == 1 && may_park(deferred_answers.front());
  if (!parking && parked_count > 0) unpark_all();  // they take this frame's motion on at their turn
  if (parking) {
    park_source = deferred_source;
    park_log.push_back(deferred_answers.front());
  }
  const std::size_t parked_with_world = parked_sorted;  // moved with the world, not walked
  std::vector<Instance*>& own = own_motion;  // left loose after the walk
  own.clear();
  auto facts = [&](const Kind& k) {
    const bool covered = left_to_motion_phase(k, left.source);
    return MotionFacts{covered, parking && covered && parks_idle(k), static_cast<bool>(k.outside_room)};
  };
  // The move itself; whether it went with the world.
  auto move = [dx, dy](Instance& i) {
    const double x = i.x, y = i.y;
    i.xprevious = x;
    i.yprevious = y;
    if (i.gravity != 0) {
      i.hspeed += i.gravity * dcos(i.gravity_direction);
      i.vspeed -= i.gravity * dsin(i.gravity_direction);
    }
    const double h = i.hspeed, v = i.vspeed;
    i.x = x + h;
    i.y = y + v;
    return h == dx && v == dy;
  };
  auto count = [&](Instance& i, bool with_the_world) {
    if (!(i.indexed & kSorted)) return;
    if (with_the_world) {
      ++with_world;
      return;
    }
    own.push_back(&i);
  };
  each_live(2, facts, [&](const MotionFacts& k, Instance& i, std::size_t at) {
    if (!k.covered) return count(i, move(i));  // the kinds whose handlers set their motion
    const MotionAnswer* m = left.answer_at(at, i);
    if (m) take_on(i, *m);
    const bool with_the_world = move(i);
    if (k.parks && m && with_the_world && i.gravity == 0) park_if_idle(i, at, k.watches_outside);
    count(i, with_the_world);
  });
  for (Instance* i : own) index_touch(*i);
  if (!own.empty()) {
    on_own = own.size();
    own_x = own.front()->hspeed;
    own_y = own.front()->vspeed;
  }
  deferred_source = nullptr;
  if (on_own > with_world + parked_with_world) {
    delta_x = own_x;
    delta_y = own_y;
  }
}

namespace {
// What the image advance needs of a kind.
struct AnimationFacts {
  bool update = false, end = false;  // has the handler
};

// The image advance of one that does not show a still image: kept out of the walk, which most
// instances pass through with one test.
[[gnu::noinline]] void advance_image(Instance& i, double frames, const AnimationFacts& k,
                                     std::vector<Instance*>& updated,
                                     std::vector<Instance*>& ended) {
  const double before = i.image_index;
  double index = i.image_index + i.image_speed;
  bool wrapped = false;
  if (index >= frames || index < 0) {
    index = index >= frames && index < 2 * frames ? index - frames : std::fmod(index, frames);
    if (index < 0) index += frames;
    if (index >= frames) index = 0;
    wrapped = true;
  }
  store_changed(i.image_index, index);
  if (k.update && std::floor(index) != std::floor(before)) updated.push_back(&i);
  if (k.end && wrapped) ended.push_back(&i);
}
}  // namespace

// Image advanced for all, then the animation-update handlers, then the animation-end handlers.
void Engine::Impl::run_animation_phase() {
  const std::uint64_t serial = ++phase_serial;
  std::vector<Instance*> updated, ended;
  SpriteId sprite_seen = std::numeric_limits<SpriteId>::min();  // none yet
  double frames = 1;
  auto facts = [](const Kind& k) {
    return AnimationFacts{static_cast<bool>(k.animation_update), static_cast<bool>(k.animation_end)};
  };
  // The flags, the sprite and the image: the first line alone.
  each_live(1, facts, [&](const AnimationFacts& k, Instance& i, std::size_t) {
    if (i.sprite != sprite_seen) {
      if (i.sprite < 0 || i.sprite >= static_cast<int>(masks.size())) return;
      sprite_seen = i.sprite;
      frames = masks[static_cast<std::size_t>(i.sprite)].frames;
    }
    if (!shows_still_image(i, frames)) return advance_image(i, frames, k, updated, ended);
    if (k.end) ended.push_back(&i);  // it stays, and wraps
  });
  for (Instance* i : updated)
    if (still_acting(*i, serial))
      guarded(i, nullptr, [&] { kind_ptr(i->kind)->animation_update(engine, *i); });
  for (Instance* i : ended) {
    const Kind* k = kind_ptr(i->kind);
    if (still_acting(*i, serial) && k->animation_end)
      guarded(i, nullptr, [&] { k->animation_end(engine, *i); });
  }
}

// Fires once on the first frame wholly outside; re-armed when the instance comes back in. Only
// kinds with the handler keep the mark, so the phase costs nothing for the others.
void Engine::Impl::run_outside_phase() {
  const double w = engine.room_width(), h = engine.room_height();  // no handler changes the room
  unpark_near_edges();  // the parked ones are left out: they stay well inside
  walk([](const Kind& k) { return static_cast<bool>(k.outside_room); },
       [&](const Kind& k, Instance& i) {
         const bool out = outside(i, w, h);
         if (!out) {
           i.outside = false;
           return;
         }
         if (i.outside) return;
         i.outside = true;
         guarded(&i, nullptr, [&] { k.outside_room(engine, i); });
       });
}

void Engine::Impl::run_draw_phase() {
  if (!drawing) return;
  draw_building.clear();
  in_draw = true;
  walk([](const Kind&) { return true; }, [&](const Kind& k, Instance& i) {
    if (!i.visible) return;
    draw_depth = i.depth;
    if (k.draw)
      guarded(&i, nullptr, [&] { k.draw(engine, i); });
    else
      engine.draw_self(i);
  });
  in_draw = false;
  // Back to front: larger depth first; creation order (the order drawn) within a depth.
  std::stable_sort(draw_building.begin(), draw_building.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  draw_list.swap(draw_building);
}

// The last request of the frame wins; ending the game beats them all.
void Engine::Impl::run_requests() {
  if (game_end_requested) {
    game_ended = true;
    request = {};
    engine.log_event({{"event", "game_end"}});
    return;
  }
  const RoomRequest r = request;
  request = {};
  switch (r.type) {
    case RoomRequest::Type::None:
      break;
    case RoomRequest::Type::Go:
      engine.log_event({{"event", "room"}, {"room", rooms[static_cast<std::size_t>(r.room)].name}});
      enter_room(r.room, false);
      break;
    case RoomRequest::Type::Restart:
      engine.log_event({{"event", "restart"}});
      enter_room(current_room, false);
      break;
    case RoomRequest::Type::Load:
      run_load(r.slot);
      break;
  }
}

void Engine::Impl::run_load(const std::string& slot) {
  auto not_found = [&] { engine.log_event({{"event", "load"}, {"slot", slot}, {"found", false}}); };
  if (!slot_store) return not_found();
  const std::optional<std::string> data = slot_store->read(slot);
  if (!data) return not_found();
  const nlohmann::json snap = nlohmann::json::parse(*data, nullptr, false);
  const std::string why = snap.is_discarded() ? "not valid JSON" : engine.check_snapshot(snap);
  if (!why.empty()) {
    slot_store->reject(slot, why);  // treated as never written
    return not_found();
  }
  engine.restore(snap);
  engine.log_event({{"event", "load"}, {"slot", slot}, {"found", true}});
}

// A sound started in frame F with length L plays in frames F .. F+L-1.
void Engine::Impl::advance_sound_clock() {
  std::erase_if(playing, [&](const auto& kv) {
    const int length = std::max(1, sounds[static_cast<std::size_t>(kv.first)].length_frames);
    return !kv.second.loop && frame + 1 - kv.second.start_frame >= length;
  });
}

}  // namespace ritmo
