// The flight of a pet that an effect sets free: it counts for the goal, drops, rises to the goal
// icon, rests there and goes; outside play it only counts.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "art/pet_release_art.h"
#include "bubbles/match/goal_icon.h"
#include "engine/components/sprite_renderer.h"
#include "engine/render/painter.h"
#include "labels_fixture.h"
#include "ui/level/smooth_move.h"

using namespace pv;
using labeltest::kSevenPets;

namespace {
// Each axis is held to eps on its own, so eps is not a bound on the distance. The checks are
// non-fatal, which lets a loop of cases report each one that is off.
void expectNear(Vec2 a, Vec2 b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
}
}  // namespace

// The two curves are sampled directly, with no scene or frames, so this pins the shape of the path
// apart from its timing.
TEST(PetFlightCurves, DropThenRiseAndHoldAtTheDestination) {
  const Vec2 from{2.f, -2.f}, to{-3.f, 1.f};
  const Curve x = SmoothMove::flightCurveX(from, to);
  const Curve y = SmoothMove::flightCurveY(from, to);
  struct Case {
    // Outside the keys the curves hold their end values: p -0.5 still gives the start (2, -2), and
    // p 3 gives the destination (-3, 1), just as p 0.5 does.
    float p;
    Vec2 at;
  } cases[] = {{-0.5f, from}, {0.f, from}, {0.5f, to}, {0.75f, to}, {1.f, to}, {3.f, to}};
  for (const Case& c : cases) expectNear({x.evaluate(c.p), y.evaluate(c.p)}, c.at, 1e-4f, "key or hold");
  EXPECT_NEAR(y.evaluate(0.2f), from.y - SmoothMove::kDrop, 1e-4f) << "the drop";
  // Flat at both ends, smooth (not flat) through the drop.
  EXPECT_NEAR(x.slope(0.f), 0.f, 1e-4f);
  // Sampled just before the key at 0.5, while the curve is still moving. The slope is only close
  // to zero there, hence the wider tolerance than at p 0.
  EXPECT_NEAR(x.slope(0.4999f), 0.f, 0.05f);
  EXPECT_NEAR(y.slope(0.f), 0.f, 1e-4f);
  EXPECT_NEAR(y.slope(0.4999f), 0.f, 0.1f);
  EXPECT_GT(y.slope(0.2f), 1.f) << "already rising at the drop key";
  // x must run from 2 to -3 without turning back; the 1e-4 absorbs rounding. If the summed steps
  // end just short of 0.5, one extra round compares held values and still passes.
  for (float p = 0.f; p < 0.5f; p += 0.05f) EXPECT_GE(x.evaluate(p), x.evaluate(p + 0.05f) - 1e-4f) << p;
}

using PetFlight = labeltest::LabelsFixture;

// A pet freed while the level is paused must still score, or the goal could not be met, but it
// must not take off.
TEST_F(PetFlight, ReleasedOutsidePlayAPetOnlyCounts) {
  ASSERT_TRUE(playLevel(kSevenPets));
  setStatus(LevelState::Pause);
  SceneObject* meshes = scene().find("-Meshes");
  ASSERT_NE(meshes, nullptr);
  const Vec2 at{1.f, 2.f};
  // The explicit target (-3, -5) lies far from the release point (1, 2), so a pet that flew by
  // mistake would clearly fail the position check.
  SceneObject& effect = scene().instantiate(petReleaseEffectTemplate(art::PetKind::Kitten, Vec2{-3.f, -5.f}), at);
  // The effect destroys itself later, so its end is read through a handle, which turns false, and
  // not through the reference.
  ObjectHandle root = effect.handle();
  SceneObject* pet = effect.findChild("Pet");
  ASSERT_NE(pet, nullptr);
  SmoothMove& move = *pet->getComponent<SmoothMove>();
  frames(1);
  EXPECT_EQ(LevelRecord::getTargetCount(), 1);
  EXPECT_EQ(effect.parent(), meshes) << "the effect joins the grid";
  expectNear(effect.position(), at, 1e-4f, "keeping its place in the world");

  // Another 30 frames give a late take-off or a second count time to show up.
  frames(30);
  EXPECT_FALSE(move.flying());
  EXPECT_EQ(move.speed(), 0.f);
  expectNear(pet->position(), effect.position(), 1e-4f, "the pet stays where it was released");
  EXPECT_EQ(LevelRecord::getTargetCount(), 1);

  // A second one: the level screen's label reads 2 of 7.
  scene().instantiate(petReleaseEffectTemplate(art::PetKind::Puppy, Vec2{-3.f, -5.f}), {0.f, 1.f});
  // The second frame gives the label a chance to pick up the count whichever of the two updates
  // first.
  frames(2);
  EXPECT_EQ(LevelRecord::getTargetCount(), 2);
  EXPECT_EQ(text("Target").text, "2/7");

  // The wait starts after the second release and outlasts the longest life an effect may have, so
  // the first effect is certainly due to be gone. Clearing it away must not touch the count.
  seconds(kPetReleaseMaxSeconds + 0.1);
  EXPECT_FALSE(root) << "the effect clears itself away";
  EXPECT_EQ(LevelRecord::getTargetCount(), 2);
}

