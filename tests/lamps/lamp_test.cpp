// The colour lamps: fifteen bubbles of a lamp's colour fill it, but only while the level is Playing
// or BlockedGame; a lamp the level does not offer hides; a tap on a full lamp gives the catapult
// bubble the lamp's powerup, empties the lamp and sends the lightning to the catapult, and every
// other tap changes nothing.
#include "engine/anim/animator.h"
#include "engine/components/camera.h"
#include "engine/ui/ui_image.h"
#include "lamp_fixture.h"

using namespace pv;

namespace lamptest {
namespace {

TEST_F(LampFixture, FifteenBubblesOfItsColourFillALampOnlyWhilePlayingOrBlocked) {
  ASSERT_TRUE(playLampLevel());
  Lamp& fire = lamp("LampFire");
  ASSERT_EQ(fire.colorLamp, popvale::kLampColorFire);
  const struct {
    LevelState state;
    bool counts;
  } cases[] = {{LevelState::Playing, true}, {LevelState::BlockedGame, true}, {LevelState::Pause, false}, {LevelState::WaitForPopup, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.state));
    fire.fillRect->fillAmount = 0.f;
    scene().findAny("LampFire/Light")->setActive(false);
    setStatus(c.state);
    ASSERT_EQ(status(), c.state);
    engine->audio().clearRecordedPlays();

    destroyed(ItemColor::YELLOW, 20);  // colours of no lamp count for none
    destroyed(ItemColor::ORANGE, 20);
    EXPECT_FLOAT_EQ(fire.charge(), 0.f);
    destroyed(ItemColor::RED, 14);
    EXPECT_FALSE(fire.full());
    EXPECT_NEAR(fire.charge(), c.counts ? 14.f / 15.f : 0.f, 1e-4f);
    EXPECT_EQ(plays("powerup_fill"), 0);
    destroyed(ItemColor::RED, 1);
    EXPECT_EQ(fire.full(), c.counts);
    EXPECT_EQ(scene().findAny("LampFire/Light")->activeSelf(), c.counts) << "the glow of a full lamp";
    EXPECT_EQ(plays("powerup_fill"), c.counts ? 1 : 0);
    destroyed(ItemColor::RED, 5);  // a full lamp stays full and does not sound again
    EXPECT_EQ(plays("powerup_fill"), c.counts ? 1 : 0);
  }
  EXPECT_FLOAT_EQ(lamp("LampWater").charge(), 0.f) << "the red bubbles filled only the red lamp";
}

TEST_F(LampFixture, AFullLampHopsWhenItFillsAndNowAndThenAfterwards) {
  ASSERT_TRUE(playLampLevel());
  Animator& anim = *lamp("LampFire").anim;
  auto hopsIn = [&](int frameCount) {
    int hops = 0;
    std::string last = anim.currentStateName();
    for (int i = 0; i < frameCount; ++i) {
      engine->frame();
      if (anim.currentStateName() == "Play" && last != "Play") ++hops;
      last = anim.currentStateName();
    }
    return hops;
  };
  EXPECT_EQ(hopsIn(600), 0) << "an empty lamp stays still";
  destroyed(ItemColor::RED, 15);
  frames(1);
  EXPECT_EQ(anim.currentStateName(), "Play") << "filling up plays it at once";
  // About one frame in a hundred; a hop lasts 33 frames, so replays overlap and count less.
  const int hops = hopsIn(3000);
  EXPECT_GE(hops, 8);
  EXPECT_LE(hops, 40);
}

TEST_F(LampFixture, ALampTheLevelDoesNotOfferHidesItself) {
  ASSERT_TRUE(playLampLevel("1/0/1/0"));
  EXPECT_TRUE(scene().findAny("LampFire")->activeSelf());
  EXPECT_FALSE(scene().findAny("LampGrow")->activeSelf());
  EXPECT_TRUE(scene().findAny("LampWater")->activeSelf());
  EXPECT_FALSE(scene().findAny("LampTriple")->activeSelf());
  EXPECT_FALSE(click("LampGrow")) << "a hidden lamp cannot be tapped";
  // A hidden lamp no longer listens: its bubbles are not counted for later.
  destroyed(ItemColor::GREEN, 15);
  EXPECT_FLOAT_EQ(lamp("LampGrow").charge(), 0.f);
}

TEST_F(LampFixture, TappingAFullLampGivesTheCatapultBubbleItsPowerup) {
  ASSERT_TRUE(playLampLevel());
  Lamp& fire = lamp("LampFire");
  destroyed(ItemColor::RED, 15);
  ASSERT_TRUE(fire.full());
  Ball& ball = catapultBall();
  ASSERT_EQ(ball.powerUp(), Powerups::NONE);
  engine->audio().clearRecordedPlays();

  ASSERT_TRUE(click("LampFire"));  // as {"click": "LampFire"} in a script
  EXPECT_EQ(ball.powerUp(), Powerups::FIRE);
  EXPECT_EQ(fire.ball.get(), &ball);
  EXPECT_FLOAT_EQ(fire.charge(), 0.f);
  EXPECT_FALSE(scene().findAny("LampFire/Light")->activeSelf());
  int clicks = 0;
  for (const std::string& clip : playedClips()) clicks += clip.rfind("powerup_click[", 0) == 0;
  EXPECT_EQ(clicks, 1);

  // The lightning starts at the lamp, faces the catapult, and goes away by itself.
  SceneObject* fx = scene().findAny("LampFireLightning");
  ASSERT_TRUE(fx->activeSelf());
  EXPECT_LT(Vec2::distance(fx->position(), fire.worldSpot()), 1e-3f);
  frames(1);
  const Vec2 toCatapult = catapult() - fx->position();
  EXPECT_NEAR(fx->rotation(), std::atan2(toCatapult.y, toCatapult.x) * kRad2Deg, 0.5f);
  EXPECT_TRUE(runUntil([&] { return !fx->activeSelf(); }, 1.4)) << "hidden once its sparks are gone";

  // The powerup stays with that bubble: the emptied lamp cannot be used again.
  destroyed(ItemColor::RED, 14);
  EXPECT_TRUE(click("LampFire"));
  EXPECT_EQ(ball.powerUp(), Powerups::FIRE);
  EXPECT_NEAR(fire.charge(), 14.f / 15.f, 1e-4f);
}

TEST_F(LampFixture, ATapDoesNothingUnlessEveryConditionHolds) {
  const struct {
    const char* why;
    int bubbles;                 // of the lamp's colour destroyed before the tap
    LevelState state;
    Powerups alreadyCarried;
    bool rainbow;                // the launcher bubble is a colour-boost bubble
    bool emptyCatapult;
  } cases[] = {
      {"partly charged", 14, LevelState::Playing, Powerups::NONE, false, false},
      {"paused", 15, LevelState::Pause, Powerups::NONE, false, false},
      {"bubble already carries a powerup", 15, LevelState::Playing, Powerups::GROW, false, false},
      {"rainbow bubble", 15, LevelState::Playing, Powerups::NONE, true, false},
      {"no bubble on the catapult", 15, LevelState::Playing, Powerups::NONE, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(playLampLevel());
    Lamp& lampNow = lamp("LampWater");
    destroyed(ItemColor::BLUE, c.bubbles);
    const float charge = lampNow.charge();
    Ball& ball = catapultBall();
    if (c.alreadyCarried != Powerups::NONE) ball.powerUp(c.alreadyCarried);
    ball.colorBoost = c.rainbow;
    if (c.emptyCatapult) slot("boxCatapult").setBall(nullptr);
    setStatus(c.state);
    engine->audio().clearRecordedPlays();

    lampNow.onClick();
    EXPECT_EQ(ball.powerUp(), c.alreadyCarried);
    EXPECT_FLOAT_EQ(lampNow.charge(), charge);
    EXPECT_FALSE(scene().findAny("LampWaterLightning")->activeSelf());
    EXPECT_EQ(scene().findAny("LampWater/Light")->activeSelf(), lampNow.full()) << "a full lamp keeps glowing";
    EXPECT_TRUE(playedClips().empty());
  }
}

}  // namespace
}  // namespace lamptest
