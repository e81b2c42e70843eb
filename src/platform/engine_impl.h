#pragma once
// The engine's private state, shared by the engine's source files (not by the game).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/instance_pool.h"
#include "platform/scroll_index.h"

namespace ritmo {

// Stores a value only when it differs, bit for bit: most instances get the same motion and image
// every frame, and a cache line that is not written need not go back to memory.
inline void store_changed(double& field, double value) {
  if (std::bit_cast<std::uint64_t>(field) != std::bit_cast<std::uint64_t>(value)) field = value;
}

// The partner kinds of a kind in the order the collision phase visits them: the solid ones first,
// then the others, each ascending by number.
struct CollisionPlan {
  std::vector<int> partners;
  std::size_t solid = 0;  // the first `solid` partners are solid kinds
};

struct CollisionTurn;  // one actor's turn in the collision phase (collision.cpp)

// The world's motion as a source answered it, from the instance after `after` on.
struct MotionAnswer {
  InstanceId after = 0;
  bool moves = false;
  double last_direction = 0, hspeed = 0, vspeed = 0;
  bool operator==(const MotionAnswer&) const = default;
};

// Whether the instances of the kind take the source's motion in the motion phase instead of at
// their turn in the step phase: they have no step handler, so nothing can tell the difference.
inline bool left_to_motion_phase(const Kind& k, const MotionSource* source) {
  return source && !k.step && k.step_motion.get() == source;
}

// Which instances the step phase left to take their motion on later, and the answer for each:
// a copy of the engine's state, which the walks' stores to instances then need not read again.
// Asked by position in the creation order, ascending, in a walk that makes no instance: where
// each answer's run begins is found once, so the instances' ids need not be read.
struct DeferredMotion {
  const MotionSource* source = nullptr;
  const std::vector<Instance*>* order = nullptr;
  std::size_t limit = 0;  // where the instances made since the step phase began start
  std::uint64_t step_serial = 0;
  const MotionAnswer* answers = nullptr;  // ascending `after`
  std::size_t count = 0;
  std::size_t cursor = 0;
  std::size_t next_at = 0;  // where the run of the answer after the cursor's begins
  MotionAnswer current;     // the cursor's, kept at hand

  DeferredMotion(const MotionSource* src, const std::vector<Instance*>& in_order, InstanceId made_from,
                 std::uint64_t serial, const std::vector<MotionAnswer>& all)
      : source(src), order(&in_order), step_serial(serial), answers(all.data()), count(all.size()) {
    limit = first_after(made_from - 1);
    next_at = start_of(1);
    if (count > 0) current = answers[0];
  }
  // The answer for the instance at `at`, of a kind it covers; null when it had no such turn.
  const MotionAnswer* answer_at(std::size_t at, const Instance& inst) {
    if (at >= limit || inst.changed_phase == step_serial) return nullptr;
    if (at >= next_at) {
      while (at >= next_at) next_at = start_of(++cursor + 1);
      current = answers[cursor];
    }
    return &current;
  }

