#pragma once
// The engine: kinds, instances, the frame loop, motion, collisions, rooms, view, input, random,
// sound clock, save requests and the platform log. It knows nothing of the game: the game layers
// register kinds, sprites, sounds, rooms and their persistent state with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"
#include "platform/instance.h"
#include "platform/kind.h"
#include "platform/room.h"
#include "platform/services.h"
#include "platform/sprite_info.h"

namespace ritmo {

inline constexpr double kDefaultContactDistance = 1000;

struct SoundInfo {
  std::string name;
  int length_frames = 1;  // the synthesizer renders exactly this many frames of audio
};

// Game-wide state that the save slots carry (the game's GameState registers one).
class PersistentState {
 public:
  virtual ~PersistentState() = default;
  virtual nlohmann::json to_json() const = 0;  // also the headless report's "state"
  // Empty when the value fits what the game holds, else what is wrong.
  virtual std::string check(const nlohmann::json& value) const = 0;
  virtual void from_json(const nlohmann::json& value) = 0;
};

// Where slots live (files in play; memory in tests). Damage handling is the store's.
class SlotStore {
 public:
  virtual ~SlotStore() = default;
  virtual void write(const std::string& slot, const std::string& data) = 0;
  virtual std::optional<std::string> read(const std::string& slot) = 0;
  // A slot whose contents failed the check: moved aside, reported once.
  virtual void reject(const std::string& slot, const std::string& why) = 0;
};

// The settings that drawn text takes until the game changes them; they last for the whole run.
// Font -1 is the platform's default font; the game's own fonts are numbered from 0.
struct DrawSettings {
  int font = -1;
  int colour = 0;  // black, blue in the top byte
  bool centred = false;
};

// One thing to draw, in room coordinates, made by the draw phase.
struct DrawItem {
  enum class Type { Sprite, Text } type = Type::Sprite;
  int depth = 0;
  SpriteId sprite = kNoSprite;
  int image = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  int blend = 0xFFFFFF;
  double alpha = 1;
  DrawText text;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- registration (before start) ----
  Kind& define_kind(int number, const std::string& name);  // creates or returns the kind
  Kind& kind(int number);                                   // must exist
  const Kind* find_kind(int number) const;
  int kind_number(std::string_view name) const;             // -1 when unknown
  const std::vector<int>& kind_numbers() const;             // ascending
  SpriteId add_sprite(const SpriteInfo& info);
  SpriteId sprite_id(std::string_view name) const;          // kNoSprite when unknown
  const SpriteInfo& sprite(SpriteId id) const;
  int sprite_count() const;
  void add_sound(const SoundInfo& info);                    // numbered in order from 0
  int sound_number(std::string_view name) const;            // -1 when unknown
  const std::vector<SoundInfo>& sounds() const;
  void add_room(RoomDef room);                              // room order is the order added
  int room_index(std::string_view name) const;              // -1 when unknown
  const std::vector<RoomDef>& rooms() const;
  void register_state(PersistentState* state);
  PersistentState* state() const;
  void set_services(Services* services);                    // NullServices when never set
  Services& services();
  void set_slot_store(SlotStore* store);
  void set_settings(std::unordered_map<std::string, std::string> settings);
  std::string setting(const std::string& key) const;        // empty when unset
  void enable_log(bool on);
  void set_drawing(bool on);                                // draw phase builds the draw list

  // ---- running ----
  // Enters the room (creations, room start) and runs the game-start handlers once.
  void start(int room_index);
  void step_frame();
  std::int64_t frame() const;  // frames completed
  bool game_ended() const;

  // ---- instances ----
  // Creation sets position (and motion) first, then runs the creation handler at once.
  Instance& create(int kind, double x, double y);
  Instance& create(int kind, double x, double y, double speed, double direction);
  // Runs the destruction handler (the instance already counts as gone in it); safe inside any
  // handler. The memory stays valid until the frame ends.
  void destroy(Instance& inst);
  void change_kind(Instance& inst, int kind);  // runs no handler
  Instance* find(InstanceId id);
  Instance* first(int kind);
  int count(int kind) const;
  int instance_count() const;
  // Live instances of a kind (or all, kind -1) in creation order, as they are now.
  std::vector<Instance*> instances(int kind = -1);
  const Kind& kind_of(const Instance& inst) const;

