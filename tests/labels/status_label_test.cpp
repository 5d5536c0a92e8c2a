// The status labels of the level screen and the menus: each shows the value its object's name
// picks, the moves label warns when few moves are left, and the target label explains a level that
// has no pets to rescue.
#include <algorithm>
#include <optional>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/anim/animator.h"
#include "labels_fixture.h"

using namespace pv;
using ctrltest::LevelSpec;
using labeltest::kSevenPets;

using StatusLabels = labeltest::LabelsFixture;

// The values are set straight on their sources, each different enough to show which source a label
// reads. The 30 moves and 0 of 7 pets come from the level itself.
TEST_F(StatusLabels, EachNameShowsItsValue) {
  ASSERT_TRUE(playLevel(kSevenPets));
  Economy& economy = *Economy::Instance;
  economy.setGems(1234567);
  // A negative amount checks that the minus sign stays in front of the grouped digits.
  economy.setStars(-1500);
  economy.setShields(3);
  Economy::lives = 9;  // above the cap of 5: the label shows, and stores, the cap
  GameSettings::THIS->costIfRefill = 750;
  GameSettings::THIS->extraFailedMoves = 7;
  LevelController::score = 43210;
  // The Level labels follow this stored number, so they show 12 whichever level is open.
  engine->prefs().setInt("OpenLevel", 12);

  // Gems, stars and the gems to get are grouped by thousands, while the score stays plain: 43210,
  // not 43,210. The last three names match nothing, since case and a trailing space count, and
  // such labels keep the text they were given.
  struct Case {
    const char* name;
    const char* shows;
  } cases[] = {
      {"Gems", "1,234,567"},     {"Stars", "-1,500"},      {"Shields", "3"},
      {"Lifes", "5"},            {"PriceRefill", "750"},   {"FailedExtraMoves", "+7"},
      {"GemsToGet", "50,000"},   {"Score", "43210"},       {"Scores", "43210"},
      {"Level", "12"},           {"Target", "0/7"},        {"Moves", "30"},
      {"Coins", "as it was"},    {"moves", "as it was"},   {"Gems ", "as it was"},
  };
  // Kept in the order of the cases, so one index serves both lists. All labels are added before
  // any frame runs and are then updated together.
  std::vector<UIText*> labels;
  for (const Case& c : cases) labels.push_back(&addLabel(c.name, "as it was"));
  frames(2);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(labels[i]->text, cases[i].shows) << cases[i].name;
  // The label does more than display: it writes the capped 5 back to the preferences in place of
  // the 9 set above.
  EXPECT_EQ(engine->prefs().getInt("Lifes"), 5);
  EXPECT_EQ(text("Score").text, "43210") << "the level screen's own label";
}

// Numbers below 1 and a missing number all read as level 1, so a player with no stored progress
// never sees level 0.
TEST_F(StatusLabels, TheLevelNumberIsOneWhenNoneIsStored) {
  ASSERT_TRUE(playLevel(kSevenPets));
  UIText& label = addLabel("Level");
  struct Case {
    const char* what;
    std::optional<int> stored;
    const char* shows;
  } cases[] = {{"missing", std::nullopt, "1"}, {"zero", 0, "1"},   {"negative", -3, "1"},
               {"one", 1, "1"},                {"seven", 7, "7"},  {"large", 123, "123"}};
  // The same label serves each case in turn, which also shows that the number is read again every
  // frame and not just once at the start.
  for (const Case& c : cases) {
    if (c.stored)
      engine->prefs().setInt("OpenLevel", *c.stored);
    else
      engine->prefs().deleteKey("OpenLevel");
    frames(1);
    EXPECT_EQ(label.text, c.shows) << c.what;
    EXPECT_EQ(text("Level").text, c.shows) << c.what << ": the level screen's badge";
  }
}

