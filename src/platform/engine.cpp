// The engine's tables, instances, rooms and random numbers. The frame loop is frame.cpp, shapes
// and motion helpers shapes.cpp, input and view input_view.cpp, platform calls platform_calls.cpp,
// snapshots snapshot.cpp.
#include "platform/engine.h"

#include <algorithm>
#include <limits>

#include "platform/engine_impl.h"

namespace ritmo {

namespace {
// Object numbers index a table; anything beyond this is a mistake, not a kind.
constexpr int kMaxKindNumber = 1'000'000;

// An instance handed back when creation fails, so that the caller's code runs on harmlessly.
Instance& discarded_instance() {
  // One shared object serves all failed creations. Each new failure resets it, so whatever a
  // caller wrote into it is gone by then. With alive false, destroy and change_kind return at once
  // when given it.
  static Instance dead;
  dead = Instance{};
  dead.alive = false;
  return dead;
}
}  // namespace

// Impl keeps working through a reference to this engine, which holds because Engine can be neither
// copied nor assigned.
Engine::Engine() : impl_(std::make_unique<Impl>(*this)) {}
// Defaulted here rather than in the header, since unique_ptr needs the complete Impl type to
// delete it.
Engine::~Engine() = default;

// ---------------------------------------------------------------- kind table

void Engine::Impl::refresh_kinds() {
  // The tables derived from the kinds are rebuilt only when asked for after a change. define_kind
  // and kind() set the flag, because both hand out a Kind the caller may edit.
  if (!kinds_dirty) return;
  solid_kinds.clear();
  for (int n : kind_numbers) {
    KindEntry* e = entry(n);
    if (e->kind.solid) solid_kinds.push_back(n);
    e->any_alarm = false;
    // True when at least one alarm slot holds a callable; empty slots do not count.
    for (const Handler& h : e->kind.alarm) e->any_alarm = e->any_alarm || static_cast<bool>(h);
  }
  // Plans depend on other kinds' solid flags as well as on the kind's own handlers, so one edit
  // drops them all. A turn already under way keeps its plan through its shared_ptr.
  collision_plans.clear();
  kinds_dirty = false;
}

// Gives the partner kinds that a kind has handlers for, solid ones first, building the list on
// first use and caching it by kind number. The result is shared rather than referenced because a
// handler that edits a kind can empty the cache while collide is still walking the plan.
std::shared_ptr<const CollisionPlan> Engine::Impl::collision_plan(const Kind& k) {
  refresh_kinds();
  auto it = collision_plans.find(k.number);
  if (it != collision_plans.end()) return it->second;
  auto made = std::make_shared<CollisionPlan>();
  CollisionPlan& plan = *made;
  // Two sweeps over the same table put solid partners in front and keep the table's order within
  // each group. With handlers for 3 (solid), 5 (not solid) and 8 (solid), partners becomes 3, 8, 5
  // and plan.solid becomes 2.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [partner, handler] : k.collision) {
      const Kind* p = kind_ptr(partner);
      // A partner number without a kind, or with an empty handler, stays out of the plan. Such a
      // solid partner therefore never puts the actor back either, since meet_pair is not reached
      // for it.
      if (!p || !handler) continue;
      if (p->solid == (pass == 0)) plan.partners.push_back(partner);
    }
    if (pass == 0) plan.solid = plan.partners.size();
  }
  return collision_plans.emplace(k.number, std::move(made)).first->second;
}