TEST_F(PetFlight, APetFliesDropsArrivesHalfwayAndGoesAtTheEnd) {
  ASSERT_TRUE(playLevel(kSevenPets));
  const Vec2 from{2.f, -2.f}, target{-3.f, 1.f};
  SceneObject& effect = scene().instantiate(petReleaseEffectTemplate(art::PetKind::FoxCub, target), from);
  ObjectHandle root = effect.handle();
  ObjectHandle pet = effect.findChild("Pet")->handle();
  // This raw pointer is good only while the pet lives; the loop below tests the handle before each
  // use of it.
  SmoothMove* move = pet.get()->getComponent<SmoothMove>();
  const double released = now();
  frames(1);
  ASSERT_TRUE(move->flying());
  EXPECT_EQ(LevelRecord::getTargetCount(), 1);
  EXPECT_GE(move->speed(), SmoothMove::kMinSpeed);
  EXPECT_LE(move->speed(), SmoothMove::kMaxSpeed);
  // Copied now because the flight time is compared with it after the pet and its component are
  // destroyed.
  const float speed = move->speed();
  EXPECT_EQ(pet.get()->getComponent<SpriteRenderer>()->sortingOrder, SmoothMove::kFlightSortingOrder);

  // The gap starts at 1, more than any progress from 0 to 1 can be away from 0.2, so the first
  // frame already sets yAtDrop. Frames rarely land on 0.2 exactly, so the nearest one stands for
  // the drop.
  float lastProgress = -1.f, nearestDropGap = 1.f, yAtDrop = 0.f;
  bool arrived = false;
  int framesAtEnd = 0;
  double vanishedAt = -1.0;
  // The frame limit ends the loop if the pet never goes; vanishedAt then stays at -1 and the check
  // after the loop fails.
  for (int i = 0; i < 400; ++i) {
    engine->frame();
    if (!pet) {
      vanishedAt = now();
      break;
    }
    const float p = move->progress();
    // The progress a frame places the pet with is tested after the next frame's drawing, so the
    // pet shows at its end for one frame and is gone in the next.
    if (p >= SmoothMove::kEnd) {
      ASSERT_LE(++framesAtEnd, 1) << "a pet past the end goes";
    }
    ASSERT_GE(p, lastProgress);
    lastProgress = p;
    const Vec2 at = pet.get()->position();
    if (std::abs(p - 0.2f) < nearestDropGap) {
      nearestDropGap = std::abs(p - 0.2f);
      yAtDrop = at.y;
    }
    // Progress in the last 0.05 before arrival is left unchecked: the curve flattens there, so the
    // pet may already be almost on the target.
    if (p >= SmoothMove::kArrival) {
      expectNear(at, target, 1e-4f, "at the destination from halfway on");
      arrived = true;
    } else if (p < SmoothMove::kArrival - 0.05f) {
      EXPECT_GT(std::abs(at.x - target.x), 0.01f) << "still on the way at p " << p;
    }
  }
  ASSERT_GT(vanishedAt, 0.0) << "the pet's object is destroyed";
  EXPECT_EQ(framesAtEnd, 1);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(yAtDrop, from.y - SmoothMove::kDrop, 0.1f) << "4 units below the start at p 0.2";
  const double flight = vanishedAt - released;
  // Progress grows by speed per second, so the fastest pet gives the shortest flight and the
  // slowest the longest. The small margins allow for whole frames.
  EXPECT_GE(flight, 1.0 / SmoothMove::kMaxSpeed - 0.02);
  EXPECT_LE(flight, 1.0 / SmoothMove::kMinSpeed + 0.05);
  EXPECT_NEAR(flight, 1.0 / double(speed), 0.05) << "p reaches 1 after 1 / speed seconds";
  EXPECT_EQ(LevelRecord::getTargetCount(), 1) << "counted once";
  seconds(0.2);
  EXPECT_FALSE(root) << "the effect goes with its pet";
}