 private:
  std::size_t first_after(InstanceId id) const {
    return static_cast<std::size_t>(
        std::upper_bound(order->begin(), order->end(), id,
                         [](InstanceId v, const Instance* a) { return v < a->id; }) -
        order->begin());
  }
  std::size_t start_of(std::size_t answer) const {
    return answer < count ? first_after(answers[answer].after)
                          : std::numeric_limits<std::size_t>::max();
  }
};

// Gives an instance a motion, stored only where it differs (see store_changed), most often
// nowhere: one test for the three.
inline void store_motion(Instance& i, double last_direction, double hspeed, double vspeed) {
  auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  if (((bits(i.last_direction) ^ bits(last_direction)) | (bits(i.hspeed) ^ bits(hspeed)) |
       (bits(i.vspeed) ^ bits(vspeed))) == 0)
    return;
  i.last_direction = last_direction;
  i.hspeed = hspeed;
  i.vspeed = vspeed;
}

// Takes on the motion that a source answered.
inline void take_on(Instance& i, const MotionAnswer& m) {
  if (m.moves) store_motion(i, m.last_direction, m.hspeed, m.vspeed);
}

// What the frame's walks read of a sprite, worked out once when the sprite is added: its
// collision mask as offsets from its origin, and its number of images.
struct MaskOffsets {
  bool some = false;  // a mask of some area
  double left = 0, right = 0, top = 0, bottom = 0;
  double frames = 1;  // at least one
};

// One image shown from the start at the usual speed, as most elements are: the image advance
// leaves it as it is, frame after frame.
inline bool shows_still_image(const Instance& i, double frames) {
  return frames == 1 && std::bit_cast<std::uint64_t>(i.image_index) == 0 && i.image_speed == 1;
}

// A kind with the instances that currently have it.
struct KindEntry {
  Kind kind;
  std::vector<Instance*> members;  // ascending id (creation order); dead ones until the frame ends
  int live = 0;
  bool any_alarm = false;  // derived from the handlers by refresh_kinds
  bool listed = false;     // in the engine's list of kinds that have members
  KindIndex index;
};

// A room request carried out at the end of the frame; the last one wins.
struct RoomRequest {
  enum class Type { None, Go, Restart, Load } type = Type::None;
  int room = -1;
  std::string slot;
};

struct PlayingSound {
  std::int64_t start_frame = 0;
  bool loop = false;
};

struct Engine::Impl {
  explicit Impl(Engine& e) : engine(e) {}

  Engine& engine;

  // ---- tables ----
  std::vector<std::unique_ptr<KindEntry>> kinds;  // by object number; null where undefined
  std::vector<int> kind_numbers;                  // ascending
  std::unordered_map<std::string, int> kind_by_name;
  std::vector<SpriteInfo> sprites;
  std::vector<MaskOffsets> masks;  // by sprite, beside `sprites`
  std::unordered_map<std::string, SpriteId> sprite_by_name;
  std::vector<SoundInfo> sounds;
  std::unordered_map<std::string, int> sound_by_name;
  std::vector<RoomDef> rooms;
  std::unordered_map<std::string, int> room_by_name;
  PersistentState* state = nullptr;
  NullServices null_services;
  Services* services = &null_services;
  SlotStore* slot_store = nullptr;
  std::unordered_map<std::string, std::string> settings;

  // Derived from the kind table; rebuilt whenever a kind may have been edited.
  bool kinds_dirty = true;
  std::uint64_t wants_changed = 0;  // bumped whenever what a walk wants may have changed
  std::vector<int> solid_kinds;                           // ascending
  // By kind; shared, so that an actor keeps its plan while a handler edits kinds.
  std::unordered_map<int, std::shared_ptr<const CollisionPlan>> collision_plans;

  // ---- instances ----
  InstancePool pool;
  std::vector<Instance*> order;  // creation order; dead ones until the frame ends
  std::vector<int> order_kind;   // the kind of each of `order`: walks skip kinds without a handler
  std::vector<KindEntry*> populated;  // every kind that has members (and maybe a few without)
  std::vector<Instance*> graveyard;  // ended by a room change; given back after the frame
  InstanceId next_id = 1;
  bool ids_exhausted = false;  // reported once
  int live_count = 0;
  InstanceId first_dead = std::numeric_limits<InstanceId>::max();  // the oldest that died since reclaim
  std::uint64_t phase_serial = 1;
  std::vector<Instance*> walk_scratch;
  std::uint64_t members_version = 0;  // bumped when a kind's member list changes order or size

  // ---- the kinds' indexes (scroll_index.cpp) ----
  double shift_x = 0, shift_y = 0;  // what the world's motion has added up to in this room
  double delta_x = 0, delta_y = 0;  // the world's motion in this frame, as the indexes expect it
  int handler_depth = 0;            // handlers running, one inside another
  bool exposed = false;       // a running handler reached instances through the engine (find, ...)