Kind& Engine::define_kind(int number, const std::string& name) {
  Impl& m = *impl_;
  // The caches are invalidated before the lookup, so this also covers a call that only fetches an
  // existing kind: the returned reference is writable either way.
  m.kinds_dirty = true;
  ++m.wants_changed;
  m.stop_deferring();
  m.unpark_all();  // what parks a kind's instances may change
  if (KindEntry* e = m.entry(number)) {
    // One number, one kind: a second name would leave rooms and saves naming a kind that is not there.
    if (e->kind.name != name)
      report_error("kind " + std::to_string(number) + " is " + e->kind.name + ", not " + name);
    return e->kind;
  }
  if (number < 0 || number > kMaxKindNumber) {
    report_error("kind number out of range: " + std::to_string(number) + " (" + name + ")");
    // For example -5 is reported and turned into 1000000. The first such call creates the entry
    // there under its own name, and later ones get that same entry back.
    number = kMaxKindNumber;  // a sink that no room or save refers to
    if (KindEntry* e = m.entry(number)) return e->kind;
  }
  if (number >= static_cast<int>(m.kinds.size())) m.kinds.resize(static_cast<std::size_t>(number) + 1);
  // Each entry is its own heap object, so a Kind reference handed out earlier stays valid when the
  // table of entries grows.
  auto e = std::make_unique<KindEntry>();
  e->kind.number = number;
  e->kind.name = name;
  Kind& k = e->kind;
  m.kinds[static_cast<std::size_t>(number)] = std::move(e);
  // Inserting at the lower bound keeps the numbers ascending in whatever order kinds are defined.
  // solid_kinds takes its order from this list.
  m.kind_numbers.insert(std::lower_bound(m.kind_numbers.begin(), m.kind_numbers.end(), number), number);
  m.kind_by_name.emplace(name, number);
  return k;
}

Kind& Engine::kind(int number) {
  impl_->kinds_dirty = true;  // the caller may edit it
  ++impl_->wants_changed;
  impl_->stop_deferring();
  impl_->unpark_all();
  if (KindEntry* e = impl_->entry(number)) return e->kind;
  report_error("unknown kind " + std::to_string(number));
  // The caller needs a reference even for an unknown number, so a blank kind is made: kind(42)
  // yields "kind_42". A number out of range is reported a second time there and ends in the sink
  // entry.
  return define_kind(number, "kind_" + std::to_string(number));
}

const Kind* Engine::find_kind(int number) const { return impl_->kind_ptr(number); }

int Engine::kind_number(std::string_view name) const {
  auto it = impl_->kind_by_name.find(std::string(name));
  return it == impl_->kind_by_name.end() ? -1 : it->second;
}

const std::vector<int>& Engine::kind_numbers() const { return impl_->kind_numbers; }

const Kind& Engine::kind_of(const Instance& inst) const {
  // An instance whose kind is not in the table gets a shared blank Kind, so callers need no null
  // check.
  if (const Kind* k = impl_->kind_ptr(inst.kind)) return *k;
  static const Kind none;
  return none;
}

// ---------------------------------------------------------------- sprites, sounds, rooms

SpriteId Engine::add_sprite(const SpriteInfo& info) {
  const SpriteId id = static_cast<SpriteId>(impl_->sprites.size());
  impl_->sprites.push_back(info);
  // Mask edges are stored relative to the origin, at the same index as the sprite: left 2, right
  // 14 and xorigin 8 give -6 and 6. The leading flag is false for a mask without area, and the
  // frame count is raised to at least 1.
  impl_->masks.push_back({!(info.mask_right <= info.mask_left || info.mask_bottom <= info.mask_top),
                          info.mask_left - info.xorigin, info.mask_right - info.xorigin,
                          info.mask_top - info.yorigin, info.mask_bottom - info.yorigin,
                          static_cast<double>(std::max(1, info.frames))});
  impl_->sprite_by_name.emplace(info.name, id);
  return id;
}

SpriteId Engine::sprite_id(std::string_view name) const {
  auto it = impl_->sprite_by_name.find(std::string(name));
  return it == impl_->sprite_by_name.end() ? kNoSprite : it->second;
}

const SpriteInfo& Engine::sprite(SpriteId id) const {
  if (id >= 0 && id < sprite_count()) return impl_->sprites[static_cast<std::size_t>(id)];
  static const SpriteInfo none;
  return none;
}

int Engine::sprite_count() const { return static_cast<int>(impl_->sprites.size()); }

void Engine::add_sound(const SoundInfo& info) {
  impl_->sound_by_name.emplace(info.name, static_cast<int>(impl_->sounds.size()));
  impl_->sounds.push_back(info);
}

