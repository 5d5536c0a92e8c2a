// The live palette, the recolouring of the catapult bubble, the three queue slots and the swap.
#include <algorithm>
#include <set>

#include "controller_fixture.h"
#include "engine/components/sprite_renderer.h"
#include "engine/ui/event_system.h"

using namespace pv;
using ctrltest::LevelSpec;

namespace {
// Swaps in the first Simple kind of the colour from the level's kind table. The lookup result is
// dereferenced at once, so the table must hold such a kind for every colour passed here.
void ctrlGiveColor(Ball& b, ItemColor c) { b.itemKind(*LevelRecord::itemKinds().firstWith(c, ItemTypes::Simple)); }

// Copies the palette's colours in iteration order, which lets tests compare order as well as
// content. The key check is an EXPECT because googletest's ASSERT macros cannot be used in a
// function that returns a value.
std::vector<ItemColor> ctrlPaletteValues() {
  std::vector<ItemColor> out;
  int expectKey = 0;
  for (const auto& [key, color] : LevelController::colorsDict) {
    EXPECT_EQ(key, expectKey++) << "keys run 0 … n − 1";
    out.push_back(color);
  }
  return out;
}

int ctrlOrderOf(Ball& b) { return b.object().getComponent<SpriteRenderer>()->sortingOrder; }
}  // namespace

using LivePalette = ctrltest::ControllerFixture;

TEST_F(LivePalette, IsRebuiltFromTheOrdinaryBubblesStillOnTheField) {
  // red, red, blue, stone, green pet, fire powerup.
  ASSERT_TRUE(playLevel({{{3, 3, 1, 8, 12, 21}}}));
  ctrl().rebuildPalette();
  // Six bubbles give three entries: the second red adds nothing, and the pet counts by its colour.
  EXPECT_EQ(ctrlPaletteValues(), (std::vector<ItemColor>{ItemColor::RED, ItemColor::BLUE, ItemColor::GREEN}))
      << "stone and powerup bubbles give no colour; the order is the field's";

  // Queue bubbles are not on the field.
  ctrlGiveColor(*ctrl().secondBubble(), ItemColor::YELLOW);
  ctrl().rebuildPalette();
  const std::vector<ItemColor> withQueue = ctrlPaletteValues();
  // No field bubble is yellow, so a yellow entry could only have come from the queue.
  EXPECT_EQ(std::count(withQueue.begin(), withQueue.end(), ItemColor::YELLOW), 0);

  // Bubbles whose destruction has begun have left the field already.
  for (Ball* b : fieldBubbles())
    if (b->itemKind()->color == ItemColor::RED) b->destroyed = true;
  // Only the flag is set and no frame runs in between, so the rebuild itself has to skip flagged
  // bubbles. Both reds are flagged, since a single one left would keep RED in the palette.
  ctrl().rebuildPalette();
  EXPECT_EQ(ctrlPaletteValues(), (std::vector<ItemColor>{ItemColor::BLUE, ItemColor::GREEN}));

  // New bubbles for the player take their colour from it.
  std::set<ItemColor> made;
  // Forty draws make it very unlikely that one of the two colours never turns up, while the set
  // comparison also fails on any colour outside the palette.
  for (int i = 0; i < 40; ++i) made.insert(ctrl().createFirstBall({0.f, -3.f})->itemKind()->color);
  EXPECT_EQ(made, (std::set<ItemColor>{ItemColor::BLUE, ItemColor::GREEN}));
}

