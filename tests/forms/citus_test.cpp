// The tap form O_CITUS and its notes: a note turns live on reaching the tap form, the button held
// over a live note taps it away, and a live note that leaves the room untapped kills every tap
// form through a death object at rest.
#include <gtest/gtest.h>

#include <set>

#include "form_world.h"

namespace ritmo::test {
namespace {

class Citus : public FormWorld {
 protected:
  Citus() { engine.enable_log(true); }
  // A tap form at its place and a note `frames_away` frames of scrolling to its right.
  Instance& note_coming(int frames_away) {
    make(O_CITUS, 250, 250);
    return make(O_PLAY_P08, 250 + 60 + kScroll * frames_away, 250);
  }
  void point_at(const Instance& i) { engine.input_move_room(i.x, i.y); }
  std::vector<nlohmann::json> effects() { return log_events(engine, "effect"); }
};

TEST_F(Citus, StandsAtItsPlaceFromItsFirstStepAndNeverScales) {
  gs().player[15] = 2;
  gs().scala[0] = 2;
  Instance& tap = make(O_CITUS, 700, 900);
  EXPECT_STREQ(sprite_name(tap), "S_PLAYER_08_X2");
  meet(O_ZONA_SCALA, tap);
  frames();
  EXPECT_EQ(tap.x, 250);
  EXPECT_EQ(tap.y, 250);
  EXPECT_EQ(tap.image_xscale, 1);
  EXPECT_EQ(tap.speed(), 0);
}

TEST_F(Citus, ANotePlacesItsCompanionAndTurnsLiveOnReachingTheTapForm) {
  Instance& note = note_coming(3);
  Instance* companion = only(O_ADORNO_NOTA);
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->x, note.x);
  frames(3);
  EXPECT_EQ(note.kind, O_PLAY_P08);  // touching edges do not overlap
  frames();
  EXPECT_EQ(note.kind, O_DEATH_P08);
  EXPECT_EQ(note.hspeed, -15);  // it keeps the world's motion
}

TEST_F(Citus, HeldOverANoteDoesNothingUntilItIsLiveThenTapsItAway) {
  Instance& note = note_coming(2);
  const InstanceId note_id = note.id;
  press();
  for (int f = 0; f < 3; ++f) {
    point_at(note);
    frames();
    ASSERT_TRUE(alive(note_id)) << f;
  }
  ASSERT_EQ(note.kind, O_DEATH_P08);
  const double x = note.x;  // tapped in the input phase, before this frame's scroll
  point_at(note);
  frames();
  EXPECT_FALSE(alive(note_id));
  const auto fx = effects();
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0]["effect"], "ellipse");
  EXPECT_EQ(fx[0]["size"], "medium");
  EXPECT_EQ(fx[0]["colour"], 16744576);
  EXPECT_EQ(fx[0]["above"], false);
  EXPECT_EQ(fx[0]["x"], x);
  EXPECT_EQ(engine.count(O_ADORNO_NOTA), 1);  // the companion stays
  EXPECT_EQ(engine.count(O_MUERTE), 0);
}

// Held with the pointer sliding across: every live note under the pointer goes in the frame it
// is under it, two at once where two lie there.
TEST_F(Citus, ASlidingHoldTapsEachLiveNoteItCrosses) {
  make(O_CITUS, 250, 250);
  std::vector<InstanceId> notes;
  for (double y : {150.0, 250.0, 250.0, 350.0}) {
    Instance& n = make(O_DEATH_P08, 150, y);
    notes.push_back(n.id);
  }
  press();
  const double ys[] = {150, 250, 350};
  const std::size_t left_after[] = {3, 1, 0};
  for (int f = 0; f < 3; ++f) {
    engine.input_move_room(150 - kScroll * f, ys[f]);
    frames();
    EXPECT_EQ(engine.count(O_DEATH_P08), static_cast<int>(left_after[f])) << f;
  }
}

TEST_F(Citus, ALiveNoteLeavingTheRoomKillsTheTapFormWithoutABurst) {
  const int ads = gs().ads[0];
  Instance& tap = make(O_CITUS, 250, 250);
  const InstanceId tap_id = tap.id;
  Instance& note = make(O_DEATH_P08, 40, 250);  // 60 wide: wholly out after 5 moves of 15
  const InstanceId note_id = note.id;
  frames(4);
  ASSERT_TRUE(alive(tap_id));
  frames();
  EXPECT_FALSE(alive(tap_id));
  EXPECT_TRUE(alive(note_id));  // the note itself stays
  Instance* death = only(O_MUERTE);
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->x, 250);
  EXPECT_EQ(death->y, 250);
  EXPECT_EQ(gs().ads[0], ads + 1);
  EXPECT_TRUE(effects().empty());
  // Staying outside, it does nothing more.
  make(O_CITUS, 250, 250);
  frames(3);
  EXPECT_EQ(engine.count(O_CITUS), 1);
  EXPECT_EQ(engine.count(O_MUERTE), 1);
}

TEST_F(Citus, ALiveNoteLeavingAfterTheTapFormChangedDoesNothing) {
  Instance& tap = make(O_CITUS, 250, 250);
  make(O_DEATH_P08, 40, 250);
  meet(O_PLAYER_C_09, tap);
  frames(6);
  EXPECT_EQ(engine.count(O_BALL), 1);
  EXPECT_EQ(engine.count(O_MUERTE), 0);
}

TEST_F(Citus, ANoteThatNeverMeetsATapFormStaysHarmless) {
  make(O_CITUS, 250, 250);
  Instance& note = make(O_PLAY_P08, 300, 600);
  const InstanceId note_id = note.id;
  frames(30);
  EXPECT_EQ(note.kind, O_PLAY_P08);
  EXPECT_TRUE(alive(note_id));  // a note is never removed
  EXPECT_EQ(engine.count(O_CITUS), 1);
}

TEST_F(Citus, ItsOwnPortalPutsAFreshTapFormInItsPlace) {
  gs().player[15] = 1;
  Instance& tap = make(O_CITUS, 250, 250);
  const InstanceId tap_id = tap.id;
  frames();
  gs().player[15] = 5;
  Instance& portal = meet(O_PLAYER_C_08, tap);
  const InstanceId portal_id = portal.id;
  frames();
  EXPECT_FALSE(alive(tap_id));
  EXPECT_FALSE(alive(portal_id));
  Instance* fresh = only(O_CITUS);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->x, 250);
  EXPECT_EQ(fresh->y, 250);
  EXPECT_STREQ(sprite_name(*fresh), "S_PLAYER_08_X5");
  EXPECT_EQ(engine.count(O_EFECTO_PORTAL), 0);
}

TEST_F(Citus, DiesOnNineHazardsAndPassesEveryOtherHazardAndEveryBlock) {
  std::set<int> kills;
  for (int n = 67; n <= 74; ++n) kills.insert(n);
  kills.insert(76);
  for (int n = O_ENEMIGO_FIRST; n <= O_PISO_LAST; ++n) {
    SCOPED_TRACE(n);
    Instance& tap = make(O_CITUS, 250, 250);
    const InstanceId tap_id = tap.id;
    Instance& element = meet(n, tap);
    const InstanceId element_id = element.id;
    frames();
    EXPECT_EQ(alive(tap_id), kills.count(n) == 0);
    EXPECT_TRUE(alive(element_id));
    if (alive(tap_id)) engine.destroy(tap);
    engine.destroy(element);
    for (Instance* death : engine.instances(O_MUERTE)) engine.destroy(*death);
  }
}

}  // namespace
}  // namespace ritmo::test