int Engine::sound_number(std::string_view name) const {
  auto it = impl_->sound_by_name.find(std::string(name));
  return it == impl_->sound_by_name.end() ? -1 : it->second;
}

const std::vector<SoundInfo>& Engine::sounds() const { return impl_->sounds; }

void Engine::add_room(RoomDef room) {
  // The first room of a name stays. Indexes are positions in the list, so a refused duplicate uses
  // none up.
  if (impl_->room_by_name.count(room.name)) {
    report_error("duplicate room " + room.name);
    return;
  }
  impl_->room_by_name.emplace(room.name, static_cast<int>(impl_->rooms.size()));
  impl_->rooms.push_back(std::move(room));
}

int Engine::room_index(std::string_view name) const {
  auto it = impl_->room_by_name.find(std::string(name));
  return it == impl_->room_by_name.end() ? -1 : it->second;
}

const std::vector<RoomDef>& Engine::rooms() const { return impl_->rooms; }

void Engine::register_state(PersistentState* state) { impl_->state = state; }
PersistentState* Engine::state() const { return impl_->state; }

void Engine::set_services(Services* services) {
  // Null selects the built-in null services, so services() can dereference the pointer without a
  // check.
  impl_->services = services ? services : &impl_->null_services;
}
Services& Engine::services() { return *impl_->services; }

void Engine::set_slot_store(SlotStore* store) { impl_->slot_store = store; }

void Engine::set_settings(std::unordered_map<std::string, std::string> settings) {
  impl_->settings = std::move(settings);
}

std::string Engine::setting(const std::string& key) const {
  auto it = impl_->settings.find(key);
  return it == impl_->settings.end() ? std::string() : it->second;
}

void Engine::enable_log(bool on) { impl_->logging = on; }
void Engine::set_drawing(bool on) {
  if (on) impl_->unpark_all();  // the draw phase reads every instance
  impl_->drawing = on;
}

// ---------------------------------------------------------------- instances

std::size_t Engine::Impl::order_index(const Instance& inst) const {
  // The binary search relies on order being ascending by id. The instance must be in the list: for
  // one that is not, the result is only the place where it would go.
  auto at = std::lower_bound(order.begin(), order.end(), inst.id,
                             [](const Instance* a, InstanceId id) { return a->id < id; });
  return static_cast<std::size_t>(at - order.begin());
}

// Appends, so the instance must have a higher id than every present member; a newly spawned one
// does. The listed flag keeps a kind from entering populated twice.
void Engine::Impl::add_member(KindEntry& e, Instance* inst) {
  if (!e.listed) {
    e.listed = true;
    populated.push_back(&e);
  }
  e.members.push_back(inst);
  ++e.live;
  ++members_version;
}

// Puts an instance that may be older than some members at its place by id: 7 joins 4, 9 as 4, 7,
// 9. Only the append path has to list the kind, because a kind with members is already in
// populated.
void Engine::Impl::insert_member(KindEntry& e, Instance* inst) {
  auto at = std::lower_bound(e.members.begin(), e.members.end(), inst,
                             [](const Instance* a, const Instance* b) { return a->id < b->id; });
  if (at == e.members.end()) return add_member(e, inst);
  e.members.insert(at, inst);
  ++e.live;
  ++members_version;
}

void Engine::Impl::erase_member(KindEntry& e, Instance* inst) {
  auto at = std::lower_bound(e.members.begin(), e.members.end(), inst,
                             [](const Instance* a, const Instance* b) { return a->id < b->id; });
  if (at != e.members.end() && *at == inst) e.members.erase(at);
  // destroy has already lowered the count for a dead instance, so only a live one is subtracted
  // here.
  if (inst->alive) --e.live;
  ++members_version;
}

