// The kind table: every numbered kind with its name, the free numbers, sprites and solidity.
#include <set>

#include <gtest/gtest.h>

#include "../world/level_fixture.h"
#include "platform/engine.h"
#include "state/kind_table.h"
#include "state/object_numbers.h"
#include "world/eraser.h"

namespace ritmo::test {
namespace {

// The table is checked both ways: find_kind turns each number into its name, and kind_number turns
// the name back into the number. Many rows are the two ends of a run, which pins the numbering
// between them: with O_ENEMIGO_01 at 37, the fortieth falls at 37 + 39 = 76.
TEST(KindTable, NamesOfTheRunsByNumber) {
  const std::pair<int, const char*> rows[] = {
      {0, "O_BALL"},            {7, "O__BACKING_BALL"},     {14, "O_CITUS"},
      {15, "O_Estela_Wave"},    {16, "O_BALL_P03"},         {17, "MATA_BALA_P03"},
      {18, "O_MUERTE"},         {19, "O_PLAY_P08"},         {20, "O_DEATH_P08"},
      {21, "O_ROBOT_VUELA"},    {22, "O_PLAYER_C_01"},      {36, "O_PLAYER_C_15"},
      {37, "O_ENEMIGO_01"},     {76, "O_ENEMIGO_40"},       {77, "O_PISO_01"},
      {106, "O_PISO_30"},       {107, "O_TEMA_BLANCO"},     {108, "O_TEMA_01"},
      {122, "O_TEMA_15"},       {123, "O_FONDO_00"},        {138, "O_FONDO_15"},
      {139, "O_FONDO_SOLIDO_00"}, {154, "O_FONDO_SOLIDO_15"}, {155, "O_FONDO_16"},
      {169, "O_FONDO_30"},      {170, "O_TEMBLOR"},         {171, "O_ANGULO_045"},
      {172, "O_ANGULO_090"},    {175, "O_ANGULO_225"},      {178, "O_ANGULO_360"},
      {179, "O_ROTA_CONTINUA"}, {180, "O_ROTA_ANTICONTINUA"}, {181, "O_VELOCIDAD_0"},
      {187, "O_VELOCIDAD_6"},   {188, "O_ADORNO_188"},      {197, "O_ADORNO_197"},
      {198, "O_EFECTO_PORTAL"}, {199, "O_ADORNO_ENEMIGO"},  {219, "O_ADORNO_MINIS"},
      {251, "O_ADORNO_NOTA"},   {257, "O_ADORNO_ORBE"},     {287, "O_ADORNO_287"},
      {288, "ORBE_SALTO_30"},   {293, "ORBE_PAUSA"},        {294, "ORBE_NEGRO"},
      {295, "O_SCALA_PEQUE"},   {299, "O_GRAV_NORMAL"},     {300, "O_PORTAL_USADO"},
      {301, "O_PAD_30"},        {306, "O_PAD_AIRE_BAJA"},   {309, "O_CONTROL_01"},
      {310, "O_CONTROL_02"},    {312, "O_ZONA_SCALA"},      {313, "O_PARTICULA_01"},
      {314, "O_PARTICULA_00"},  {315, "O_FONDO"},           {316, "O_FONDO_SOLIDO"},
      {317, "O_BRILLO"},        {318, "O_CONTROL_DE_BOTONES"}, {319, "O_CONTROL_DE_VARIABLES"},
      {320, "O_CONTROL_DE_ROTACIONES"}, {321, "O_PLAYER_FINAL"}, {322, "O_FINAL_LEVEL"},
      {323, "O_DESTRUCTOR_"},   {324, "S_01"},              {338, "S_15"},
      {339, "S_MENU"},          {347, "O_LOGROS_FINALES"},  {656, "O_MONEDA_DEATH"},
      {700, "O_CONTROL_TEMBLOR"}, {701, "O_TEMA"},          {702, "O_DECO_03"},
      {710, "O_LOL_10_new"},    {711, "O_RAYO"},            {712, "ORBE_AMARILLO"},
      {713, "O_MINIS"},
  };
  LevelWorld w;
  for (auto [number, name] : rows) {
    const Kind* k = w.engine.find_kind(number);
    // An assertion, not an expectation, because the next line dereferences k.
    ASSERT_NE(k, nullptr) << number;
    EXPECT_EQ(k->name, name) << number;
    EXPECT_EQ(w.engine.kind_number(name), number) << name;
  }
}

// The same two-way check, driven by kNamedKinds, so a number changed in only one of the list and
// the table fails here.
TEST(KindTable, EveryKindTheCodeNamesStandsUnderThatNameAndNumber) {
  LevelWorld w;
  for (const KindName& k : kNamedKinds) {
    const Kind* kind = w.engine.find_kind(k.number);
    ASSERT_NE(kind, nullptr) << k.name;
    EXPECT_EQ(kind->name, k.name) << k.number;
    EXPECT_EQ(w.engine.kind_number(k.name), k.number) << k.name;
  }
}

TEST(KindTable, ASecondNameForANumberIsAnErrorAndTheFirstNameStays) {
  Engine engine;
  // The log is switched on before the first definition, since the refusal is read back from it.
  engine.enable_log(true);
  engine.define_kind(5, "O_FIRST");
  engine.define_kind(5, "O_FIRST");  // the same kind again is no error
  EXPECT_TRUE(engine.log().empty());
  engine.define_kind(5, "O_SECOND");
  ASSERT_EQ(engine.log().size(), 1u);
  EXPECT_EQ(engine.log()[0]["event"], "error");
  EXPECT_EQ(engine.kind(5).name, "O_FIRST");
  // -1 is the answer for a name that no kind has, so the refused name must not be left behind in
  // the lookup by name.
  EXPECT_EQ(engine.kind_number("O_SECOND"), -1);
}

TEST(KindTable, EveryNumberOfTheRunsIsAKindAndTheUnnamedGapsAreNot) {
  LevelWorld w;
  for (int n = 0; n <= 338; ++n) {
    // 307 and 308 lie between O_PAD_AIRE_BAJA at 306 and O_CONTROL_01 at 309, and 311 lies between
    // O_CONTROL_02 and O_ZONA_SCALA. Giving one of them a kind means taking it out of this
    // condition.
    const bool gap = n == 307 || n == 308 || n == 311;
    EXPECT_EQ(w.engine.find_kind(n) != nullptr, !gap) << n;
  }
  std::set<std::string> names;
  // insert reports false for a name already in the set, so two numbers sharing a name fail here.
  // The lookup by name can give only one number back.
  for (const KindTableEntry& e : kind_table()) EXPECT_TRUE(names.insert(e.name).second) << e.name;
}

TEST(KindTable, OnlyTheBlocksAreSolid) {
  LevelWorld w;
  // Both ends count: 77 is O_PISO_01 and 106 is O_PISO_30. Comparing the two booleans also fails
  // for an entry outside the range that is solid.
  for (const KindTableEntry& e : kind_table())
    EXPECT_EQ(w.engine.kind(e.number).solid, e.number >= 77 && e.number <= 106) << e.name;
}

TEST(KindTable, EveryDefaultSpriteExistsAndTheWorldKindsHaveOne) {
  LevelWorld w;
  for (const KindTableEntry& e : kind_table()) {
    // An entry may go without a default sprite; the loop over the numbers below says where one is
    // required.
    if (e.sprite.empty()) continue;
    // This has to be checked as well as the equality below, which would also hold if both sides
    // were kNoSprite.
    EXPECT_NE(w.engine.sprite_id(e.sprite), kNoSprite) << e.name << ": " << e.sprite;
    EXPECT_EQ(w.engine.kind(e.number).sprite, w.engine.sprite_id(e.sprite)) << e.name;
  }
  // From O_PLAYER_C_01 at 22 to O_PAD_AIRE_BAJA at 306.
  for (int n = 22; n <= 306; ++n) {
    if (!w.engine.find_kind(n)) continue;
    EXPECT_NE(w.engine.kind(n).sprite, kNoSprite) << n;
  }
  EXPECT_EQ(w.count("error"), 0);
}

TEST(KindTable, FreeNumbersStayOutOfTheErasersList) {
  for (const KindTableEntry& e : kind_table()) {
    // Entries below kFreeWorldFirst are passed over, as the rule tested here is only about the
    // numbers from there on.
    if (e.number < kFreeWorldFirst) continue;
    // Each range is tried, because a single one that contains the number is enough to put the kind
    // on the list.
    for (const NumberRange& r : erased_kinds())
      EXPECT_FALSE(r.contains(e.number)) << e.name;
  }
}

}  // namespace
}  // namespace ritmo::test
