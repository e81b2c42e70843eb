// The frame loop: one call of step_frame is one frame, its phases in a fixed order.
#include <algorithm>
#include <cmath>

#include "platform/engine_impl.h"

namespace ritmo {

namespace {

// Runs one handler of every instance that has it, over the instances the walk visits.
struct HandlerRunner {
  Engine::Impl& m;
  void operator()(Handler Kind::*which, Instance& inst) const {
    const Kind* k = m.kind_ptr(inst.kind);
    if (k && k->*which) (k->*which)(m.engine, inst);
  }
};

}  // namespace

void Engine::step_frame() {
  Impl& m = *impl_;
  if (m.game_ended) return;
  HandlerRunner run{m};
  m.sample_input();
  m.walk([&](Instance& i) { run(&Kind::begin_step, i); });
  m.walk([&](Instance& i) {
    for (int a = 0; a < kAlarmCount && still_acting(i, m.phase_serial); ++a) {
      if (i.alarm[a] <= 0) continue;
      if (--i.alarm[a] > 0) continue;
      i.alarm[a] = -1;
      const Kind* k = m.kind_ptr(i.kind);
      if (k && k->alarm[a]) k->alarm[a](*this, i);
    }
  });
  m.run_input_phase();
  m.walk([&](Instance& i) { run(&Kind::step, i); });
  m.run_motion_phase();
  m.run_collision_phase();
  m.walk([&](Instance& i) { run(&Kind::end_step, i); });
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

// Anywhere first, then over instances, then key releases; each event a walk in creation order.
void Engine::Impl::run_input_phase() {
  const std::uint64_t serial = ++phase_serial;
  const std::size_t n = order.size();
  auto each = [&](auto&& body) {
    for (std::size_t i = 0; i < n; ++i) {
      Instance& inst = *order[i];
      if (!still_acting(inst, serial)) continue;
      const Kind* k = kind_ptr(inst.kind);
      if (k) body(*k, inst);
    }
  };
  auto anywhere = [&](Handler Kind::*which) {
    each([&](const Kind& k, Instance& inst) {
      if (k.*which) (k.*which)(engine, inst);
    });
  };
  auto over = [&](Handler Kind::*which) {
    each([&](const Kind& k, Instance& inst) {
      if (k.*which && engine.pointer_over(inst)) (k.*which)(engine, inst);
    });
  };
  if (held) anywhere(&Kind::button_held);
  if (pressed) anywhere(&Kind::button_pressed);
  if (released) anywhere(&Kind::button_released);
  if (held) over(&Kind::button_held_over);
  if (pressed) over(&Kind::button_pressed_over);
  if (released) over(&Kind::button_released_over);
  for (int code : keys) {
    each([&](const Kind& k, Instance& inst) {
      auto h = k.key_released.find(code);
      if (h != k.key_released.end() && h->second) h->second(engine, inst);
    });
  }
}

// Previous position recorded, pull added to the velocity, then the move.
void Engine::Impl::run_motion_phase() {
  walk([](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
    if (i.gravity != 0) {
      i.hspeed += i.gravity * dcos(i.gravity_direction);
      i.vspeed -= i.gravity * dsin(i.gravity_direction);
    }
    i.x += i.hspeed;
    i.y += i.vspeed;
  });
}

void Engine::Impl::run_collision_phase() {
  const std::uint64_t serial = ++phase_serial;
  const InstanceId born_before = next_id;  // instances made during the phase join from the next
  const std::size_t n = order.size();
  for (std::size_t i = 0; i < n; ++i) {
    Instance& self = *order[i];
    if (!still_acting(self, serial)) continue;
    const Kind* k = kind_ptr(self.kind);
    if (!k || k->collision.empty()) continue;
    OrientedBox self_box;
    if (!shape_at(self, self.x, self.y, self_box)) continue;
    const std::vector<int> plan = collision_plan(*k);  // a copy: a handler may edit kinds
    bool done = false;
    for (std::size_t p = 0; p < plan.size() && !done; ++p) {
      KindEntry* partner = entry(plan[p]);
      if (!partner || partner->live == 0) continue;
      std::uint64_t version = members_version;
      std::size_t j = 0;
      while (j < partner->members.size()) {
        Instance& other = *partner->members[j];
        OrientedBox other_box;
        if (&other == &self || !other.alive || other.id >= born_before ||
            !shape_at(other, other.x, other.y, other_box) || !boxes_overlap(self_box, other_box)) {
          ++j;
          continue;
        }
        if (partner->kind.solid) {
          self.x = self.xprevious;
          self.y = self.yprevious;
        }
        auto h = k->collision.find(plan[p]);
        if (h != k->collision.end() && h->second) h->second(engine, self, other);
        if (!still_acting(self, serial) || !shape_at(self, self.x, self.y, self_box)) {
          done = true;
          break;
        }
        if (members_version == version) {
          ++j;
        } else {  // the list changed under us: go on after the partner just handled
          version = members_version;
          auto next = std::upper_bound(partner->members.begin(), partner->members.end(), other.id,
                                       [](InstanceId id, const Instance* x) { return id < x->id; });
          j = static_cast<std::size_t>(next - partner->members.begin());
        }
      }
    }
  }
}

// Image advanced for all, then the animation-update handlers, then the animation-end handlers.
void Engine::Impl::run_animation_phase() {
  std::vector<Instance*> updated, ended;
  walk([&](Instance& i) {
    if (i.sprite < 0 || i.sprite >= static_cast<int>(sprites.size())) return;
    const double frames = std::max(1, sprites[static_cast<std::size_t>(i.sprite)].frames);
    const double before = std::floor(i.image_index);
    i.image_index += i.image_speed;
    bool wrapped = false;
    if (i.image_index >= frames || i.image_index < 0) {
      i.image_index = std::fmod(i.image_index, frames);
      if (i.image_index < 0) i.image_index += frames;
      if (i.image_index >= frames) i.image_index = 0;
      wrapped = true;
    }
    const Kind* k = kind_ptr(i.kind);
    if (!k) return;
    if (k->animation_update && std::floor(i.image_index) != before) updated.push_back(&i);
    if (k->animation_end && wrapped) ended.push_back(&i);
  });
  const std::uint64_t serial = phase_serial;
  for (Instance* i : updated)
    if (still_acting(*i, serial)) kind_ptr(i->kind)->animation_update(engine, *i);
  for (Instance* i : ended) {
    const Kind* k = kind_ptr(i->kind);
    if (still_acting(*i, serial) && k->animation_end) k->animation_end(engine, *i);
  }
}

// Fires once on the first frame wholly outside; re-armed when the instance comes back in.
void Engine::Impl::run_outside_phase() {
  walk([&](Instance& i) {
    const bool out = engine.outside_room(i);
    if (!out) {
      i.outside = false;
      return;
    }
    if (i.outside) return;
    i.outside = true;
    const Kind* k = kind_ptr(i.kind);
    if (k && k->outside_room) k->outside_room(engine, i);
  });
}

void Engine::Impl::run_draw_phase() {
  if (!drawing) return;
  draw_building.clear();
  in_draw = true;
  walk([&](Instance& i) {
    if (!i.visible) return;
    draw_depth = i.depth;
    const Kind* k = kind_ptr(i.kind);
    if (k && k->draw)
      k->draw(engine, i);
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
