#pragma once
// What the fixtures of the engine's tests and of the game's tests share: save slots in memory,
// sprites boxed by their whole image, and the platform log read by event.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace ritmo::test {

// Slots in memory, with the rejections the engine asked for.
class MemorySlots : public SlotStore {
 public:
  void write(const std::string& slot, const std::string& data) override { slots[slot] = data; }
  std::optional<std::string> read(const std::string& slot) override {
    auto it = slots.find(slot);
    if (it == slots.end()) return std::nullopt;
    return it->second;
  }
  void reject(const std::string& slot, const std::string& why) override {
    rejected.push_back(slot + ": " + why);
    slots.erase(slot);
  }
  std::map<std::string, std::string> slots;
  std::vector<std::string> rejected;
};

// A sprite whose collision mask is its whole image.
inline SpriteInfo boxed_sprite(const std::string& name, int w, int h, int xorigin, int yorigin,
                               int frames = 1) {
  return {.name = name, .width = w, .height = h, .xorigin = static_cast<double>(xorigin),
          .yorigin = static_cast<double>(yorigin), .frames = frames,
          .mask_right = static_cast<double>(w), .mask_bottom = static_cast<double>(h)};
}

// The log entries of one event, from entry `from` on.
inline std::vector<nlohmann::json> log_events(const Engine& engine, const std::string& event,
                                              std::size_t from = 0) {
  std::vector<nlohmann::json> out;
  const nlohmann::json& log = engine.log();
  for (std::size_t i = from; i < log.size(); ++i)
    if (log[i]["event"] == event) out.push_back(log[i]);
  return out;
}

// The names of the entries of any of these events, in the order logged, from entry `from` on.
inline std::vector<std::string> log_sequence(const Engine& engine,
                                             std::initializer_list<std::string> events,
                                             std::size_t from = 0) {
  std::vector<std::string> out;
  const nlohmann::json& log = engine.log();
  for (std::size_t i = from; i < log.size(); ++i) {
    const std::string event = log[i].value("event", "");
    if (std::find(events.begin(), events.end(), event) != events.end()) out.push_back(event);
  }
  return out;
}

}  // namespace ritmo::test
