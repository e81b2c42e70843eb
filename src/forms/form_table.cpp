#include "forms/form_table.h"

#include <stdexcept>
#include <string>

#include "forms/form_kind.h"
#include "forms/shared_behaviours.h"
#include "platform/engine.h"
#include "state/object_numbers.h"
#include "world/level_end.h"

namespace ritmo {

// Each playing form's own file gives its departures from the reaction table and its handlers.
FormProfile ball_profile();
FormProfile ball_doble_profile();
FormProfile robot_profile();
FormProfile robot_vuela_profile();
FormProfile ball_gravity_profile();
FormProfile anti_jump_profile();
FormProfile jectpack_profile();
FormProfile ufo_profile();
FormProfile backing_ball_profile();
FormProfile wave_profile();
FormProfile nave_profile();
FormProfile estrella_profile();
FormProfile player_07_profile();
FormProfile spider_profile();
FormProfile ojo_del_milenio_profile();
FormProfile citus_profile();
void add_ball_behaviour(Engine& engine, Kind& kind);
void add_ball_doble_behaviour(Engine& engine, Kind& kind);
void add_robot_behaviour(Engine& engine, Kind& kind);
void add_robot_vuela_behaviour(Engine& engine, Kind& kind);
void add_ball_gravity_behaviour(Engine& engine, Kind& kind);
void add_anti_jump_behaviour(Engine& engine, Kind& kind);
void add_jectpack_behaviour(Engine& engine, Kind& kind);
void add_ufo_behaviour(Engine& engine, Kind& kind);
void add_backing_ball_behaviour(Engine& engine, Kind& kind);
void add_wave_behaviour(Engine& engine, Kind& kind);
void add_nave_behaviour(Engine& engine, Kind& kind);
void add_estrella_behaviour(Engine& engine, Kind& kind);
void add_player_07_behaviour(Engine& engine, Kind& kind);
void add_spider_behaviour(Engine& engine, Kind& kind);
void add_ojo_del_milenio_behaviour(Engine& engine, Kind& kind);
void add_citus_behaviour(Engine& engine, Kind& kind);

namespace {

using enum BlockClass;
using enum PortalShows;
using namespace skins;

constexpr TrailPhase NoTrail = TrailPhase::None, AtBeginStep = TrailPhase::BeginStep,
                     AtStep = TrailPhase::Step, AtEndStep = TrailPhase::EndStep,
                     AtStepAndEndStep = TrailPhase::StepAndEndStep;

constexpr bool kWins = true, kPasses = false;

// One family under every gravity sense.
constexpr SkinsBySense same(const SkinFamily& f) { return {&f, &f, &f}; }
// The inverted family under the floor above; held gravity keeps the sprite.
constexpr SkinsBySense with_inverted(const SkinFamily& normal, const SkinFamily& inverted) {
  return {&normal, &inverted, nullptr};
}

constexpr FormRow kForms[] = {
    // form, portal and what it shows, `player` slot, looks by sense,
    // block 77, blocks 78..106, block passed, profile, behaviour, marker, trail

    // ball: jumps from its floor while held
    {O_BALL, O_PLAYER_C_09, LookAtCreation, 1, same(kBall),
     L, L, -1, ball_profile, add_ball_behaviour, kWins, AtEndStep},
    // double-jumper: two jumps between block contacts, no pads
    {O_BALL_DOBLE, O_PLAYER_C_01, LookAtCreation, 2, same(kDoble),
     LJ, LJ, -1, ball_doble_profile, add_ball_doble_behaviour, kPasses, AtEndStep},
    // anti-jump: a press shrinks it, the release jumps, in the air as on a block
    {O_ANTI_JUMP, O_PLAYER_C_02, LookAtCreation, 3, same(kAntiJump),
     S30, S30, -1, anti_jump_profile, add_anti_jump_behaviour, kWins, AtEndStep},
    // jetpack: climbs while held
    {O_JECTPACK, O_PLAYER_C_03, LookAtCreation, 4, same(kJectpack),
     S30, S30, -1, jectpack_profile, add_jectpack_behaviour, kWins, AtEndStep},
    // robot: lifts off into its flying state while held on a floor
    {O_ROBOT, O_PLAYER_C_10, LookAtCreation, 5, {&kRobot, &kAntiRobot, &kRobot},
     L, L, -1, robot_profile, add_robot_behaviour, kPasses, AtEndStep},
    // gravity ball: a press on its floor turns the gravity sense over
    {O_BALL_GRAVITY, O_PLAYER_C_12, LookAtCreation, 6, with_inverted(kBallGravity, kAntiBallGravity),
     L, L, -1, ball_gravity_profile, add_ball_gravity_behaviour, kPasses, AtEndStep},
    // UFO: each press kicks it away from its floor
    {O_UFO, O_PLAYER_C_11, LookAtCreation, 7, with_inverted(kUfo, kAntiUfo),
     S30g, S30, -1, ufo_profile, add_ufo_behaviour, kWins, AtEndStep},
    // gravity-flip ball: each press turns the gravity sense over
    {O__BACKING_BALL, O_PLAYER_C_05, LookAtCreation, 8, same(kBackingBall),
     S30, S30, -1, backing_ball_profile, add_backing_ball_behaviour, kPasses, AtEndStep},
    // wave form: its ascending looks are its own choice, not the gravity sense's
    {O_WAVE, O_PLAYER_C_13, LookAtAnimationEnd, 9, {&kWave, &kWave, nullptr},
     S30g, S30, -1, wave_profile, add_wave_behaviour, kWins, AtStepAndEndStep},
    // ship: pulled toward its floor, pushed away from it while held
    {O_NAVE, O_PLAYER_C_14, LookAtCreation, 10, with_inverted(kNave, kAntiNave),
     S30g, S30, -1, nave_profile, add_nave_behaviour, kWins, AtBeginStep},
    // star: steps toward the pointer's height while held; dies on any block
    {O_ESTRELLA, O_PLAYER_C_06, LookAtCreation, 11, same(kEstrella),
     D, D, -1, estrella_profile, add_estrella_behaviour, kPasses, AtEndStep},
    // spider: a press on the side it clings to throws it across to the other
    {O_SPIDER, O_PLAYER_C_15, LookAtCreation, 12, with_inverted(kSpider, kAntiSpider),
     S50g, S30, -1, spider_profile, add_spider_behaviour, kPasses, AtStep},
    // two-lane form: each press jumps it to the other lane; dies on any block but block 92
    {O_PLAYER_07, O_PLAYER_C_07, LookAtCreation, 13, same(kPlayer07),
     D, D, O_PISO_16, player_07_profile, add_player_07_behaviour, kWins, AtEndStep},
    // shooter: fires toward the pointer while held, passes through blocks; its portal keeps its
    // own picture
    {O_OJO_DEL_MILENIO, O_PLAYER_C_04, OwnPicture, 14, same(kOjo),
     None, None, -1, ojo_del_milenio_profile, add_ojo_del_milenio_behaviour, kPasses, NoTrail},
    // tap form: stands still while its notes are tapped, passes through blocks; its portal has no
    // behaviour of its own
    {O_CITUS, O_PLAYER_C_08, Nothing, 15, same(kCitus),
     None, None, -1, citus_profile, add_citus_behaviour, kPasses, NoTrail},
    // flying robot: the robot's state while held, created by no portal, sharing the robot's slot
    {O_ROBOT_VUELA, -1, Nothing, 5, with_inverted(kRobotVuela, kAntiRobotVuela),
     S30g, S30, -1, robot_vuela_profile, add_robot_vuela_behaviour, kPasses, AtEndStep},
};

void install_trail(Kind& kind, TrailPhase phase) {
  if (phase == AtBeginStep) kind.begin_step = DropTrail;
  if (phase == AtStep || phase == AtStepAndEndStep) kind.step = DropTrailAtStep;
  if (phase == AtEndStep || phase == AtStepAndEndStep) kind.end_step = DropTrail;
}

}  // namespace

std::span<const FormRow> form_table() { return kForms; }

const FormRow* find_form(int number) {
  for (const FormRow& row : kForms)
    if (row.number == number) return &row;
  return nullptr;
}

bool is_form(int number) { return find_form(number) != nullptr; }

const FormRow& form_row(int number) {
  if (const FormRow* row = find_form(number)) return *row;
  throw std::logic_error("no form " + std::to_string(number));
}

int portal_target(int portal) {
  for (const FormRow& row : kForms)
    if (row.portal >= 0 && row.portal == portal) return row.number;
  return -1;
}

void register_form_table(Engine& engine) {
  for (const FormRow& row : kForms) {
    Kind& kind = define_form_kind(engine, row);
    if (row.behaviour) {
      install_trail(kind, row.trail);
      row.behaviour(engine, kind);
    }
    if (row.profile) {
      const FormProfile profile = row.profile();
      if (profile.form != row.number)
        engine.report_error("form " + std::to_string(row.number) + " has the reactions of " +
                            std::to_string(profile.form));
      install_reactions(engine, profile);
    }
    if (row.portal >= 0)
      register_form_portal(engine, row.portal, row.portal_shows, *row.looks.normal, row.look_slot);
    if (row.wins_at_marker) let_marker_take(engine, row.number);
  }
  // Whatever form finished, the finishing player wears the double-jumper's chosen look.
  const FormRow& doble = form_row(O_BALL_DOBLE);
  dress_finisher(engine, *doble.looks.normal, doble.look_slot);
}

}  // namespace ritmo