  // ---- the shared motion, taken on in the motion phase (frame.cpp) ----
  // The kinds that only take on a source's motion in the step phase are left out of its walk
  // while nothing can tell: their motion is taken on in the motion phase instead, each instance
  // the answer that it would have had at its turn.
  const MotionSource* deferred_source = nullptr;  // while the kinds it moves are left out
  std::vector<MotionAnswer> deferred_answers;      // ascending `after`
  InstanceId step_limit = 0;  // instances made from this id on had no turn in the step phase
  InstanceId step_turn = 0;   // the instance whose turn it is in the step phase
  // While the step phase runs, the instance whose turn it is, in place of step_turn: its id lies
  // off the lines that the walk reads, and is wanted only when deferring stops.
  const Instance* step_turn_of = nullptr;
  std::uint64_t step_serial = 0;
  bool held_outside = false;  // instances were handed out to code outside any handler
  std::vector<Instance*> scan_scratch;

  // ---- parked instances (parking.cpp) ----
  // An instance that only moves with the world and has nothing else to do each frame is left out
  // of the walks; what the world did meanwhile is kept, and it is brought up to date when read.
  struct ParkWatch {  // when a parked instance with an outside-room handler may near an edge
    std::int64_t safe_until = 0;  // outside-room tests may be skipped while the log is this long
    Instance* inst = nullptr;
    InstanceId id = 0;
    bool operator>(const ParkWatch& o) const { return safe_until > o.safe_until; }
  };
  std::vector<std::uint8_t> order_parked;  // beside `order`: 1 where parked
  std::vector<MotionAnswer> park_log;      // the world's motion in each frame since parking began
  const MotionSource* park_source = nullptr;  // the source of that motion
  std::size_t parked_count = 0;
  std::size_t parked_sorted = 0;  // of them, those sorted in their kind's index
  std::vector<ParkWatch> park_watch;  // a heap, soonest first
  std::vector<Instance*> own_motion;  // indexed ones that moved otherwise than the world
  mutable std::vector<Instance*> solid_scratch;

  // ---- run ----
  int current_room = -1;
  View view;
  std::int64_t frame = 0;
  bool game_ended = false;
  bool game_end_requested = false;
  RoomRequest request;
  bool entering_room = false;
  bool in_frame = false;                   // the phases of step_frame are running
  std::vector<std::string> pending_saves;  // saves asked for during a room entry or a frame

  // ---- input ----
  bool button_down = false;       // the button's state as the backend reported it
  bool down_event = false, up_event = false;  // queued since the last frame
  bool held = false, pressed = false, released = false;  // this frame's sample
  std::vector<int> keys_queued, keys;
  double pointer_x = 0, pointer_y = 0;
  bool pointer_in_window = false;  // position given in window coordinates
  double pointer_wx = 0, pointer_wy = 0;

  // ---- random, sound, services ----
  std::uint64_t random_state = 0x853c49e6748fea9bULL;
  std::map<int, PlayingSound> playing;
  bool fullscreen = false;
  bool logging = false;
  nlohmann::json log = nlohmann::json::array();
  std::function<void(const nlohmann::json&)> log_sink;

  // ---- drawing ----
  bool drawing = false;
  bool in_draw = false;
  int draw_depth = 0;
  std::vector<DrawItem> draw_building, draw_list;
  DrawSettings draw_settings;

  // ---- helpers (engine.cpp) ----
  void write_pending_saves();
  KindEntry* entry(int number) const {
    if (number < 0 || number >= static_cast<int>(kinds.size())) return nullptr;
    return kinds[static_cast<std::size_t>(number)].get();
  }
  const Kind* kind_ptr(int number) const {
    const KindEntry* e = entry(number);
    return e ? &e->kind : nullptr;
  }
  void refresh_kinds();
  std::shared_ptr<const CollisionPlan> collision_plan(const Kind& k);
  Instance* spawn(int kind, double x, double y);  // no handler; null once ids run out
  void run_create(Instance& inst);
  std::size_t order_index(const Instance& inst) const;
  void add_member(KindEntry& e, Instance* inst);  // the newest instance
  void insert_member(KindEntry& e, Instance* inst);
  void erase_member(KindEntry& e, Instance* inst);
  void end_all_instances();  // no destruction handlers
  void reclaim();            // frees dead instances
  void enter_room(int index, bool game_start);
  void write_slot(const std::string& slot);

