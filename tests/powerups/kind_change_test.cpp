// Changing a bubble's kind: what the first kind at build does not do, what a later change does
// (the old kind's destroy effect, picture, overlays, tag), giving a powerup, and the colour
// component's changes.
#include <gtest/gtest.h>

#include "audio/log_capture.h"
#include "bubbles/effects/effect_templates.h"
#include "bubbles/grid/bubble_texture.h"
#include "bubbles/powerups/color_manager.h"
#include "engine/anim/animator.h"
#include "engine/components/sprite_renderer.h"
#include "play/queue_bubble_moves.h"
#include "powerups/powerups_fixture.h"

namespace {
using namespace powtest;
using pv::Ball;
using pv::Ref;
using pv::SpriteRenderer;

struct KindChange : PowerupsFixture {
  int effectObjects() {
    int n = 0;
    for (std::string_view name : pv::effects::effectNames()) n += objectsNamed(std::string(name));
    return n;
  }
  SpriteRenderer* spriteOf(Ball& b) { return b.object().getComponent<SpriteRenderer>(); }
};

TEST_F(KindChange, BuildingTheFieldPlaysNoDestroyEffectsAndALaterChangePlaysTheOldOne) {
  // Every kind that has a destroy effect, powerup bubbles included (they are given their powerup
  // right after their kind).
  LevelSpec l{{{kBlue, kRed, kFire, kGrow, kWater, kTriple, kShellBlue, kShellRandom, kLightRed, kCloudGreen, kPetRed},
               {kShellEmpty, kShellPetRed, 8, 9, kGreen, kYellow, kViolet, 6, 7, 0, 0}}};
  l.star1 = l.star2 = l.star3 = 100000;
  writeLevel(1, l);
  openLevel(1);
  frames(2);
  ASSERT_EQ(fieldBubbles().size(), 20u);
  EXPECT_EQ(effectObjects(), 0) << "a bubble's first kind replaces nothing";
  for (int col : {2, 3, 4, 5}) {
    Ball* power = at(0, col);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->itemKind()->itemType, pv::ItemTypes::Extra);
    EXPECT_EQ(power->powerUp(), power->itemKind()->powerUp);
    EXPECT_EQ(overlays(*power).size(), 1u) << "one badge, not one per call";
  }
  Ball* shell = at(0, 6);
  shell->itemKind(kind(kBlue));
  EXPECT_EQ(objectsNamed("shell_crack"), 1) << "the shell leaves its crack behind";
  EXPECT_TRUE(spriteOf(*shell)->sprite == pv::bubbleTextureFor(kind(kBlue)));
}

TEST_F(KindChange, APowerupGivesTheFirstPowerKindAndNoneLeavesTheKind) {
  ASSERT_TRUE(playLevel({{{kBlue, kRed, kGreen}}}));
  Ball* b = at(0, 0);
  b->powerUp(pv::Powerups::FIRE);
  EXPECT_EQ(b->powerUp(), pv::Powerups::FIRE);
  EXPECT_EQ(b->itemKind()->code, kFire);
  ASSERT_EQ(overlays(*b).size(), 1u);
  EXPECT_EQ(overlays(*b).front()->name(), "power_fire");
  // A catcher takes the power away; the kind stays what it was.
  b->powerUp(pv::Powerups::NONE);
  EXPECT_EQ(b->powerUp(), pv::Powerups::NONE);
  EXPECT_EQ(b->itemKind()->code, kFire);
  // The controller gives the launcher bubble its powerup the same way.
  Ball* launcher = ctrl().catapultBubble();
  ctrl().setPower(pv::Powerups::WATER);
  EXPECT_EQ(launcher->powerUp(), pv::Powerups::WATER);
  EXPECT_EQ(launcher->itemKind()->code, kWater);
  ASSERT_EQ(overlays(*launcher).size(), 1u);
  EXPECT_EQ(overlays(*launcher).front()->name(), "power_water");
}

TEST_F(KindChange, TheColourComponentRecoloursAndLiftsOverlays) {
  ASSERT_TRUE(playLevel({{{kBlue, kRed, kGreen, kCloudGreen}}}));
  Ball* b = at(0, 0);
  pv::ColorManager& cm = pv::ColorManager::of(*b);
  EXPECT_EQ(&pv::ColorManager::of(*b), &cm) << "one component per bubble";
  {
    pvtest::LogCapture log;
    cm.setColor(pv::ItemColor::RED);
    EXPECT_EQ(log.count(pv::log::Level::Info, "Replace color RED"), 1);
  }
  EXPECT_EQ(cm.ballType, pv::ItemColor::RED);
  EXPECT_EQ(b->itemKind()->code, kRed);
  // The number form only shows the kind's picture again.
  spriteOf(*b)->sprite = pv::Texture();
  cm.setColor(int(pv::ItemColor::GREEN));
  EXPECT_EQ(cm.color, int(pv::ItemColor::GREEN));
  EXPECT_EQ(b->itemKind()->code, kRed);
  EXPECT_TRUE(spriteOf(*b)->sprite == pv::bubbleTextureFor(kind(kRed)));
  frames(1);
  EXPECT_EQ(pv::ColorManager::THIS.get(), &cm);

  Ball* cloud = at(0, 3);
  ASSERT_EQ(overlays(*cloud).size(), 1u);
  pv::ColorManager::of(*cloud).changeRandomColor();
  EXPECT_TRUE(overlays(*cloud).empty());
  EXPECT_TRUE(spriteOf(*cloud)->enabled());
  const pv::ItemColor c = cloud->itemKind()->color;
  bool inPalette = false;
  for (const auto& e : pv::LevelRecord::colorsDict) inPalette = inPalette || e.second == c;
  EXPECT_TRUE(inPalette) << pv::colorName(c);

  // The queue's recolouring of the catapult bubble now goes through the bubble's colour component.
  EXPECT_TRUE(pv::queueBubbleMoves().setColor.installed());
  Ball* launcher = ctrl().catapultBubble();
  pv::queueBubbleMoves().setColor(*launcher, pv::ItemColor::YELLOW);
  EXPECT_EQ(launcher->itemKind()->code, kYellow);
  ASSERT_NE(launcher->object().getComponent<pv::ColorManager>(), nullptr);
  EXPECT_EQ(launcher->object().getComponent<pv::ColorManager>()->ballType, pv::ItemColor::YELLOW);
}

TEST_F(KindChange, APetStopsIdlingOnceDestroyed) {
  ASSERT_TRUE(playLevel({{{kBlue, kRed, kPetRed, kGreen}}}));
  Ball* pet = at(0, 2);
  pet->setDestroyed(true);
  seconds(31.0);
  EXPECT_EQ(pet->object().getComponent<pv::Animator>(), nullptr) << "a destroyed pet plays no idle";
}

}  // namespace