// Makes the instance and enters it in the lists but runs no handler; callers follow with
// run_create once they have set what the handler should see. The kind must exist, as its entry is
// used unchecked. Null comes back only when the ids have run out.
Instance* Engine::Impl::spawn(int kind, double x, double y) {
  // Ids are never reused, so once they run out no instance can be made (a loaded save leaves
  // room for centuries of play; this only guards the arithmetic).
  if (next_id == std::numeric_limits<InstanceId>::max()) {
    // Reported once, however many creations fail after it.
    if (!ids_exhausted) engine.report_error("create: no instance ids are left");
    ids_exhausted = true;
    return nullptr;
  }
  KindEntry* e = entry(kind);
  Instance* inst = pool.make();
  inst->id = next_id++;
  inst->kind = kind;
  inst->x = inst->xprevious = inst->xstart = x;
  inst->y = inst->yprevious = inst->ystart = y;
  inst->sprite = e->kind.sprite;
  inst->depth = e->kind.depth;
  inst->visible = e->kind.visible;
  // order, order_kind and order_parked are parallel: one index means the same instance in all
  // three, so they must grow, shrink and shift together.
  order.push_back(inst);
  order_kind.push_back(kind);
  order_parked.push_back(0);
  add_member(*e, inst);
  ++live_count;
  index_touch(*inst);
  return inst;
}

void Engine::Impl::run_create(Instance& inst) {
  const Kind* k = kind_ptr(inst.kind);
  if (k && k->create) guarded(&inst, nullptr, [&] { k->create(engine, inst); });
}

Instance& Engine::create(int kind, double x, double y) {
  if (!impl_->entry(kind)) {
    report_error("create: unknown kind " + std::to_string(kind));
    return discarded_instance();
  }
  Instance* inst = impl_->spawn(kind, x, y);
  if (!inst) return discarded_instance();
  // The create handler may have destroyed the instance or changed its kind by the time it returns,
  // so the result is not certain to be alive.
  impl_->run_create(*inst);
  impl_->handed_out_new();
  return *inst;
}

Instance& Engine::create(int kind, double x, double y, double speed, double direction) {
  if (!impl_->entry(kind)) {
    report_error("create: unknown kind " + std::to_string(kind));
    return discarded_instance();
  }
  Instance* inst = impl_->spawn(kind, x, y);
  if (!inst) return discarded_instance();
  inst->set_motion(direction, speed);
  impl_->run_create(*inst);
  impl_->handed_out_new();
  return *inst;
}

void Engine::destroy(Instance& inst) {
  // Destroying twice is harmless: the counts drop and the handler runs only the first time. The
  // instance stays in order and in its kind's members until reclaim, which is why walks over those
  // lists test alive.
  if (!inst.alive) return;
  impl_->unpark(inst);
  // Dead before the handler runs, so a handler that destroys it again does nothing.
  inst.alive = false;
  --impl_->live_count;
  // Remembers the lowest dead id since the last compaction. Deaths of 40, 12 and 30 leave 12, and
  // reclaim need not touch anything older.
  impl_->first_dead = std::min(impl_->first_dead, inst.id);
  if (KindEntry* e = impl_->entry(inst.kind)) {
    --e->live;
    if (e->kind.destroy) impl_->guarded(&inst, nullptr, [&] { e->kind.destroy(*this, inst); });
  }
}

void Engine::change_kind(Instance& inst, int kind) {
  if (!inst.alive || inst.kind == kind) return;
  impl_->unpark(inst);
  KindEntry* to = impl_->entry(kind);
  if (!to) {
    report_error("change_kind: unknown kind " + std::to_string(kind));
    return;
  }
  // The instance leaves the old list before its kind changes and joins the new one by id, so it
  // keeps its creation order among its new fellows. live_count stays as it is, since nothing was
  // born or died.
  if (KindEntry* from = impl_->entry(inst.kind)) impl_->erase_member(*from, &inst);
  inst.kind = kind;
  impl_->order_kind[impl_->order_index(inst)] = kind;
  impl_->insert_member(*to, &inst);
  // A new kind without a sprite leaves the instance its current sprite and animation frame.
  if (to->kind.sprite != kNoSprite) {
    inst.sprite = to->kind.sprite;
    inst.image_index = 0;
  }
  inst.depth = to->kind.depth;
  inst.visible = to->kind.visible;
  // run_collision_phase raises phase_serial at its start, so this stamp tells a change made during
  // the running phase from an earlier one.
  inst.changed_phase = impl_->phase_serial;
  impl_->index_touch(inst);
}