TEST_F(LivePalette, OnlyACatapultBubbleWhoseColourLeftTheFieldIsRecoloured) {
  ASSERT_TRUE(playLevel({{{3, 1, 2, 11}}}));
  Ball& front = *ctrl().catapultBubble();
  Ball& next = *ctrl().secondBubble();
  // Orange is on no field bubble, so both queue bubbles now hold a colour the palette lacks and
  // only their slots tell them apart.
  ctrlGiveColor(front, ItemColor::ORANGE);
  ctrlGiveColor(next, ItemColor::ORANGE);
  ctrl().refreshPaletteAndCatapult();
  const ItemColor now = front.itemKind()->color;
  // Any of the three field colours is accepted, so the test does not depend on which one is
  // picked.
  EXPECT_TRUE(now == ItemColor::RED || now == ItemColor::BLUE || now == ItemColor::GREEN) << colorName(now);
  EXPECT_EQ(front.itemKind()->itemType, ItemTypes::Simple);
  EXPECT_EQ(next.itemKind()->color, ItemColor::ORANGE) << "the next bubble keeps its colour";

  ctrlGiveColor(front, ItemColor::BLUE);
  ctrl().refreshPaletteAndCatapult();
  EXPECT_EQ(front.itemKind()->color, ItemColor::BLUE) << "a colour still on the field stays";

  // An empty field recolours nothing.
  for (Ball* b : fieldBubbles()) b->destroyed = true;
  ctrlGiveColor(front, ItemColor::ORANGE);
  ctrl().refreshPaletteAndCatapult();
  EXPECT_TRUE(LevelController::colorsDict.empty());
  // The same orange was replaced above. With an empty palette there is no colour to choose from,
  // so it must stay.
  EXPECT_EQ(front.itemKind()->color, ItemColor::ORANGE);
}

using Queue = ctrltest::ControllerFixture;

// The second slot needs at least two moves, and the first slot needs three moves plus the boost.
// With the boost and two moves, the catapult and the second slot already account for both.
TEST_F(Queue, TheBubblesWaitingNeverOutnumberTheMovesLeft) {
  struct Case {
    int moves;
    bool extraSwitch;
    bool second, first;
  } cases[] = {
      {30, false, true, false},
      {2, false, true, false},
      {1, false, false, false},  // only the catapult bubble
      {3, true, true, true},     // the third place needs three moves
      {2, true, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.moves << " moves, extra switch " << k.extraSwitch);
    // googletest runs SetUp and TearDown once per test, so each case renews the level by hand. The
    // calls stay balanced: the first TearDown closes the framework's SetUp, and the framework's
    // TearDown closes the last one made here.
    TearDown();
    SetUp();
    // Set after SetUp and before playLevel, so the level starts with the flag already in place.
    BoostFlags::ExtraSwitchBallsBoost = k.extraSwitch;
    ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}, k.moves}));
    seconds(0.5);
    EXPECT_NE(ctrl().catapultBubble(), nullptr) << "even the last move gets its bubble";
    EXPECT_EQ(ctrl().catapultBubble(), ctrl().launchingBall.get());
    EXPECT_EQ(ctrl().secondBubble() != nullptr, k.second);
    EXPECT_EQ(ctrl().firstBubble() != nullptr, k.first);
    SceneObject* thirdPlace = scene().find("boxFirst") ? slot("boxFirst").object().child(0) : nullptr;
    ASSERT_NE(thirdPlace, nullptr);
    EXPECT_EQ(thirdPlace->activeSelf(), k.extraSwitch) << "the third place is marked only with the boost";
  }
}

TEST_F(Queue, ALaunchedBubbleLeavesTheCatapultAndTheNextMovesUp) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  Ball* shot = ctrl().catapultBubble();
  Ball* next = ctrl().secondBubble();
  ASSERT_TRUE(shot && next);
  EXPECT_TRUE(shot->newBall) << "the move into the catapult made it launchable";
  const int nextOrder = ctrlOrderOf(*next);
  // Raising the flag by hand vacates the catapult without aiming or flying a bubble.
  shot->setTarget = true;  // what the launch does
  frames(2);
  EXPECT_EQ(ctrl().catapultBubble(), next);
  EXPECT_EQ(ctrl().launchingBall.get(), next);
  // A bubble in the second slot has order 1, so it is drawn at 11 once it becomes the catapult
  // bubble.
  EXPECT_EQ(ctrlOrderOf(*next), nextOrder + 10) << "the catapult bubble is drawn above the queue";
  EXPECT_FALSE(next->newBall) << "not launchable until it has arrived";
  ASSERT_NE(ctrl().secondBubble(), nullptr);
  EXPECT_NE(ctrl().secondBubble(), next) << "a new next bubble is made";
  // Slot ownership changed within two frames, but the bubble still has to travel. This wait covers
  // the move, after which it must be launchable and in place.
  seconds(0.35);
  EXPECT_TRUE(next->newBall);
  EXPECT_LT(Vec2::distance(next->object().position(), slot("boxCatapult").object().position()), 1e-3f);
}

