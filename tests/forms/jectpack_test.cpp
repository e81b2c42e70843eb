// The jetpack form O_JECTPACK: the climb while held, against a block above it and past an orb.
#include <gtest/gtest.h>

#include "form_world.h"

namespace ritmo::test {
namespace {

using Jectpack = FormWorld;

TEST_F(Jectpack, HeldUnderABlockItStaysAgainstIt) {
  Instance& form = under_ceiling(O_JECTPACK, 600, 50);
  const InstanceId id = form.id;
  press();
  frames(3);
  for (int f = 0; f < 5; ++f) {
    frames();
    ASSERT_TRUE(alive(id));
    EXPECT_NEAR(top(form), 600, 1) << f;
    EXPECT_EQ(form.vspeed, 0);
  }
}

// Fired while held, the orb's -30 is replaced by the climb at the next frame; a tap lets it act.
TEST_F(Jectpack, AnOrbThrowActsOnlyWhenTheButtonIsLetGoAtOnce) {
  for (const bool let_go : {false, true}) {
    SCOPED_TRACE(let_go);
    Instance& form = make(O_JECTPACK, 500, 800);
    press();
    Instance& orb = meet(ORBE_SALTO_30, form);
    frames();
    EXPECT_EQ(orb.kind, ORBE_NEGRO);
    if (let_go) release();
    frames();
    EXPECT_NEAR(form.vspeed, let_go ? -26 : -21, 1e-9);
    release();
    engine.destroy(form);
    engine.destroy(orb);
  }
}

TEST_F(Jectpack, ASizePortalShowsOnlyAtTheSizeApplier) {
  Instance& form = make(O_JECTPACK, 500, 800);
  meet(O_SCALA_PEQUE, form);
  frames();
  EXPECT_EQ(gs().scala[0], 1);
  EXPECT_EQ(form.image_xscale, 1);
  meet(O_ZONA_SCALA, form);
  frames();
  EXPECT_EQ(form.image_xscale, 0.5);
}

}  // namespace
}  // namespace ritmo::test