  // ---- shapes (shapes.cpp) ----
  const SpriteInfo* mask_of(const Instance& inst) const;  // null when it has no shape
  bool shape_at(const Instance& inst, double x, double y, OrientedBox& out) const;
  bool bounds_at(const Instance& inst, double x, double y, Bounds& out) const;
  bool turned_bounds_at(const Instance& inst, double x, double y, Bounds& out) const;
  bool outside(const Instance& inst, double room_w, double room_h) const;  // wholly outside
  // For a turned shape: bounds that hold it at every angle about its origin.
  bool any_angle_bounds(const Instance& inst, Bounds& out) const;
  // Strict overlap of `a` placed at (ax, ay), whose bounds there are `ab`, with `b` where it is.
  bool touches(const Instance& a, double ax, double ay, const Bounds& ab, const Instance& b) const;
  bool free_among(const Instance& inst, double x, double y,
                  const std::vector<const Instance*>& solids) const;
  void gather_solids(const Instance& inst, const Bounds& region,
                     std::vector<const Instance*>& out) const;

  // ---- frame (frame.cpp) ----
  template <class Wants>
  std::size_t count_wanting(Wants&& wants) const;
  template <class Wants, class Body>
  void each_acting(std::uint64_t serial, std::size_t n, Wants&& wants, Body&& body);
  template <class Wants, class Body>
  void each_in_order(std::uint64_t serial, std::size_t from, std::size_t n, Wants&& wants,
                     Body&& body);
  template <class Wants, class Body>
  void walk(Wants&& wants, Body&& body);
  // `lines`: how many of the two lines that the walks read (see Instance) this one reads.
  template <class Facts, class Body>
  void each_live(int lines, Facts&& facts, Body&& body);
  void run_handler_phase(Handler Kind::*which);
  void sample_input();
  void run_input_phase();
  void run_step_phase();
  void run_motion_phase();
  DeferredMotion deferred() const {
    return {deferred_source, order, step_limit, step_serial, deferred_answers};
  }
  // Something could now tell: the instances whose turn has passed take their motion on, and the
  // rest of the step phase goes as if nothing had been left out.
  void stop_deferring();

  // ---- parked instances (parking.cpp) ----
  // Whether the motion phase may park instances, and may leave the parked ones out of it.
  bool may_park(const MotionAnswer& frame_motion) const;
  // Whether the kind gives its instances nothing to do each frame but the world's motion and
  // the outside-room test: no handler that a walk runs for it, and no collisions of its own.
  static bool parks_idle(const Kind& k);
  // Parks the instance at `at` in creation order when it qualifies, right after its motion.
  void park_if_idle(Instance& inst, std::size_t at, bool watches_outside);
  // Brings a parked instance up to date; it stays parked.
  void settle(Instance& inst) const;
  void unpark(Instance& inst);  // brought up to date and walked again from now on
  void unpark_all();
  void unpark_near_edges();  // before the outside-room tests
  void forget_parking();     // every instance ended

  // ---- collision phase (collision.cpp) ----
  void run_collision_phase();
  void collide(const Kind& k, Instance& self, std::uint64_t serial, InstanceId born_before);
  PairOutcome meet_pair(CollisionTurn& turn, KindEntry& partner, Instance& other);