TEST_F(Queue, ADestroyedQueueBubbleEmptiesItsSlot) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  scene().destroy(&ctrl().secondBubble()->object());
  // Checked before any frame runs: the slot must stop handing out the bubble as soon as it is
  // destroyed.
  EXPECT_EQ(ctrl().secondBubble(), nullptr);
  frames(2);
  EXPECT_NE(ctrl().secondBubble(), nullptr) << "the slot refills";
}

TEST_F(Queue, TheThirdBubbleMovesUpWithTheExtraSwitch) {
  BoostFlags::ExtraSwitchBallsBoost = true;
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  seconds(0.5);
  Ball* third = ctrl().firstBubble();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(ctrlOrderOf(*third), 2);
  ctrl().catapultBubble()->setTarget = true;
  // One launch causes two hand-overs, second slot to catapult and then first slot to second, so
  // this waits a frame longer than the test of a single hand-over.
  frames(3);
  EXPECT_EQ(ctrl().secondBubble(), third);
  EXPECT_EQ(ctrlOrderOf(*third), 1);
  seconds(0.35);
  EXPECT_LT(Vec2::distance(third->object().position(), slot("boxSecond").object().position()), 1e-3f);
  EXPECT_NE(ctrl().firstBubble(), nullptr) << "and the third place refills";
}

using Swap = ctrltest::ControllerFixture;

TEST_F(Swap, TheSwapButtonExchangesTheTwoFrontBubbles) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  Ball* front = ctrl().catapultBubble();
  Ball* next = ctrl().secondBubble();
  ASSERT_TRUE(front && next);
  const int frontOrder = ctrlOrderOf(*front), nextOrder = ctrlOrderOf(*next);
  const Vec2 catapultPos = slot("boxCatapult").object().position();
  const Vec2 secondPos = slot("boxSecond").object().position();
  // Plays recorded while the level started are dropped, so the counts below belong to the swap
  // alone.
  engine->audio().clearRecordedPlays();

  std::string why;
  ASSERT_TRUE(clickObject(*findForClick(scene(), "Change"), why)) << why;
  EXPECT_TRUE(GridCell::waitForAnim);
  EXPECT_EQ(plays("swish[0]"), 1);
  EXPECT_FALSE(front->newBall);
  EXPECT_EQ(ctrlOrderOf(*front), nextOrder);
  EXPECT_EQ(ctrlOrderOf(*next), frontOrder);
  // The slots and the launching ball change over at once, while the bubbles are still travelling.
  // Code that reads a slot mid-swap already sees the new owner.
  EXPECT_EQ(ctrl().catapultBubble(), next);
  EXPECT_EQ(ctrl().secondBubble(), front);
  EXPECT_EQ(ctrl().launchingBall.get(), next);

  // A second tap while the bubbles move does nothing, and the slots stay as they are.
  ctrl().swapQueueBubbles();
  frames(3);
  EXPECT_EQ(ctrl().catapultBubble(), next);
  EXPECT_EQ(plays("swish[0]"), 1);

  seconds(0.35);
  EXPECT_FALSE(GridCell::waitForAnim);
  EXPECT_TRUE(next->newBall) << "the new catapult bubble is ready to launch";
  EXPECT_LT(Vec2::distance(next->object().position(), catapultPos), 1e-3f);
  EXPECT_LT(Vec2::distance(front->object().position(), secondPos), 1e-3f);
  // Runs the queue's updates past the landing, to show that the bubble which left the catapult is
  // not taken for a launched one and replaced.
  frames(3);
  EXPECT_EQ(ctrl().secondBubble(), front) << "the swapped bubble is not let go of";
}

