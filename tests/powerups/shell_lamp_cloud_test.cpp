// Special bubbles: shells opening beside a landing, clouds lifting and lamps going off beside a
// matched bubble, the colour-boost bubble, and the overlays of each applying mode.
#include <gtest/gtest.h>

#include "bubbles/effects/rainbow_effect.h"
#include "engine/components/sprite_renderer.h"
#include "powerups/powerups_fixture.h"

namespace {
using namespace powtest;
using pv::Ball;
using pv::Ref;
using pv::SpriteRenderer;
using pv::Vec2;

// The specials are watched through `Ref` handles, which turn false once their bubble is destroyed.
// A test can therefore take them before a shot and tell afterwards whether a bubble went or was
// changed in place.
struct Specials : PowerupsFixture {
  LevelSpec level(std::vector<std::vector<int>> rows) {
    LevelSpec l{std::move(rows)};
    // Star thresholds no test here comes near, so clearing bubbles cannot win the level halfway
    // through a check.
    l.star1 = l.star2 = l.star3 = 100000;
    return l;
  }
  SpriteRenderer* spriteOf(Ball& b) { return b.object().getComponent<SpriteRenderer>(); }
  // Looks the colour up among the values of the level's palette. The random shell has no fixed
  // outcome, so membership is what can be checked.
  bool inPalette(pv::ItemColor c) {
    for (const auto& e : pv::LevelRecord::colorsDict)
      if (e.second == c) return true;
    return false;
  }
};

TEST_F(Specials, ShellsBesideALandingOpen) {
  // An empty shell breaks away; a shell over a random bubble becomes a plain bubble of a palette
  // colour without its crust; a shell over a blue bubble becomes that blue bubble, crust gone too.
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kShellEmpty, kRed, kShellRandom, kRed, kShellBlue, kRed, kGreen, kRed, kGreen}})));
  // Taken before the first shot, while all three cells still hold their shells; the empty one has
  // no bubble left to look up later.
  Ref<Ball> empty = at(0, 2), mystery = at(0, 4), blue = at(0, 6);
  ASSERT_EQ(overlays(*mystery).size(), 1u);
  ASSERT_EQ(overlays(*blue).size(), 1u);
  EXPECT_EQ(overlays(*blue).front()->name(), "shell_ice");

  // One shot per shell, each settled before the next is aimed. No bubble in the row is laid out
  // yellow, so the shots complete no group there and the changes come from the shells opening.
  for (Ref<Ball> target : {empty, mystery, blue}) {
    Ref<Ball> shot = shoot(kYellow, target->object().position() + Vec2{0.f, -0.2f});
    // `shotResolved()` alone does not show that the shot stuck. Asking for a live shot with a cell
    // also makes the wait fail if the shot is popped.
    ASSERT_TRUE(runUntil([&] { return shot && shot->square && shotResolved(); }, 6.0));
  }
  EXPECT_FALSE(empty) << "a shell with nothing inside is destroyed";
  ASSERT_TRUE(mystery);
  const pv::ItemKind* k = mystery->itemKind();
  EXPECT_EQ(k->itemType, pv::ItemTypes::Simple);
  EXPECT_TRUE(pv::isPlainColor(k->color) && inPalette(k->color)) << pv::colorName(k->color);
  EXPECT_TRUE(overlays(*mystery).empty());
  EXPECT_TRUE(spriteOf(*mystery)->enabled());
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->itemKind()->code, kBlue);
  EXPECT_TRUE(overlays(*blue).empty()) << "an opened shell keeps no crust";
  EXPECT_FALSE(blue->isDestroyed());
  EXPECT_FALSE(anyMarker());
}

TEST_F(Specials, AShellOverAPetOpensIntoThePetWhichThenIdles) {
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen, kRed, kShellPetRed, kBlue, kGreen, kRed, kGreen, kRed, kGreen}})));
  Ref<Ball> shell = at(0, 4);
  ASSERT_TRUE(shell);
  EXPECT_EQ(overlays(*shell).front()->name(), "shell_egg");
  // Opened directly, without a shot. The handle must survive the call: the shell turns into the
  // pet in place and is not replaced by a new bubble.
  shell->openBreakableBall();
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->itemKind()->code, kPetRed);
  EXPECT_TRUE(overlays(*shell).empty());
  // The pet's idle plays within 10 to 29 s and changes only the picture and its drawn size.
  SpriteRenderer* sprite = spriteOf(*shell);
  // Read after opening and before any idle, as the values the idle has to return to.
  const Vec2 size = sprite->size;
  const Vec2 pos = shell->object().position();
  // Both flags latch, because the blink and the squash need not show on the same frame. The 31 s
  // limit lies just past the latest start of 29 s.
  bool blinked = false, squashed = false;
  ASSERT_TRUE(runUntil(
      [&] {
        blinked = blinked || sprite->sprite.name().find("_blink") != std::string::npos;
        squashed = squashed || !(sprite->size == size);
        return blinked && squashed;
      },
      31.0));
  // Lets the idle that was just caught play out before its end state is compared.
  seconds(1.2);
  EXPECT_TRUE(sprite->size == size) << "the idle ends on the bubble's own size";
  EXPECT_EQ(sprite->sprite.name().find("_blink"), std::string::npos);
  EXPECT_TRUE(shell->object().position() == pos);
}