  // ---- shapes, motion helpers ----
  OrientedBox box(const Instance& inst) const;
  OrientedBox box_at(const Instance& inst, double x, double y) const;
  bool overlaps(const Instance& a, const Instance& b) const;
  bool place_free(const Instance& inst, double x, double y) const;  // no solid instance there
  Instance* instance_at(const Instance& inst, double x, double y, int kind);  // first overlapping
  // Moves in steps of at most 1 px until just before contact; max <= 0 means 1000 px.
  // An instance that already overlaps a solid instance does not move.
  void move_contact_solid(Instance& inst, double direction, double max_distance);
  // One step of at most `step` px toward the point (onto it when nearer); not taken when the end
  // would overlap a solid. True when the step was taken.
  bool step_toward(Instance& inst, double x, double y, double step);
  void move_towards_point(Instance& inst, double x, double y, double speed);
  bool outside_room(const Instance& inst) const;
  bool pointer_over(const Instance& inst) const;

  // ---- input (backends and the runner feed it before each frame) ----
  void input_down();
  void input_up();
  // Sets the button's state with no press or release event and drops queued events: for tools
  // that restore a snapshot (which holds no input) and go on from there.
  void input_reset(bool held);
  void input_move_room(double x, double y);
  void input_move_window(double wx, double wy);  // window coordinates of the 960x540 canvas
  void input_key(int code);                      // a key released
  bool pointer_held() const;                     // the sample of this frame
  double pointer_x() const;
  double pointer_y() const;

  // ---- view, room ----
  // The 960x540 canvas shows the view rectangle (scaled when its size differs), turned by
  // view.angle about its centre: a positive angle turns the picture counterclockwise on screen.
  View& view();
  const View& view() const;
  Vec2 window_to_room(double wx, double wy) const;
  Vec2 room_to_window(double rx, double ry) const;
  int room_width() const;
  int room_height() const;
  int current_room() const;
  const std::string& room_name() const;
  void goto_room(int index);
  void goto_room(std::string_view name);
  void room_next();
  void room_previous();
  void room_restart();
  void end_game();

  // ---- random ----
  void seed(std::uint64_t seed);
  double random_real(double low, double high);  // uniform in [low, high)
  std::uint64_t random_state() const;
  void set_random_state(std::uint64_t state);

  // ---- sound (the clock decides "is playing" in every backend) ----
  void sound_play(std::string_view name, bool loop);
  void sound_stop(int number);
  bool sound_playing(int number) const;

  // ---- platform services, logged ----
  void ad_init(const std::string& unit_id);
  void ad_load();
  void ad_show();
  void message(const std::string& text);
  bool question(const std::string& text);
  void open_link(const std::string& url);  // http and https only; anything else is an error
  void set_fullscreen(bool on);
  bool fullscreen() const;
  void effect(const Effect& e);
  void report_error(const std::string& text);  // logged and on standard error

  // ---- saves ----
  void save_slot(const std::string& slot);  // written at the end of the frame or room entry
  void load_slot(const std::string& slot);  // carried out at the end of the frame

  // ---- drawing ----
  void draw_self(const Instance& inst);     // for draw handlers: the default drawing
  void draw_sprite(SpriteId sprite, int image, double x, double y, double xscale = 1,
                   double yscale = 1, double angle = 0, int blend = 0xFFFFFF, double alpha = 1);
  void draw_text(const DrawText& text);
  DrawSettings& draw_settings();
  const std::vector<DrawItem>& draw_list() const;  // the last frame's, back to front
  void log_event(nlohmann::json entry);             // adds "frame"; no-op unless logging
  const nlohmann::json& log() const;                // array of entries
  // Entries go to `sink` as they come instead of into log(): a long run keeps no log in memory.
  void set_log_sink(std::function<void(const nlohmann::json&)> sink);

  // ---- whole-state snapshot (save slots) ----
  nlohmann::json snapshot() const;
  std::string check_snapshot(const nlohmann::json& snap) const;  // empty when it fits
  void restore(const nlohmann::json& snap);                      // runs no handler

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  friend struct Impl;
};

}  // namespace ritmo
