// Coins: each pays once to whichever form touches it and turns into the picked-up coin, which
// drifts on at the speed it had; the counter draws the balance in the settings left by the
// drawing before.
#include <optional>
#include <utility>
#include <string>

#include "assets/room_names.h"
#include "assets/fonts.h"
#include "front_game.h"
#include "frontend/frontend_numbers.h"
#include "frontend/room_names.h"
#include "state/object_numbers.h"

namespace ritmo::test {
namespace {

constexpr int kForms[] = {O_BALL,   O_BALL_DOBLE, O_ANTI_JUMP, O_JECTPACK, O_ROBOT, O_BALL_GRAVITY,
                          O_UFO,    O__BACKING_BALL, O_WAVE,  O_NAVE,     O_ESTRELLA, O_SPIDER,
                          O_PLAYER_07, O_OJO_DEL_MILENIO, O_CITUS, O_ROBOT_VUELA};

// A quiet screen; `velocidad` outside the speed table, so that the coin keeps still where it
// was created.
void start_quiet(FrontGame& game) {
  game.start_in(kDifficultyRoom);
  game.state().velocidad[0] = 99;
}

// Holds the instance on the point for the next frame, whatever its own motion.
void hold_at(FrontGame& game, InstanceId id, double x, double y) {
  if (Instance* i = game.engine.find(id)) {
    i->x = x;
    i->y = y;
    i->hspeed = i->vspeed = 0;
  }
}

// Where the form stands at the collisions: two forms put themselves in place at every step.
std::pair<double, double> place_of(int form) {
  if (form == O_PLAYER_07) return {250, 122};  // the upper lane
  if (form == O_CITUS) return {250, 250};
  return {500, 300};
}

TEST(Coins, ACoinTouchedForTenFramesPaysOneToEveryForm) {
  for (int form : kForms) {
    FrontGame game;
    start_quiet(game);
    SCOPED_TRACE(game.engine.find_kind(form)->name);
    const auto [x, y] = place_of(form);
    const InstanceId coin = game.engine.create(O_MONEDA_MAS, x, y).id;
    const InstanceId player = game.engine.create(form, x, y).id;
    for (int f = 0; f < 10; ++f) {
      hold_at(game, player, x, y);
      game.frames(1);
      if (f > 0) continue;
      const Instance* c = game.engine.find(coin);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->kind, O_MONEDA_DEATH) << "changed on the first frame of contact";
    }
    EXPECT_EQ(game.state().coins[1], 1);
  }
}

TEST(Coins, TwoFormsOnOneCoinInOneFramePayOnce) {
  FrontGame game;
  start_quiet(game);
  game.engine.create(O_MONEDA_MAS, 500, 300);
  game.engine.create(O_BALL, 500, 300);
  game.engine.create(O_ROBOT, 500, 300);
  game.frames(1);
  EXPECT_EQ(game.state().coins[1], 1);
}

TEST(Coins, WhatIsNoFormLeavesTheCoin) {
  for (int other : {O_Estela_Wave, O_BALL_P03, O_MUERTE, O_PLAY_P08, O_DEATH_P08}) {
    FrontGame game;
    start_quiet(game);
    SCOPED_TRACE(game.engine.find_kind(other)->name);
    const InstanceId coin = game.engine.create(O_MONEDA_MAS, 500, 300).id;
    const InstanceId id = game.engine.create(other, 500, 300).id;
    for (int f = 0; f < 5; ++f) {
      hold_at(game, id, 500, 300);
      game.frames(1);
    }
    EXPECT_EQ(game.state().coins[1], 0);
    ASSERT_NE(game.engine.find(coin), nullptr);
    EXPECT_EQ(game.engine.find(coin)->kind, O_MONEDA_MAS);
  }
}

// Picked at velocidad 1, the coin drifts at 15 pixels a frame even after a speed trigger sets a
// faster world, which a coin still in play takes on; it is gone when its animation has played.
TEST(Coins, APickedCoinKeepsItsSpeedAcrossASpeedTrigger) {
  FrontGame game;
  game.start_in(kDifficultyRoom);
  game.state().velocidad[0] = 1;
  const InstanceId picked = game.engine.create(O_MONEDA_MAS, 500, 300).id;
  const InstanceId still = game.engine.create(O_MONEDA_MAS, 900, 100).id;
  game.frames(1);
  const InstanceId ball = game.engine.create(O_BALL, game.engine.find(picked)->x, 300).id;
  hold_at(game, ball, game.engine.find(picked)->x, 300);
  game.frames(1);
  ASSERT_EQ(game.engine.find(picked)->kind, O_MONEDA_DEATH);
  game.engine.destroy(*game.engine.find(ball));
  game.state().velocidad[0] = 4;  // as a speed trigger sets it
  const int frames = game.engine.sprite(game.engine.find(picked)->sprite).frames;
  for (int f = 0; f + 2 < frames; ++f) {
    const double before = game.engine.find(picked)->x;
    game.frames(1);
    ASSERT_NE(game.engine.find(picked), nullptr) << "gone after " << f + 1 << " frames";
    EXPECT_DOUBLE_EQ(game.engine.find(picked)->x, before - 15);
  }
  EXPECT_LT(game.engine.find(still)->hspeed, -15) << "the coin in play takes the new speed";
  game.frames(3);
  EXPECT_EQ(game.engine.find(picked), nullptr) << "gone at the end of its animation";
  EXPECT_EQ(game.state().coins[1], 1);
}

std::optional<DrawItem> counter_text(const FrontGame& game) {
  for (const DrawItem& item : game.engine.draw_list())
    if (item.type == DrawItem::Type::Text) return item;
  return std::nullopt;
}

// The first drawing of a run is in the platform's default font and colour; the counter then sets
// font 0 and yellow, which every later drawing takes.
TEST(CoinCounter, FirstDrawingInTheDefaultsThenYellowInFontZero) {
  FrontGame game;
  game.engine.set_drawing(true);
  game.start_in(kDifficultyRoom);
  game.engine.create(O_CONTADOR_MONEDAS, 24, 16);
  game.frames(1);
  std::optional<DrawItem> first = counter_text(game);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text.text, "0");
  EXPECT_EQ(first->text.colour, DrawSettings{}.colour);
  EXPECT_DOUBLE_EQ(first->text.scale, font_scale(kDefaultFont));
  EXPECT_DOUBLE_EQ(first->text.x, 24);
  EXPECT_DOUBLE_EQ(first->text.y, 16);

