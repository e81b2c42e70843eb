// The kinds that the practice rooms place. Their behaviour belongs to practice mode; until it is
// there they stand still and do nothing.
#include "frontend/front_kinds.h"
#include "frontend/frontend_numbers.h"
#include "platform/engine.h"

namespace ritmo {

namespace {

struct PracticeKind {
  int number;
  const char* name;
  const char* sprite;
};

constexpr PracticeKind kPracticeKinds[] = {
    {S_PRACTICAS, "S_PRACTICAS", ""},             // practice music
    {O_LOAD_CHECK, "O_LOAD_CHECK", "S_LOAD_CHECK"},  // checkpoint loader
    {O_CHECK_POINT, "O_CHECK_POINT", "S_CHECK_POINT"},
    {GG_PRACTICA, "GG_PRACTICA", "S_GG_PRACTICA"},  // practice end marker
};

}  // namespace

void register_practice_kinds(Engine& engine) {
  for (const PracticeKind& p : kPracticeKinds) define_front_kind(engine, p.number, p.name, p.sprite);
}

}  // namespace ritmo