TEST_F(PetFlight, TheEffectAimsAtTheGoalIcon) {
  ASSERT_TRUE(playLevel(kSevenPets));
  // The position is optional, so it is asserted before it is dereferenced below.
  const std::optional<Vec2> icon = goalIconWorldPosition(scene());
  ASSERT_TRUE(icon);
  SceneObject& effect = scene().instantiate(petReleaseEffectTemplate(), {0.5f, 1.5f});
  SmoothMove& move = *effect.findChild("Pet")->getComponent<SmoothMove>();
  // No frame has run since the effect was created, so the target must already be set by then.
  expectNear(move.targetPos, *icon, 1e-4f, "the goal icon");
  EXPECT_LT(icon->x, 0.f) << "the icon sits at the lower left";
  EXPECT_LT(icon->y, 0.f);
}

TEST(PetReleaseArt, EveryPetHasItsOwnWingedPicture) {
  std::set<std::vector<uint8_t>> seen;
  for (art::PetKind k : art::kAllPets) {
    const Texture& t = art::petReleaseTexture(k);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.width(), art::kPetReleaseWidth);
    EXPECT_EQ(t.height(), art::kPetReleaseHeight);
    EXPECT_EQ(&t, &art::petReleaseTexture(k)) << "painted once";
    const Image& img = t.image();
    EXPECT_GT(img.sample(0.5f, 0.5f).a, 0.9f) << art::petKindName(k) << ": the pet in the middle";
    EXPECT_GT(img.sample(0.85f, 0.7f).a, 0.9f) << art::petKindName(k) << ": a wing at the side";
    EXPECT_LT(img.sample(0.02f, 0.02f).a, 0.05f) << art::petKindName(k) << ": clear around";
    std::vector<uint8_t> pixels;
    // Every fourth pixel each way, red channel only, serves as the picture's fingerprint. Two pets
    // with equal fingerprints would merge in the set and make its size fall short.
    for (int yy = 0; yy < img.height(); yy += 4)
      for (int xx = 0; xx < img.width(); xx += 4) pixels.push_back(img.pixel(xx, yy).r8());
    seen.insert(pixels);
  }
  EXPECT_EQ(seen.size(), std::size(art::kAllPets));

  // A sheet of the six at twice their size on the level's sky, for looking at.
  const int w = art::kPetReleaseWidth * 2, h = art::kPetReleaseHeight * 2;
  Image sheet(w * 3, h * 2);
  sheet.fill(Color::hex("#A8DEFF"));
  Painter p(sheet);
  int i = 0;
  for (art::PetKind k : art::kAllPets) {
    // Three columns, filled row by row: i 4 gives column 1, row 1. The sheet has room for two
    // rows, so a seventh pet would fall off its lower edge.
    p.drawImage(art::petReleaseTexture(k).image(), Rect{float(w * (i % 3)), float(h * (i / 3)), float(w), float(h)});
    ++i;
  }
  sheet.savePng((std::filesystem::temp_directory_path() / "popvale_pet_release_sheet.png").string());
}
