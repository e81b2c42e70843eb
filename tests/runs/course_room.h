#pragma once
// Small course rooms for the run tools' tests, written as room files: a form on a floor, the
// hazards it must clear, and the level-end marker, with level 1's song.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/scratch_dir.h"

namespace ritmo::test {

struct Placed {
  std::string kind;
  double x, y;
};

inline constexpr double kFloorY = 510, kRowY = 450;  // the floor's row and the row above it

// A room `width` pixels wide: the form at x 250, a floor over the whole width, `things`, and the
// marker 300 pixels before the end. Written as NAME.json in `dir`.
inline std::filesystem::path write_course(const ScratchDir& dir, const std::string& name,
                                          const std::string& form,
                                          const std::vector<Placed>& things, int width) {
  nlohmann::json objects = nlohmann::json::array();
  auto add = [&objects](const std::string& kind, double x, double y) {
    objects.push_back({{"id", objects.size() + 1}, {"name", ""}, {"type", kind}, {"point", true},
                       {"x", x}, {"y", y}, {"width", 0}, {"height", 0}, {"rotation", 0},
                       {"visible", true}});
  };
  for (const char* kind : {"O_CONTROL_DE_BOTONES", "S_01", "O_CONTROL_TEMBLOR", "O_FONDO",
                           "O_FONDO_SOLIDO", "O_BRILLO"})
    add(kind, 0, 0);
  add(form, 250, kRowY);
  for (int x = 30; x < width; x += 60) add("O_PISO_01", x, kFloorY);
  for (const Placed& p : things) add(p.kind, p.x, p.y);
  add("O_FINAL_LEVEL", width - 300, 270);
  add("O_PARTICULA_01", 900, 250);
  auto property = [](const char* n, const char* type, nlohmann::json v) {
    return nlohmann::json{{"name", n}, {"type", type}, {"value", std::move(v)}};
  };
  const nlohmann::json room = {
      {"type", "map"}, {"orientation", "orthogonal"}, {"renderorder", "right-down"},
      {"width", width / 60}, {"height", 9}, {"tilewidth", 60}, {"tileheight", 60},
      {"infinite", false}, {"tilesets", nlohmann::json::array()},
      {"nextlayerid", 2}, {"nextobjectid", objects.size() + 1},
      {"properties",
       {property("height", "int", 540), property("room", "string", "R_" + name),
        property("view_angle", "float", 0), property("view_height", "int", 540),
        property("view_width", "int", 960), property("view_x", "float", 0),
        property("view_y", "float", 0), property("width", "int", width)}},
      {"layers",
       {{{"id", 1}, {"name", "instances"}, {"type", "objectgroup"}, {"draworder", "index"},
         {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}, {"objects", objects}}}}};
  return dir.write(name + ".json", room.dump(1));
}

}  // namespace ritmo::test