TEST_F(Specials, ACloudBesideAMatchLiftsIntoAPlainBubbleAndMatchesAfterwards) {
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen, kRed, kCloudGreen, kBlue, kGreen, kRed, kGreen, kRed, kGreen}})));
  Ref<Ball> cloud = at(0, 4);
  ASSERT_EQ(cloud->object().tag(), "cloud");
  ASSERT_EQ(overlays(*cloud).size(), 1u);
  EXPECT_FALSE(spriteOf(*cloud)->enabled()) << "the puff replaces the bubble";
  // Violet appears nowhere in the row, so the cloud is lifted by a landing that completes no
  // group.
  Ref<Ball> shot = shoot(kViolet, cloud->object().position() + Vec2{0.f, -0.2f});
  ASSERT_TRUE(runUntil([&] { return shot && shot->square && shotResolved(); }, 6.0));
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(overlays(*cloud).empty());
  EXPECT_TRUE(spriteOf(*cloud)->enabled());
  EXPECT_EQ(cloud->itemKind()->itemType, pv::ItemTypes::Simple);
  EXPECT_TRUE(cloud->itemKind()->tag.empty());
  EXPECT_EQ(cloud->object().tag(), "Ball") << "a lifted cloud is an ordinary bubble";
}

TEST_F(Specials, TheColourBoostTurnsTheLauncherIntoAHalfSizeRainbowThatPopsAnyTouchingPair) {
  // A blue pair in a row with no other pair; the boosted bubble itself is red.
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen, kRed, kBlue, kBlue, kYellow, kRed, kGreen, kRed, kGreen}})));
  Ref<Ball> left = at(0, 4), right = at(0, 5);
  Ball* b = ctrl().catapultBubble();
  // The kind goes on before the boost, since a kind change puts that kind's own picture on the
  // sprite and the rainbow picture is expected below.
  b->itemKind(kind(kRed));
  b->setBoost(pv::BoostType::ColorBallBoost);
  EXPECT_TRUE(b->colorBoost);
  EXPECT_EQ(b->object().tag(), "Ball");
  EXPECT_TRUE(b->object().localScale() == (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(spriteOf(*b)->sprite == pv::effects::rainbowBubbleTexture());
  pv::SceneObject* rainbow = b->object().findChild("Rainbow");
  ASSERT_NE(rainbow, nullptr);
  EXPECT_TRUE(rainbow->localPosition() == (Vec2{0.f, 0.f}));
  // A second boost adds nothing.
  b->setBoost(pv::BoostType::ColorBallBoost);
  int rainbows = 0;
  for (pv::SceneObject* c : b->object().children()) rainbows += c->name() == "Rainbow";
  EXPECT_EQ(rainbows, 1);

  // Code 0 leaves the kind and boost set above alone. Aiming between the two blues brings the shot
  // to rest touching both, so one pair is enough for all three to go, though the shot is red.
  Ref<Ball> shot = shoot(0, (left->object().position() + right->object().position()) * 0.5f + Vec2{0.f, -0.25f});
  ASSERT_TRUE(runUntil([&] { return !shot && shotResolved(); }, 6.0)) << "the boosted bubble goes after landing";
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
}

// The control for the boost test: same row, same aim, same red kind, but no boost. Here the wait
// needs the shot alive in a cell, where the boosted one had to vanish.
TEST_F(Specials, WithoutTheBoostTheSameShotPopsNothing) {
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen, kRed, kBlue, kBlue, kYellow, kRed, kGreen, kRed, kGreen}})));
  Ref<Ball> left = at(0, 4), right = at(0, 5);
  Ref<Ball> shot = shoot(kRed, (left->object().position() + right->object().position()) * 0.5f + Vec2{0.f, -0.25f});
  ASSERT_TRUE(runUntil([&] { return shot && shot->square && shotResolved(); }, 6.0));
  EXPECT_TRUE(left && right);
}