  // ---- the kinds' indexes (scroll_index.cpp) ----
  bool use_index(const KindEntry& e) const;
  void index_touch(Instance& inst);
  void drop_indexes();
  void build_index(KindEntry& e);
  void query_index(KindEntry& e, const Bounds& box, std::vector<Instance*>& out);
  void partners_after(KindEntry& partner, const Bounds& box, InstanceId after,
                      InstanceId born_before, std::vector<Instance*>& out);
  // Runs a handler of `self` (and `other`, in a pair): what it changes is followed (below).
  // Inlined: it wraps every handler call, and most calls have no `other`.
  template <class F>
  [[gnu::always_inline]] inline void guarded(Instance* self, Instance* other, F&& run);
  void handed_out();      // instances given to game code: find, first, instances
  void handed_out_new();  // a made instance given to the code that made it
  // Offers `visit` each live partner of the kind, made before `born_before`, that overlaps `self`
  // (whose bounds are `self_box`, kept up to date by the visits) when its turn comes, in creation
  // order. False as soon as a visit is Done.
  bool scan_partners(KindEntry& partner, const Instance& self, const Bounds& self_box,
                     InstanceId born_before,
                     const std::function<PairOutcome(Instance&)>& visit);
  void run_animation_phase();
  void run_outside_phase();
  void run_draw_phase();
  void run_requests();
  void advance_sound_clock();
  void run_load(const std::string& slot);
};

// A small room stays in the cache from walk to walk; a large one does not, and there each walk
// over the instances costs a trip to memory. So in a large room walks ask for the instances a
// little ahead of them: the two lines that the frame's walks read (see Instance) are then on their
// way while the walk works on the ones before.
inline constexpr std::size_t kLargeRoom = 8192;  // instances
inline constexpr std::size_t kPrefetchAhead = 16;
// The dead gather in the lists until there are this many, or one in this many of the room's.
inline constexpr std::size_t kReclaimGathered = 64;
inline constexpr std::size_t kReclaimShare = 32;
// A walk visits only the instances of the kinds that want it when they are fewer than one in this
// many of the room's.
inline constexpr std::size_t kFewShare = 4;
// The first position from `i` on (up to `n`) whose instance is not parked: eight at a time
// through a long run of parked ones.
inline std::size_t unparked_from(const std::uint8_t* parked, std::size_t i, std::size_t n) {
  constexpr std::uint64_t kAllParked = 0x0101010101010101ULL;
  for (std::uint64_t eight = 0; i + 8 <= n; i += 8) {
    std::memcpy(&eight, parked + i, 8);
    if (eight != kAllParked) break;
  }
  while (i < n && parked[i]) ++i;
  return i;
}
// Asks for the first `lines` of the two lines that the walks read (see Instance).
inline void prefetch_hot(const Instance* inst, int lines = 2) {
  __builtin_prefetch(inst);
  if (lines > 1) __builtin_prefetch(reinterpret_cast<const char*>(inst) + 64);
}

// An instance has a shape when its sprite has a mask of some area at its current scale. Asked
// of nearly every instance in several phases of every frame, so written where it inlines.
inline const SpriteInfo* Engine::Impl::mask_of(const Instance& inst) const {
  if (inst.sprite < 0 || inst.sprite >= static_cast<int>(sprites.size())) return nullptr;
  const SpriteInfo& s = sprites[static_cast<std::size_t>(inst.sprite)];
  if (s.mask_right <= s.mask_left || s.mask_bottom <= s.mask_top) return nullptr;
  if (inst.image_xscale == 0 || inst.image_yscale == 0) return nullptr;
  return &s;
}

// Unturned shapes (nearly all) get their bounds without building the box.
inline bool Engine::Impl::bounds_at(const Instance& inst, double x, double y, Bounds& out) const {
  if (inst.image_angle != 0) return turned_bounds_at(inst, x, y, out);
  if (inst.sprite < 0 || inst.sprite >= static_cast<int>(masks.size())) return false;
  const MaskOffsets& m = masks[static_cast<std::size_t>(inst.sprite)];
  if (!m.some || inst.image_xscale == 0 || inst.image_yscale == 0) return false;
  const double l = x + m.left * inst.image_xscale;
  const double r = x + m.right * inst.image_xscale;
  const double t = y + m.top * inst.image_yscale;
  const double b = y + m.bottom * inst.image_yscale;
  out = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
  return true;
}

// True while the instance may still run handlers in the phase of this serial.
inline bool still_acting(const Instance& inst, std::uint64_t serial) {
  return inst.alive && inst.changed_phase != serial;
}

// How many instances of the kinds present now are of kinds that `wants`.
template <class Wants>
std::size_t Engine::Impl::count_wanting(Wants&& wants) const {
  std::size_t wanting = 0;
  for (const KindEntry* e : populated)
    if (!e->members.empty() && wants(e->kind)) wanting += e->members.size();
  return wanting;
}

// Runs `body` for each of the first `n` instances in creation order whose kind `wants` it,
// skipping the ones that died or changed kind in the phase of `serial`. When the kinds that want
// it have few instances, only theirs are visited (in creation order still); else the walk goes
// over every instance.
template <class Wants, class Body>
void Engine::Impl::each_acting(std::uint64_t serial, std::size_t n, Wants&& wants, Body&& body) {
  if (n == 0) return;
  const std::size_t wanting = count_wanting(wants);
  if (wanting == 0) return;
  if (wanting * kFewShare >= n) return each_in_order(serial, 0, n, wants, body);
  std::vector<Instance*> few;
  few.swap(walk_scratch);  // a walk within a walk makes its own
  const InstanceId last = order[n - 1]->id;
  // Each kind's members are in creation order already: merged in, kind after kind.
  auto by_id = [](const Instance* a, const Instance* b) { return a->id < b->id; };
  for (KindEntry* e : populated)
    if (!e->members.empty() && wants(e->kind)) {
      const std::size_t had = few.size();
      for (Instance* inst : e->members) {
        if (inst->id > last) break;
        few.push_back(inst);
      }
      if (had > 0 && had < few.size() && by_id(few[had], few[had - 1]))
        std::inplace_merge(few.begin(), few.begin() + static_cast<std::ptrdiff_t>(had), few.end(),
                           by_id);
    }
  const std::uint64_t edits = wants_changed;
  for (Instance* inst : few) {
    if (!still_acting(*inst, serial) || inst->parked_at >= 0) continue;
    const Kind* k = kind_ptr(inst->kind);
    if (!k || !wants(*k)) continue;
    body(*k, *inst);
    // The handler may have made other kinds want the walk: the rest of it goes over all.
    if (wants_changed != edits) {
      each_in_order(serial, order_index(*inst) + 1, n, wants, body);
      break;
    }
  }
  few.clear();
  walk_scratch.swap(few);
}

// The walk over every instance from position `from`, a run of one kind at a time (a room's
// elements stand in long runs): the kind is asked once for its run. Its answer cannot change
// within the run: only the kind's own handler runs there, and undoing that handler while it runs
// is not allowed; the step phase's deferring only ever ends, which leaves every kind that wanted
// the step walk wanting it.
template <class Wants, class Body>
void Engine::Impl::each_in_order(std::uint64_t serial, std::size_t from, std::size_t n,
                                 Wants&& wants, Body&& body) {
  const std::size_t ask_until = n >= kLargeRoom ? n - kPrefetchAhead : 0;
  std::size_t i = from;
  while (i < n) {
    const int number = order_kind[i];  // read without touching the instance
    const Kind* k = kind_ptr(number);
    if (!k || !wants(*k)) {
      while (++i < n && order_kind[i] == number) {
      }
      continue;
    }
    do {
      if (i < ask_until && order_kind[i + kPrefetchAhead] == number)
        prefetch_hot(order[i + kPrefetchAhead]);
      if (!order_parked[i]) {  // else nothing to do (parking.cpp)
        Instance& inst = *order[i];
        if (still_acting(inst, serial)) body(*k, inst);
      }
    } while (++i < n && order_kind[i] == number);
  }
}

// A phase of its own over the instances that exist now: a change of kind within it stops that
// instance for the rest of the phase.
template <class Wants, class Body>
void Engine::Impl::walk(Wants&& wants, Body&& body) {
  const std::uint64_t serial = ++phase_serial;
  each_acting(serial, order.size(), wants, body);
}

// A walk that runs no handler, over every live instance in creation order that is not parked:
// what `facts` makes of a kind is worked out once for each run of instances of that kind (a
// room's elements stand in long runs), and `body` gets it with each instance and its position.
template <class Facts, class Body>
void Engine::Impl::each_live(int lines, Facts&& facts, Body&& body) {
  constexpr int kNoKind = std::numeric_limits<int>::min();
  const std::size_t n = order.size();
  const std::size_t ask_until = n >= kLargeRoom ? n - kPrefetchAhead : 0;
  Instance* const* const all = order.data();  // no instance is made, so the lists stay put
  const int* const kind_of = order_kind.data();
  const std::uint8_t* const parked = order_parked.data();  // the body parks only where it is
  int number = kNoKind;
  std::invoke_result_t<Facts&, const Kind&> known{};
  for (std::size_t i = 0; i < n; ++i) {
    if (parked[i] && (i = unparked_from(parked, i, n)) == n) break;
    if (i < ask_until) prefetch_hot(all[i + kPrefetchAhead], lines);
    Instance& inst = *all[i];
    if (!inst.alive) continue;
    if (kind_of[i] != number) {
      const Kind* k = kind_ptr(kind_of[i]);
      if (!k) continue;
      number = kind_of[i];
      known = facts(*k);
    }
    body(known, inst, i);
  }
}

// What an instance's place in its kind's index hangs on. Taken before and after every handler, so
// the doubles go in pairs: one packed test per pair, with the scalar test's meaning (a NaN differs
// from itself, -0 is 0).
struct ShapeKey {
  using Pair = double __attribute__((vector_size(16)));
  Pair place{}, scale{};  // x, y; image_xscale, image_yscale
  double angle = 0;       // 0 where the entry covers any angle
  SpriteId sprite = kNoSprite;
  int kind = -1;