// The count is raised directly, with no pet effect, so only the label's reading of the level
// record is under test.
TEST_F(StatusLabels, TheTargetReadsPetsSavedOfAll) {
  ASSERT_TRUE(playLevel(kSevenPets));
  EXPECT_EQ(text("Target").text, "0/7");
  LevelRecord::addTargetCount(2);
  frames(1);
  EXPECT_EQ(text("Target").text, "2/7");
  EXPECT_FALSE(counter("Target").dispMsg);
  // findAny also returns inactive objects, so this rules out a box that exists but is hidden.
  EXPECT_EQ(scene().findAny("CubsMessage"), nullptr) << "no error box on a rescue level";
}

TEST_F(StatusLabels, ALevelWithoutPetsToRescueShowsTheErrorBox) {
  std::string level = ctrltest::levelText(kSevenPets);
  // The pets stay in the grid; only the mode changes, so the box must depend on the mode. Both
  // strings are six characters long. If the level text ever lost its MODE 2, replace would throw
  // and fail the test.
  level.replace(level.find("MODE 2"), 6, "MODE 0");
  // Both sides are odd on purpose for the first case below: half of 961 rounds down to 480, less 5
  // gives the top at 475, and 541 less 10 gives the width 531.
  engine->setScreenSize({541.f, 961.f});
  openLevelText(1, level);
  frames(3);
  StatusLabel& target = counter("Target");
  EXPECT_TRUE(target.dispMsg);
  EXPECT_EQ(text("Target").text, "") << "the label keeps its text";
  // The box is reached through a handle, which yields null when there is none, hence the assertion
  // before it is used.
  SceneObject* root = target.messageBox().get();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->activeInHierarchy());
  SceneObject* box = root->findChild("Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->findChild("Text")->getComponent<UIText>()->text, "Please add some cubs to the level!");

  // Left 5 px in, as wide as the screen less 10, top at half the height (rounded down) less 5, 30 high:
  // in output pixels, whatever the canvas scale, and again after the window changes size.
  struct Case {
    Vec2 screen;
    Rect expected;
  } cases[] = {{{541.f, 961.f}, {5.f, 475.f, 531.f, 30.f}},
               {{1080.f, 1920.f}, {5.f, 955.f, 1070.f, 30.f}},
               {{800.f, 600.f}, {5.f, 295.f, 790.f, 30.f}}};
  // The first size is the one already set; the other two resize a box that is already showing. One
  // frame must be enough for the new layout.
  for (const Case& c : cases) {
    engine->setScreenSize(c.screen);
    frames(1);
    const Rect r = box->getComponent<UIRect>()->screenRect();
    EXPECT_NEAR(r.x, c.expected.x, 0.05f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(r.y, c.expected.y, 0.05f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(r.w, c.expected.w, 0.05f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(r.h, c.expected.h, 0.05f) << c.screen.x << "x" << c.screen.y;
  }

  // The box belongs to the label: it hides with it and stays set for the label's life.
  labelObject("Target")->setActive(false);
  frames(1);
  EXPECT_FALSE(root->activeInHierarchy());
  // The label is inactive at this point, and findAny still returns it.
  scene().findAny("Target")->setActive(true);
  frames(1);
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_TRUE(target.dispMsg);
}

using MovesAlert = labeltest::LabelsFixture;

TEST_F(MovesAlert, FiveMovesLeftTurnRedOnlyOncePlaying) {
  LevelSpec five = kSevenPets;
  five.moves = 5;
  // The level is opened without waiting for play, so the states before play can be watched from
  // here.
  writeLevel(1, five);
  openLevel(1);
  // Taken before play starts, since the warning later overwrites both on the same label.
  const Color normal = text("Moves").color;
  const float normalOutline = text("Moves").outlineWidth;
  StatusLabel& moves = counter("Moves");
  // If the two colours were equal, the colour checks below could not tell a warning from none.
  ASSERT_NE(moves.alertColor, normal);
  // The opening states (the grid's scroll, the banner before play) leave the label alone.
  const double limit = now() + 10.0;
  // The time limit keeps a level that never starts from looping for ever; the assertion after the
  // loop then fails.
  while (status() != LevelState::Playing && now() < limit) {
    EXPECT_EQ(text("Moves").color, normal) << levelStateName(status());
    ASSERT_EQ(plays("alert"), 0) << levelStateName(status());
    engine->frame();
  }
  ASSERT_EQ(status(), LevelState::Playing);
  frames(1);
  EXPECT_EQ(text("Moves").text, "5");
  EXPECT_EQ(text("Moves").color, moves.alertColor);
  EXPECT_EQ(text("Moves").outlineColor, moves.alertOutlineColor);
  EXPECT_EQ(text("Moves").outlineWidth, moves.alertOutlineWidth);
  EXPECT_NE(moves.alertOutlineWidth, normalOutline);
  Animator& anim = *labelObject("Moves")->getComponent<Animator>();
  EXPECT_EQ(anim.currentStateName(), "Alert");

  // The starting values lie outside any expected scale, so the first frame replaces both. Seeing a
  // scale above 1.1 and one below 1.05 proves that the label goes back and forth and does not
  // merely stay enlarged.
  float smallest = 10.f, largest = 0.f;
  for (int i = 0; i < 90; ++i) {
    engine->frame();
    smallest = std::min(smallest, labelObject("Moves")->localScale().x);
    largest = std::max(largest, labelObject("Moves")->localScale().x);
  }
  EXPECT_GT(largest, 1.1f) << "the label pulses";
  EXPECT_LT(smallest, 1.05f);
  seconds(2.0);
  EXPECT_EQ(plays("alert"), 1) << "the alert sounds when the pulse starts, not every frame";

  // More moves (bought ones, for example) do not undo the warning.
  LevelRecord::limitAmount(10);
  frames(5);
  EXPECT_EQ(text("Moves").text, "10");
  EXPECT_EQ(text("Moves").color, moves.alertColor);
  EXPECT_EQ(anim.currentStateName(), "Alert");
  EXPECT_EQ(plays("alert"), 1);
}

// Six is the first number that does not warn, the other side of the limit from the test above.
TEST_F(MovesAlert, SixMovesKeepTheColourAndAPauseHoldsTheWarningBack) {
  LevelSpec six = kSevenPets;
  six.moves = 6;
  ASSERT_TRUE(playLevel(six));
  const Color normal = text("Moves").color;
  frames(30);
  EXPECT_EQ(text("Moves").text, "6");
  EXPECT_EQ(text("Moves").color, normal);
  EXPECT_EQ(labelObject("Moves")->getComponent<Animator>()->currentStateName(), "Idle");
  EXPECT_EQ(plays("alert"), 0);

  // The pause comes before the moves drop to 5, so the label never sees five moves during play.
  // Its text still follows the count while paused.
  setStatus(LevelState::Pause);
  LevelRecord::limitAmount(5);
  frames(30);
  EXPECT_EQ(text("Moves").text, "5");
  EXPECT_EQ(text("Moves").color, normal) << "not while paused";
  EXPECT_EQ(plays("alert"), 0);

  // The count does not change here: returning to play is enough to release the warning that was
  // held back.
  setStatus(LevelState::Playing);
  frames(2);
  EXPECT_EQ(text("Moves").color, counter("Moves").alertColor);
  EXPECT_EQ(plays("alert"), 1);
}

TEST_F(MovesAlert, ALabelWithoutAPulseSoundsOnce) {
  ASSERT_TRUE(playLevel(kSevenPets));
  // addLabel gives the object a text and a status label but no Animator, so the warning has no
  // pulse to start and must still colour the text and sound.
  UIText& plain = addLabel("Moves");
  LevelRecord::limitAmount(3);
  // Sixty frames at three moves would expose a sound repeated on each frame.
  frames(60);
  EXPECT_EQ(plain.text, "3");
  EXPECT_EQ(plain.color, plain.object().getComponent<StatusLabel>()->alertColor);
  EXPECT_EQ(plays("alert"), 2) << "once for the level screen's label, once for this one";
}
