// The frame loop: one call of step_frame is one frame, its phases in a fixed order.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine_impl.h"

namespace ritmo {

namespace {
constexpr std::size_t kCachedKindSize = 64;  // partner kinds this large are scanned through a cache
constexpr double kNever = std::numeric_limits<double>::infinity();  // bounds that meet nothing
}  // namespace

void Engine::Impl::run_handler_phase(Handler Kind::*which) {
  walk([which](const Kind& k) { return static_cast<bool>(k.*which); },
       [&](const Kind& k, Instance& i) { (k.*which)(engine, i); });
}

void Engine::step_frame() {
  Impl& m = *impl_;
  if (m.game_ended) return;
  m.refresh_kinds();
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
             if (now && now->alarm[a]) now->alarm[a](*this, i);
           }
         });
  m.run_input_phase();
  m.run_handler_phase(&Kind::step);
  m.run_motion_phase();
  m.run_collision_phase();
  m.run_handler_phase(&Kind::end_step);
  m.run_animation_phase();
  m.run_outside_phase();
  m.run_draw_phase();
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
  auto each = [&](auto&& wants, auto&& body) {
    if (any_wants(wants)) each_acting(serial, n, wants, body);
  };
  auto anywhere = [&](Handler Kind::*which) {
    each([&](const Kind& k) { return static_cast<bool>(k.*which); },
         [&](const Kind& k, Instance& inst) { (k.*which)(engine, inst); });
  };
  auto over = [&](Handler Kind::*which) {
    each([&](const Kind& k) { return static_cast<bool>(k.*which); },
         [&](const Kind& k, Instance& inst) {
           if (engine.pointer_over(inst)) (k.*which)(engine, inst);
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
           if (h != k.key_released.end() && h->second) h->second(engine, inst);
         });
  }
}

// Previous position recorded, pull added to the velocity, then the move. Nothing runs between
// this phase and the collision phase, so in a large room the bounds caches that phase will scan
// are filled here, while each instance is at hand, just as the collision phase would fill them: a
// walk over the room saved. In a small room the collision phase builds the ones it needs.
void Engine::Impl::run_motion_phase() {
  ++cache_epoch;  // everything moves
  bool fill = false;
  if (order.size() >= kLargeRoom) {
    for (KindEntry* e : populated) e->filling = false;
    for (KindEntry* e : populated) {
      if (e->live == 0 || e->kind.collision.empty()) continue;
      for (const int number : collision_plan(e->kind)) {  // the partners of a kind present
        KindEntry* partner = entry(number);
        if (!partner || partner->filling || partner->members.size() < kCachedKindSize) continue;
        partner->filling = fill = true;
        partner->cache.start(cache_epoch);
      }
    }
  }
  walk([](const Kind&) { return true; }, [&](const Kind& k, Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    if (i.gravity != 0) {
      i.hspeed += i.gravity * dcos(i.gravity_direction);
      i.vspeed -= i.gravity * dsin(i.gravity_direction);
    }
    i.x += i.hspeed;
    i.y += i.vspeed;
    if (!fill) return;
    KindEntry& e = *entry(k.number);
    Bounds b;
    if (e.filling && bounds_at(i, i.x, i.y, b)) e.cache.add(&i, b);
  });
}

void Engine::Impl::build_cache(KindEntry& e, InstanceId born_before) {
  BoundsCache& c = e.cache;
  c.start(cache_epoch);
  // Members ascend by id: the ones made during the phase are the last.
  const auto end = std::lower_bound(e.members.begin(), e.members.end(), born_before,
                                    [](const Instance* a, InstanceId id) { return a->id < id; });
  for (auto it = e.members.begin(); it != end; ++it) {
    Instance* inst = *it;
    Bounds b;
    if (inst->alive && bounds_at(*inst, inst->x, inst->y, b)) c.add(inst, b);
  }
}

// After a handler that was handed `inst`: its entry follows it.
void Engine::Impl::refresh_cached(const Instance& inst) {
  KindEntry* e = entry(inst.kind);
  if (!e || e->cache.epoch != cache_epoch) return;
  BoundsCache& c = e->cache;
  auto at = std::lower_bound(c.who.begin(), c.who.end(), inst.id,
                             [](const Instance* a, InstanceId id) { return a->id < id; });
  if (at == c.who.end() || *at != &inst) return;
  Bounds b;
  if (!inst.alive || !bounds_at(inst, inst.x, inst.y, b)) b = {kNever, kNever, -kNever, -kNever};
  c.set(static_cast<std::size_t>(at - c.who.begin()), b);
}

// For each instance in creation order, its partner kinds in plan order, each partner in creation
// order: the pair is tested at its turn, the instance put back first when the partner is solid.
void Engine::Impl::run_collision_phase() {
  const std::uint64_t serial = ++phase_serial;  // the caches are as the motion phase left them
  const InstanceId born_before = next_id;  // instances made during the phase join from the next
  auto wants = [](const Kind& k) { return !k.collision.empty(); };
  if (!any_wants(wants)) return;
  each_acting(serial, order.size(), wants, [&](const Kind& k, Instance& self) {
    collide(k, self, serial, born_before);
  });
}