TEST_F(Swap, NothingIsSwappedWhenItCannotBe) {
  // Each case breaks one condition for a swap in an otherwise playable level.
  struct Case {
    const char* what;
    std::function<void(ctrltest::ControllerFixture&)> prepare;
  } cases[] = {
      {"powerup on the catapult", [](auto& f) { f.ctrl().catapultBubble()->powerUp(Powerups::FIRE); }},
      {"swap lock set", [](auto&) { GridCell::waitForAnim = true; }},
      {"no next bubble", [](auto& f) { f.slot("boxSecond").setBall(nullptr); }},
      {"not playing", [](auto& f) { f.setStatus(LevelState::Pause); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
    Ball* front = ctrl().catapultBubble();
    engine->audio().clearRecordedPlays();
    // The comma operator runs the preparation first and then reads the lock, so the case that sets
    // the lock expects true afterwards.
    const bool lockBefore = (k.prepare(*this), GridCell::waitForAnim);
    engine->audio().clearRecordedPlays();  // a popup that a state opens may sound as it opens
    std::string why;
    // The click's result is ignored on purpose: a click that never reaches the button is as good
    // as one the controller refuses.
    clickObject(*findForClick(scene(), "Change"), why);
    EXPECT_EQ(ctrl().catapultBubble(), front);
    EXPECT_EQ(plays("swish[0]"), 0);
    EXPECT_EQ(GridCell::waitForAnim, lockBefore);
    // The lock is static, so the case that set it must not leave it on.
    GridCell::waitForAnim = false;
  }
}

TEST_F(Swap, ABubbleDestroyedMidSwapReleasesTheLock) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  Ball* next = ctrl().secondBubble();
  ctrl().swapQueueBubbles();
  ASSERT_TRUE(GridCell::waitForAnim);
  // The slots have already changed over, so this removes the new catapult bubble before it
  // arrives. The lock must not depend on both bubbles finishing their move.
  scene().destroy(&next->object());
  frames(3);
  EXPECT_FALSE(GridCell::waitForAnim) << "the queue goes on";
  EXPECT_TRUE(runUntil([&] { return ctrl().catapultBubble() && ctrl().secondBubble(); }, 1.0));
}

TEST_F(Swap, APowerupGoesToTheCatapultBubble) {
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  ctrl().setPower(Powerups::WATER);
  EXPECT_EQ(ctrl().catapultBubble()->powerUp(), Powerups::WATER);
  EXPECT_EQ(ctrl().secondBubble()->powerUp(), Powerups::NONE);
}

TEST_F(Queue, TheCatapultGlowsWithTheAimBoostOnceItsBubbleHasArrived) {
  BoostFlags::AimBoost = true;
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  SceneObject* glow = slot("boxCatapult").aim_boost_effect.get();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeSelf());
  ctrl().swapQueueBubbles();
  EXPECT_FALSE(glow->activeSelf()) << "hidden while the bubbles swap";
  seconds(0.35);
  EXPECT_TRUE(glow->activeSelf());
  // Switched off before the shot, so the bubble moving up arrives with no boost active.
  BoostFlags::AimBoost = false;
  ctrl().catapultBubble()->setTarget = true;
  frames(2);
  seconds(0.35);
  EXPECT_FALSE(glow->activeSelf()) << "without the boost the next bubble arrives without the glow";
}

TEST_F(Queue, OneMoveLeftWithAnEmptyQueueStillGetsItsBubble) {
  // As after buying a single extra move once every bubble has been shot.
  ASSERT_TRUE(playLevel({{{1, 2, 3, 11}}}));
  scene().destroy(&ctrl().catapultBubble()->object());
  scene().destroy(&ctrl().secondBubble()->object());
  // Lowered before the next frame, so the refill sees one move and two empty slots. The second
  // slot may not fill with one move, so the catapult cannot rely on a bubble moving up from it.
  LevelRecord::limitAmount(1);
  frames(3);
  EXPECT_NE(ctrl().catapultBubble(), nullptr) << "otherwise the level would wait for ever";
  seconds(0.5);
  EXPECT_EQ(ctrl().secondBubble(), nullptr) << "and no more bubbles than moves";
}