// Handing out instances lets the caller move any of them, which the indexes cannot follow.
void Engine::Impl::handed_out() {
  // Inside a handler the exposure is noted in exposed; outside one it is noted in held_outside,
  // which stays set at least until another handout or end_all_instances, as the caller may keep
  // the pointer.
  stop_deferring();  // the caller may read any instance's motion
  if (handler_depth > 0)
    exposed = true;
  else
    held_outside = true;
}

// A handler that made an instance is followed for it (guarded); other code is not.
void Engine::Impl::handed_out_new() {
  if (handler_depth == 0) held_outside = true;
}

Instance* Engine::find(InstanceId id) {
  impl_->handed_out();
  const auto& order = impl_->order;  // ascending id
  auto it = std::lower_bound(order.begin(), order.end(), id,
                             [](const Instance* a, InstanceId i) { return a->id < i; });
  // The search stops at the first id not below the one asked for: among 3, 7, 9 a search for 5
  // lands on 7, hence the equality test. A dead instance still waiting for reclaim counts as not
  // found.
  if (it == order.end() || (*it)->id != id || !(*it)->alive) return nullptr;
  impl_->unpark(**it);
  return *it;
}

Instance* Engine::first(int kind) {
  impl_->handed_out();
  if (KindEntry* e = impl_->entry(kind))
    for (Instance* inst : e->members)
      if (inst->alive) {
        impl_->unpark(*inst);
        return inst;
      }
  return nullptr;
}

int Engine::count(int kind) const {
  const KindEntry* e = impl_->entry(kind);
  // Uses the live count, not the list's length, which may still include the dead.
  return e ? e->live : 0;
}

int Engine::instance_count() const { return impl_->live_count; }

std::vector<Instance*> Engine::instances(int kind) {
  impl_->handed_out();
  std::vector<Instance*> out;
  // Any negative kind means all. The result is a separate list, so the caller may create or
  // destroy while walking it, but an entry can die on the way and should be tested for alive.
  if (kind < 0) {
    impl_->unpark_all();
    out.reserve(static_cast<std::size_t>(impl_->live_count));
    for (Instance* inst : impl_->order)
      if (inst->alive) out.push_back(inst);
  } else if (KindEntry* e = impl_->entry(kind)) {
    out.reserve(static_cast<std::size_t>(e->live));
    for (Instance* inst : e->members)
      if (inst->alive) {
        impl_->unpark(*inst);
        out.push_back(inst);
      }
  }
  return out;
}

void Engine::Impl::end_all_instances() {
  // Ends the instances without running destroy handlers. order still holds the dead that reclaim
  // has not yet removed, so they go to the graveyard here along with the living.
  for (Instance* inst : order) {
    inst->alive = false;
    inst->parked_at = -1;
  }
  graveyard.insert(graveyard.end(), order.begin(), order.end());
  order.clear();
  order_kind.clear();
  order_parked.clear();
  forget_parking();
  for (KindEntry* e : populated) {
    e->members.clear();
    e->live = 0;
    e->listed = false;
  }
  populated.clear();
  live_count = 0;
  ++members_version;
  // A new room (or a restored one) starts its indexes afresh, and what was handed out ended.
  for (int n : kind_numbers) entry(n)->index.drop();
  shift_x = shift_y = 0;
  held_outside = false;
}