  game.state().coins[1] = 1234;
  game.frames(1);
  std::optional<DrawItem> second = counter_text(game);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text.text, "1234");
  EXPECT_EQ(second->text.colour, 65535);
  EXPECT_DOUBLE_EQ(second->text.scale, font_scale(0));
  EXPECT_NE(font_scale(0), font_scale(kDefaultFont)) << "font 0 must be told from the default";
  EXPECT_FALSE(second->text.centred);
}

// The settings belong to the drawing as a whole: a counter in the next room draws in yellow from
// its first drawing.
TEST(CoinCounter, StandsOnTheMainMenuAndInTheShopAndKeepsTheSettings) {
  FrontGame game;
  game.engine.set_drawing(true);
  game.start_in(kMainMenuRoom);
  game.state().coins[1] = 42;
  ASSERT_NE(game.find("O_CONTADOR_MONEDAS"), nullptr);
  game.frames(2);
  ASSERT_TRUE(counter_text(game));
  EXPECT_EQ(counter_text(game)->text.text, "42");
  game.go(kShopRoom);
  ASSERT_NE(game.find("O_CONTADOR_MONEDAS"), nullptr);
  ASSERT_TRUE(counter_text(game));
  EXPECT_EQ(counter_text(game)->text.text, "42");
  EXPECT_EQ(counter_text(game)->text.colour, 65535);
}

}  // namespace
}  // namespace ritmo::test