// Large partner kinds are scanned through their bounds cache. Between handlers nothing moves, so
// the cache is exact as long as every handler's changes are followed: the instance and the partner
// it was handed are refreshed, and a handler that reached other instances (find, first, instances,
// instance_at) or changed a kind drops every cache.
void Engine::Impl::collide(const Kind& k, Instance& self, std::uint64_t serial,
                           InstanceId born_before) {
  Bounds self_box;
  if (!bounds_at(self, self.x, self.y, self_box)) return;
  const std::vector<int> plan = collision_plan(k);  // a copy: a handler may edit kinds
  // Runs the handler for one overlapping pair; false when the instance is done for the phase.
  auto meet = [&](KindEntry& partner, Instance& other) {
    if (partner.kind.solid) {
      self.x = self.xprevious;
      self.y = self.yprevious;
    }
    exposed = false;
    auto h = k.collision.find(partner.kind.number);
    if (h != k.collision.end() && h->second) h->second(engine, self, other);
    if (exposed || self.changed_phase == serial || other.changed_phase == serial) {
      ++cache_epoch;
    } else {
      refresh_cached(self);
      refresh_cached(other);
    }
    return still_acting(self, serial) && bounds_at(self, self.x, self.y, self_box);
  };
  // Meets, in order, the partners in `who` (ascending id) that `overlapping` accepts. When a
  // handler has changed the list (`changed`), `renew` brings it up to date and the scan goes on
  // after the partner just met. False when the instance is done for the phase.
  auto scan = [&](KindEntry& partner, const std::vector<Instance*>& who, auto&& overlapping,
                  auto&& changed, auto&& renew) {
    std::size_t j = 0;
    while (j < who.size()) {
      Instance& other = *who[j];
      if (!overlapping(j, other)) {
        ++j;
        continue;
      }
      if (!meet(partner, other)) return false;
      if (!changed()) {
        ++j;
        continue;
      }
      renew();
      auto next = std::upper_bound(who.begin(), who.end(), other.id,
                                   [](InstanceId id, const Instance* x) { return id < x->id; });
      j = static_cast<std::size_t>(next - who.begin());
    }
    return true;
  };
  // Whether the instance overlaps `other` at its position before this frame's motion too: a
  // partner that it did not overlap there is one it moved into.
  auto overlapped_before = [&](const Instance& other) {
    Bounds before;
    return bounds_at(self, self.xprevious, self.yprevious, before) &&
           touches(self, self.xprevious, self.yprevious, before, other);
  };
  // Meets the overlapping instances of one partner kind that `also` accepts.
  auto visit = [&](int number, auto&& also) {
    KindEntry* partner = entry(number);
    if (!partner || partner->live == 0) return true;
    if (partner->members.size() >= kCachedKindSize) {
      BoundsCache& c = partner->cache;
      if (c.epoch != cache_epoch) build_cache(*partner, born_before);
      return scan(
          *partner, c.who,
          [&](std::size_t j, const Instance& other) {
            return bounds_meet(self_box, c.bounds[j]) && other.alive && other.kind == number &&
                   touches(self, self.x, self.y, self_box, other) && also(other);
          },
          [&] { return c.epoch != cache_epoch; }, [&] { build_cache(*partner, born_before); });
    }
    std::uint64_t version = members_version;
    return scan(
        *partner, partner->members,
        [&](std::size_t, const Instance& other) {
          return other.alive && other.id < born_before &&
                 touches(self, self.x, self.y, self_box, other) && also(other);
        },
        [&] { return members_version != version; }, [&] { version = members_version; });
  };
  // The solid partners come first in the plan: those it moved into, then those that moved into it.
  std::size_t solid = 0;
  while (solid < plan.size() && kind_ptr(plan[solid])->solid) ++solid;
  for (std::size_t i = 0; i < solid; ++i)
    if (!visit(plan[i], [&](const Instance& o) { return !overlapped_before(o); })) return;
  for (std::size_t i = 0; i < solid; ++i)
    if (!visit(plan[i], overlapped_before)) return;
  for (std::size_t i = solid; i < plan.size(); ++i)
    if (!visit(plan[i], [](const Instance&) { return true; })) return;
}

// Image advanced for all, then the animation-update handlers, then the animation-end handlers.
void Engine::Impl::run_animation_phase() {
  std::vector<Instance*> updated, ended;
  walk([](const Kind&) { return true; }, [&](const Kind& k, Instance& i) {
    if (i.sprite < 0 || i.sprite >= static_cast<int>(sprites.size())) return;
    const double frames = std::max(1, sprites[static_cast<std::size_t>(i.sprite)].frames);
    const double before = std::floor(i.image_index);
    double index = i.image_index + i.image_speed;
    bool wrapped = false;
    if (index >= frames || index < 0) {
      index = index >= frames && index < 2 * frames ? index - frames : std::fmod(index, frames);
      if (index < 0) index += frames;
      if (index >= frames) index = 0;
      wrapped = true;
    }
    store_changed(i.image_index, index);
    if (k.animation_update && std::floor(index) != before) updated.push_back(&i);
    if (k.animation_end && wrapped) ended.push_back(&i);
  });
  const std::uint64_t serial = phase_serial;
  for (Instance* i : updated)
    if (still_acting(*i, serial)) kind_ptr(i->kind)->animation_update(engine, *i);
  for (Instance* i : ended) {
    const Kind* k = kind_ptr(i->kind);
    if (still_acting(*i, serial) && k->animation_end) k->animation_end(engine, *i);
  }
}

// Fires once on the first frame wholly outside; re-armed when the instance comes back in. Only
// kinds with the handler keep the mark, so the phase costs nothing for the others.
void Engine::Impl::run_outside_phase() {
  walk([](const Kind& k) { return static_cast<bool>(k.outside_room); },
       [&](const Kind& k, Instance& i) {
         const bool out = engine.outside_room(i);
         if (!out) {
           i.outside = false;
           return;
         }
         if (i.outside) return;
         i.outside = true;
         k.outside_room(engine, i);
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
      k.draw(engine, i);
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