// Dead instances leave the lists, and their slots go back to the pool. The lists are in creation
// order, so only what follows the first instance that died is moved up. Every walk passes over
// the dead, so they are let gather for a few frames: a level's elements leave the room one or two
// a frame, and moving up the thousands behind them each frame cost more than passing them over.
void Engine::Impl::reclaim() {
  // Returns the slots that end_all_instances put aside, even when too few have died for the
  // compaction below.
  pool.give_back(graveyard);
  const std::size_t dead = order.size() - static_cast<std::size_t>(live_count);
  // The limit is the smaller of a fixed number and a share of the list, so a short list is
  // compacted after fewer deaths. The + 1 keeps the share above zero when the division rounds down
  // to nothing.
  if (dead < std::min(kReclaimGathered, order.size() / kReclaimShare + 1)) return;
  const InstanceId dead_from = first_dead;
  // Reset to the maximum so that the min in destroy starts afresh; the old value is kept above for
  // this pass.
  first_dead = std::numeric_limits<InstanceId>::max();
  auto from_first_dead = [dead_from](std::vector<Instance*>& list) {
    return std::lower_bound(list.begin(), list.end(), dead_from,
                            [](const Instance* a, InstanceId id) { return a->id < id; });
  };
  // Kind lists are cleaned before any slot found dead here goes back to the pool, because the test
  // reads alive through the pointers. A length that differs from the live count shows that a kind
  // has dead members; other kinds are not searched. Kinds left empty drop out of populated.
  std::erase_if(populated, [&](KindEntry* e) {
    if (e->members.size() != static_cast<std::size_t>(e->live))
      e->members.erase(std::remove_if(from_first_dead(e->members), e->members.end(),
                                      [](const Instance* i) { return !i->alive; }),
                       e->members.end());
    e->listed = !e->members.empty();
    return !e->listed;
  });
  std::size_t kept = static_cast<std::size_t>(from_first_dead(order) - order.begin());
  // Live entries slide down over the dead in all three parallel lists. For live, dead, live, kept
  // starts at 1, the entry at 2 moves to 1, and kept ends at 2, the new size.
  for (std::size_t i = kept; i < order.size(); ++i) {
    if (!order[i]->alive) {
      graveyard.push_back(order[i]);
      continue;
    }
    order[kept] = order[i];
    order_kind[kept] = order_kind[i];
    order_parked[kept] = order_parked[i];
    ++kept;
  }
  order.resize(kept);
  order_kind.resize(kept);
  order_parked.resize(kept);
  pool.give_back(graveyard);
  ++members_version;
}

// ---------------------------------------------------------------- rooms

void Engine::Impl::enter_room(int index, bool game_start) {
  // While this is set, save_slot queues its request, so no snapshot is taken of a half-built room.
  entering_room = true;
  end_all_instances();
  current_room = index;
  const RoomDef& room = rooms[static_cast<std::size_t>(index)];
  view = room.view;
  const std::vector<Placement> placements = room.instances;  // a handler may add rooms
  for (const Placement& p : placements) {
    if (!entry(p.kind)) {
      engine.report_error("room " + room.name + ": unknown kind " + std::to_string(p.kind));
      continue;
    }
    Instance* inst = spawn(p.kind, p.x, p.y);
    // Null means the ids are used up, so no later placement could be made either. The room still
    // runs its start handlers with what it has.
    if (!inst) break;
    inst->image_xscale = p.image_xscale;
    inst->image_yscale = p.image_yscale;
    inst->image_angle = p.image_angle;
    // Each create handler runs with its own scale and angle already set, but before the later
    // placements exist. Code that needs the whole room belongs in room_start, which runs after the
    // loop.
    run_create(*inst);
  }
  run_handler_phase(&Kind::room_start);
  if (game_start) run_handler_phase(&Kind::game_start);
  entering_room = false;
  // Slots asked for during the entry hold the whole room as entered.
  write_pending_saves();
}

void Engine::Impl::write_pending_saves() {
  std::vector<std::string> saves;
  // Swapping empties the queue first, so a request added while these are written waits for the
  // next call instead of changing the list being walked.
  saves.swap(pending_saves);
  for (const std::string& slot : saves) write_slot(slot);
}

void Engine::start(int room_index) {
  if (room_index < 0 || room_index >= static_cast<int>(impl_->rooms.size())) {
    report_error("start: no room " + std::to_string(room_index));
    return;
  }
  // Logged before the room is entered, so it precedes whatever the entry's handlers log.
  log_event({{"event", "room"}, {"room", impl_->rooms[static_cast<std::size_t>(room_index)].name}});
  impl_->enter_room(room_index, true);
}

std::int64_t Engine::frame() const { return impl_->frame; }
bool Engine::game_ended() const { return impl_->game_ended; }

