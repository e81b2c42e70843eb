#include "state/game_state.h"

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace ritmo {

namespace {

// Every value of the record by its name, once, for the JSON form and its check.
template <class State, class F>
void visit_values(State& s, F&& f) {
  f("velocidad", s.velocidad);
  f("tema", s.tema);
  f("fondo", s.fondo);
  f("fondos", s.fondos);
  f("grav", s.grav);
  f("scala", s.scala);
  f("angle", s.angle);
  f("player", s.player);
  f("facil", s.facil);
  f("normal", s.normal);
  f("medio", s.medio);
  f("hard", s.hard);
  f("coins", s.coins);
  f("amor", s.amor);
  f("logro", s.logro);
  f("final", s.final);
  f("gamefinal", s.gamefinal);
  f("ads", s.ads);
  f("men", s.men);
  f("interLoading", s.interLoading);
  f("bannerId", s.bannerId);
  f("useTestAds", s.useTestAds);
  f("bottomRight", s.bottomRight);
}

template <class T>
struct IsSlots : std::false_type {};
template <int N>
struct IsSlots<Slots<N>> : std::true_type {};

// A whole number that an int holds; fractions, huge numbers and non-numbers do not fit.
bool fits_int(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    const auto i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
  }
  return false;
}

std::string check_value(const char* name, const nlohmann::json& v, int) {
  return fits_int(v) ? "" : std::string(name) + ": not a whole number within the integer range";
}

std::string check_value(const char* name, const nlohmann::json& v, const std::string&) {
  return v.is_string() ? "" : std::string(name) + ": not a text";
}

template <int N>
std::string check_value(const char* name, const nlohmann::json& v, const Slots<N>&) {
  if (!v.is_array() || v.size() != static_cast<std::size_t>(N))
    return std::string(name) + ": not an array of " + std::to_string(N) + " slots";
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!fits_int(v[i]))
      return std::string(name) + " slot " + std::to_string(i) +
             ": not a whole number within the integer range";
  return "";
}

// The one GameState of each engine. Registering again replaces it, so a new engine at the
// address of an old one never sees the old one's values.
std::map<const Engine*, std::unique_ptr<GameState>>& registry() {
  static std::map<const Engine*, std::unique_ptr<GameState>> states;
  return states;
}

// The level values whose start-up default is also what every level start puts back; `angle`
// belongs to the level reset alone.
void reset_level_values_but_angle(GameState& gs) {
  gs.velocidad[0] = 1;
  gs.tema[0] = 0;
  gs.fondo[0] = 0;
  gs.fondos[0] = 0;
  gs.grav[0] = 0;
  gs.scala[0] = 0;
}

}  // namespace

void GameState::apply_startup_defaults() {
  reset_level_values_but_angle(*this);
  for (int i = 1; i <= 15; ++i) player[i] = 1;
  for (int i = 1; i <= 10; ++i) facil[i] = 0;
  for (int i = 1; i <= 11; ++i) normal[i] = medio[i] = hard[i] = 0;
  coins[1] = 0;
  for (int i = 1; i <= 4; ++i) amor[i] = 0;
  for (int i = 1; i <= 10; ++i) logro[i] = 0;  // slot 11 has no default: nothing writes it
  final[1] = 0;
  gamefinal[1] = 0;
  ads[0] = 0;
  men[0] = 0;
}

void GameState::reset_level_values() {
  reset_level_values_but_angle(*this);
  angle = 0;
}

nlohmann::json GameState::to_json() const {
  nlohmann::json out = nlohmann::json::object();
  visit_values(*this, [&](const char* name, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (IsSlots<T>::value)
      out[name] = value.v;
    else
      out[name] = value;
  });
  return out;
}

std::string GameState::check(const nlohmann::json& value) const {
  if (!value.is_object()) return "the game state is not an object";
  std::string problem;
  int known = 0;
  visit_values(*this, [&](const char* name, const auto& field) {
    if (!problem.empty()) return;
    auto it = value.find(name);
    if (it == value.end()) {
      problem = std::string(name) + ": missing";
      return;
    }
    ++known;
    problem = check_value(name, *it, field);
  });
  if (problem.empty() && known != static_cast<int>(value.size()))
    problem = "the game state holds values the game does not know";
  return problem;
}

void GameState::from_json(const nlohmann::json& value) {
  if (!value.is_object()) return;
  // Takes every value that fits and leaves any other as it was: a caller that skipped check()
  // still never writes outside the record.
  visit_values(*this, [&](const char* name, auto& field) {
    auto it = value.find(name);
    if (it == value.end() || !check_value(name, *it, field).empty()) return;
    using T = std::decay_t<decltype(field)>;
    if constexpr (IsSlots<T>::value) {
      for (int i = 0; i < T::size(); ++i) field[i] = (*it)[static_cast<std::size_t>(i)].template get<int>();
    } else {
      field = it->template get<T>();
    }
  });
}

int add_without_wrap(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

GameState& register_game_state(Engine& engine) {
  auto& slot = registry()[&engine];
  slot = std::make_unique<GameState>();
  engine.register_state(slot.get());
  return *slot;
}

GameState& game_state(Engine& engine) {
  auto* state = dynamic_cast<GameState*>(engine.state());
  if (!state) throw std::logic_error("no GameState is registered with this engine");
  return *state;
}

}  // namespace ritmo