  static ShapeKey of(const Instance& i) {
    ShapeKey k;
    static_assert(offsetof(Instance, y) == offsetof(Instance, x) + sizeof(double));
    static_assert(offsetof(Instance, image_yscale) == offsetof(Instance, image_xscale) + sizeof(double));
    std::memcpy(&k.place, &i.x, sizeof k.place);
    std::memcpy(&k.scale, &i.image_xscale, sizeof k.scale);
    k.angle = (i.indexed & kAnyAngle) ? 0 : i.image_angle;
    k.sprite = i.sprite;
    k.kind = i.kind;
    return k;
  }
  bool same(const ShapeKey& o) const {
    const auto differs = (place != o.place) | (scale != o.scale);
    std::uint64_t any[2];
    std::memcpy(any, &differs, sizeof any);
    return ((any[0] | any[1]) == 0) & (angle == o.angle) & (sprite == o.sprite) & (kind == o.kind);
  }
};

// A handler is handed `self` (and `other`), makes instances, or reaches others through find,
// first or instances. The first two are followed: when their shape or place changed, and for every
// instance made meanwhile, they are tested where they stand from then on. Reaching others drops
// every index once the handler that did it returns, and until then no index is used.
template <class F>
void Engine::Impl::guarded(Instance* self, Instance* other, F&& run) {
  // The handler may read and change them: they are walked again from now on.
  if (parked_count > 0) {  // the mark lies off the lines that the walks read
    if (self) unpark(*self);
    if (other) unpark(*other);
  }
  const ShapeKey self_was = self ? ShapeKey::of(*self) : ShapeKey{};
  const ShapeKey other_was = other ? ShapeKey::of(*other) : ShapeKey{};
  const std::size_t born = order.size();
  const bool outer_exposed = exposed;
  ++handler_depth;
  run();
  --handler_depth;
  if (self && self->indexed != kLoose && !ShapeKey::of(*self).same(self_was)) index_touch(*self);
  if (other && other->indexed != kLoose && !ShapeKey::of(*other).same(other_was))
    index_touch(*other);
  for (std::size_t i = born; i < order.size(); ++i)
    if (order[i]->indexed != kLoose) index_touch(*order[i]);
  if (exposed && !outer_exposed) {
    exposed = false;
    drop_indexes();
  }
}

}  // namespace ritmo