int Engine::room_width() const {
  const int r = impl_->current_room;
  // Before any room is entered the index is negative, and the default width of a RoomDef stands
  // in.
  return r >= 0 ? impl_->rooms[static_cast<std::size_t>(r)].width : RoomDef{}.width;
}

int Engine::room_height() const {
  const int r = impl_->current_room;
  return r >= 0 ? impl_->rooms[static_cast<std::size_t>(r)].height : RoomDef{}.height;
}

int Engine::current_room() const { return impl_->current_room; }

const std::string& Engine::room_name() const {
  static const std::string none;
  const int r = impl_->current_room;
  return r >= 0 ? impl_->rooms[static_cast<std::size_t>(r)].name : none;
}

void Engine::goto_room(int index) {
  if (index < 0 || index >= static_cast<int>(impl_->rooms.size())) {
    report_error("goto_room: no room " + std::to_string(index));
    return;
  }
  // Only records the wish. There is a single request, shared with room_restart and load_slot, so
  // the last one made replaces the others.
  impl_->request = {RoomRequest::Type::Go, index, {}};
}

void Engine::goto_room(std::string_view name) {
  const int index = room_index(name);
  if (index < 0) {
    report_error("goto_room: no room " + std::string(name));
    return;
  }
  goto_room(index);
}

// Past either end of the room order these do nothing, not even replace an earlier request.
void Engine::room_next() {
  // In the last of 5 rooms, index 4, next is 5 and fails the test, so nothing is requested.
  const int next = impl_->current_room + 1;
  if (impl_->current_room >= 0 && next < static_cast<int>(impl_->rooms.size())) goto_room(next);
}

void Engine::room_previous() {
  if (impl_->current_room > 0) goto_room(impl_->current_room - 1);
}

void Engine::room_restart() {
  if (impl_->current_room >= 0) impl_->request = {RoomRequest::Type::Restart, -1, {}};
}

void Engine::end_game() { impl_->game_end_requested = true; }

// ---------------------------------------------------------------- random (splitmix64)

void Engine::seed(std::uint64_t seed) { impl_->random_state = seed; }

double Engine::random_real(double low, double high) {
  // Each call advances the state exactly once, whatever the range, so the same seed and the same
  // sequence of calls give the same numbers. An additional call anywhere shifts all later results.
  std::uint64_t z = (impl_->random_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits are kept because a double holds that many exactly; the largest result is 1 -
  // 2^-53. A unit of 0.25 between 10 and 20 gives 12.5.
  const double unit = static_cast<double>(z >> 11) * 0x1.0p-53;  // [0, 1)
  return low + unit * (high - low);
}

std::uint64_t Engine::random_state() const { return impl_->random_state; }
void Engine::set_random_state(std::uint64_t state) { impl_->random_state = state; }

// ---------------------------------------------------------------- saves

// A state that the next load would refuse is not written: the slot keeps its last good save,
// which the refused one would replace only to be set aside at the next start.
void Engine::Impl::write_slot(const std::string& slot) {
  // Without a store, saving does nothing and reports nothing.
  if (!slot_store) return;
  const nlohmann::json snap = engine.snapshot();
  if (const std::string why = engine.check_snapshot(snap); !why.empty()) {
    engine.report_error("not saved to " + slot + ", the last save kept: " + why);
    return;
  }
  slot_store->write(slot, snap.dump());
}

void Engine::save_slot(const std::string& slot) {
  // Logged when asked for, not when written, so the event appears even if write_slot then refuses
  // the state.
  log_event({{"event", "save"}, {"slot", slot}});
  // Within a frame or a room entry the state is still changing, so the slot is only queued.
  // Outside both it is written at once.
  if (impl_->entering_room || impl_->in_frame)
    impl_->pending_saves.push_back(slot);
  else
    impl_->write_slot(slot);
}

void Engine::load_slot(const std::string& slot) {
  // Nothing is read or checked here; the slot's name waits in the request, where a later goto_room
  // or room_restart would replace it.
  impl_->request = {RoomRequest::Type::Load, -1, slot};
}

}  // namespace ritmo