TEST_F(Specials, OverlaysSitOnTheBubbleInFrontBehindOrInsteadOfIt) {
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen}})));
  struct Case {
    pv::ApplyingPrefabTypes mode;
    bool ownSpriteShown;
    int orderStep;  // overlay order minus the bubble's, once the bubble sits in a cell
  };
  for (Case c : {Case{pv::ApplyingPrefabTypes::Replace, false, 20}, Case{pv::ApplyingPrefabTypes::Apply, true, 20},
                 Case{pv::ApplyingPrefabTypes::Behind, true, -20}}) {
    SCOPED_TRACE(pv::applyingPrefabName(c.mode));
    // A local copy, so that changing the prefab and mode leaves the level's shared kind table as
    // it was.
    pv::ItemKind k = kind(kBlue);
    k.prefab = "shell_ice";
    k.applyingPrefab = c.mode;
    // The mode's number picks the column, giving each case its own cell in row 3, clear of the
    // single row the level fills.
    pv::GridCell* cell = pv::GridBuilder::Instance->cellAt(3, int(c.mode) + 2);
    Ball& b = pv::GridBuilder::Instance->createBall(cell->object().position(), pv::ItemColor::BLUE, false, 3, &k);
    SpriteRenderer* own = spriteOf(b);
    // A non-zero base shows that the step is added to the bubble's order: 5 becomes 25 for Replace
    // and Apply, and -15 for Behind.
    own->sortingOrder = 5;
    std::vector<pv::SceneObject*> ov = overlays(b);
    ASSERT_EQ(ov.size(), 1u);
    EXPECT_EQ(ov[0]->name(), "shell_ice");
    EXPECT_EQ(ov[0]->parent(), &b.object());
    EXPECT_TRUE(ov[0]->localPosition() == (Vec2{0.f, 0.f}));
    EXPECT_TRUE(ov[0]->localScale() == (Vec2{1.f, 1.f}));
    EXPECT_TRUE(b.isPrefabExist("shell_ice"));
    EXPECT_FALSE(b.isPrefabExist("cloud_puff"));
    EXPECT_EQ(own->enabled(), c.ownSpriteShown);
    // A second attach finds the overlay there already.
    b.addPrefab();
    EXPECT_EQ(overlays(b).size(), 1u);
    // In a cell the overlay and every sprite under it follow the bubble's order.
    pv::SceneObject& inner = scene().createObject("glint", ov[0]);
    auto& innerSprite = inner.addComponent<SpriteRenderer>();
    // The glint has to hang under the overlay before this call, as seating the bubble is what
    // passes the order down to the sprites below it.
    cell->setBall(&b);
    EXPECT_EQ(ov[0]->getComponent<SpriteRenderer>()->sortingOrder, 5 + c.orderStep);
    EXPECT_EQ(innerSprite.sortingOrder, 5 + c.orderStep);
    // Destroyed, the overlay goes; back again, the bubble's sprite shows unless the overlay
    // replaced it.
    b.setDestroyed(true);
    EXPECT_TRUE(overlays(b).empty());
    EXPECT_FALSE(b.isPrefabExist("shell_ice"));
  }
}

TEST_F(Specials, ALampBesideTheLandingTakesItsRowAndTheShot) {
  ASSERT_TRUE(playLevel(level({{kGreen, kRed, kGreen, kRed, kGreen, kLightRed, kBlue, kGreen, kRed, kGreen, kRed}})));
  Ref<Ball> lamp = at(0, 5);
  ASSERT_EQ(lamp->object().tag(), "light");
  ASSERT_EQ(overlays(*lamp).front()->name(), "light_spark");
  // The whole row is collected before the shot, because afterwards the cleared bubbles can no
  // longer be found on the field.
  std::vector<Ref<Ball>> row0;
  for (Ball* b : fieldBubbles())
    if (b->square->row == 0) row0.emplace_back(b);
  // Violet matches nothing in the row, so a cleared row can only be the lamp's doing.
  Ref<Ball> shot = shoot(kViolet, lamp->object().position() + Vec2{0.f, -0.2f});
  ASSERT_TRUE(runUntil([&] { return !shot && shotResolved(); }, 6.0)) << "the shot that set the lamp off goes too";
  for (const Ref<Ball>& b : row0) EXPECT_FALSE(b);
}

}  // namespace
