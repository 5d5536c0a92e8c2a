/*
 * Pins down the life cycle of scene objects: when hooks run, when destroyed objects really go, and
 * how scene loads, searches, transforms and pauses behave. Most tests attach a Recorder that
 * writes "name:hook" into the fixture's log, then compare that log with the expected order. Since
 * loadScene already runs one frame, tests clear the log before the part they measure. Frame counts
 * rely on the virtual clock advancing 1/60 s per frame.
 */
#include <algorithm>

#include "engine_fixture.h"

using namespace pv;
using pvtest::EngineFixture;
using pvtest::Recorder;

namespace {
// Keeps the entries that start with the prefix, in log order. It lets a test check one object's
// hooks without fixing how they interleave with another object's.
std::vector<std::string> only(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& s : log)
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}
}  // namespace

TEST_F(EngineFixture, SceneLoadWakesEveryObjectBeforeAnyStart) {
  loadScene("a", [&](Scene& s) {
    s.createObject("A").addComponent<Recorder>(&log, "A");
    s.createObject("B").addComponent<Recorder>(&log, "B");
  });
  // Frame 1 loaded, woke and started; the first frame hooks ran too.
  std::vector<std::string> want{"A:wake", "A:enable", "B:wake", "B:enable", "A:start", "B:start", "A:frame", "B:frame",
                                "A:late", "B:late"};
  // Wake and enable come as a pair per object, while start, frame and late each go through all
  // objects before the next hook begins. Objects are taken in creation order.
  EXPECT_EQ(log, want);
}

TEST_F(EngineFixture, FrameOrderRunsPhysicsStepsBeforeFrameHooks) {
  loadScene("a", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(&log, "A"); });
  log.clear();
  // 60 Hz frames against 50 Hz steps: over 6 frames (0.1 s) exactly 5 steps.
  frames(6);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:step"), 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:frame"), 6);
  // Within a frame with a step: step, frame, late.
  auto it = std::find(log.begin(), log.end(), "A:step");
  // The iterator is dereferenced and advanced below, so a missing step must end the test here.
  ASSERT_NE(it, log.end());
  EXPECT_EQ(*(it + 1), "A:frame");
  EXPECT_EQ(*(it + 2), "A:late");
}

TEST_F(EngineFixture, HandlesTestFalseAtOnceAndMemoryGoesAtTheDestructionPoint) {
  ObjectHandle h, child;
  loadScene("a", [&](Scene& s) {
    auto& o = s.createObject("A");
    o.addComponent<Recorder>(&log, "A");
    auto& c = s.createObject("C", &o);
    c.addComponent<Recorder>(&log, "C");
    h = o.handle();
    child = c.handle();
  });
  log.clear();
  // Fetched before the destroy, because the handle tests false from then on and the raw pointer is
  // needed to look at the memory.
  SceneObject* raw = h.get();
  scene().destroy(raw);
  EXPECT_FALSE(h);
  EXPECT_FALSE(child);
  EXPECT_EQ(scene().find("A"), nullptr);
  EXPECT_TRUE(log.empty()) << "hooks run at the destruction point";
  EXPECT_EQ(raw->name(), "A") << "memory stays valid until the destruction point";
  frames(1);
  // Only A was passed to destroy; its child goes with it and gets the same two hooks. The order
  // between parent and child is left open here.
  EXPECT_EQ(only(log, "C:"), (std::vector<std::string>{"C:disable", "C:destroy"}));
  EXPECT_EQ(only(log, "A:"), (std::vector<std::string>{"A:disable", "A:destroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(EngineFixture, DestroyImmediateRunsHooksInsideTheCall) {
  loadScene("a", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(&log, "A"); });
  log.clear();
  SceneObject* a = scene().find("A");
  ObjectHandle h = a->handle();
  scene().destroyImmediate(a);
  EXPECT_FALSE(h);
  EXPECT_EQ(log, (std::vector<std::string>{"A:disable", "A:destroy"}));
  // These frames pass the regular destruction point, where a second round of hooks would show up
  // in the log.
  frames(2);
  EXPECT_EQ(log.size(), 2u) << "hooks never run twice";
}

TEST_F(EngineFixture, DelayedDestroyWaitsForGameTime) {
  loadScene("a", [&](Scene& s) { s.createObject("A"); });
  ObjectHandle h = scene().find("A")->handle();
  // 0.1 s is six frames. After five (0.083 s) the object must live, after seven (0.117 s) it must
  // be gone; the sixth is not checked because rounding could decide it either way.
  scene().destroy(h.get(), 0.1f);
  frames(5);
  EXPECT_TRUE(h);
  frames(2);
  EXPECT_FALSE(h);
}

TEST_F(EngineFixture, InstantiateWakesInsideTheCallAndStartsBeforeTheFirstFrame) {
  loadScene("a", [&](Scene&) {});
  // The builder only assembles the tree. Hooks run once it is complete, root before child, yet
  // still inside instantiate.
  ObjectTemplate t{"Bubble", [&](SceneObject& root) {
                     root.addComponent<Recorder>(&log, "R");
                     auto& kid = root.scene().createObject("Kid", &root);
                     kid.addComponent<Recorder>(&log, "K");
                   }};
  SceneObject& o = scene().instantiate(t, {1, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"R:wake", "R:enable", "K:wake", "K:enable"}));
  EXPECT_EQ(o.position(), Vec2(1, 2));
  // The child has no offset of its own, so it ends up at the position given to the root.
  EXPECT_EQ(o.findChild("Kid")->position(), Vec2(1, 2));
  log.clear();
  frames(1);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "R:start");
  EXPECT_EQ(log[1], "K:start");
}

TEST_F(EngineFixture, InactiveObjectWakesOnFirstActivationAndDeactivationDisables) {
  loadScene("a", [&](Scene& s) {
    auto& o = s.createObject("Popup");
    o.addComponent<Recorder>(&log, "P");
    // Switched off while the scene is still being built, before wake would run, so the component
    // has received no hook at all after the load.
    o.setActive(false);
  });
  EXPECT_TRUE(log.empty());
  // findAny also sees inactive objects, which makes it the way to reach something that has yet to
  // be activated.
  SceneObject* p = scene().findAny("Popup");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(scene().find("Popup"), nullptr) << "find sees active objects only";
  p->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"P:wake", "P:enable"}));
  frames(1);
  // Activation ran wake and enable inside the call; start waits for the next frame and lands as
  // the third entry.
  EXPECT_EQ(log[2], "P:start");
  log.clear();
  p->setActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"P:disable"}));
  frames(1);
  EXPECT_EQ(log.size(), 1u) << "no frame hooks while inactive";
  p->setActive(true);
  EXPECT_EQ(log.back(), "P:enable") << "wake never runs twice";
}

TEST_F(EngineFixture, SurvivorsOutliveSceneLoadsAndLoadsWaitForTheNextFrame) {
  std::vector<std::string> loaded;
  // Registered before the first load so that both loads are reported.
  engine->onSceneLoaded([&](Scene& s) { loaded.push_back(s.name()); });
  engine->registerScene("second", 3, [&](Scene& s) { s.createObject("B").addComponent<Recorder>(&log, "B"); });
  loadScene("first", [&](Scene& s) {
    auto& bank = s.createObject("SoundBank");
    bank.addComponent<Recorder>(&log, "S");
    // Takes the object out of the scene's fate: the next load destroys "Local" but leaves this one
    // running.
    s.dontDestroyOnLoad(&bank);
    s.createObject("Local").addComponent<Recorder>(&log, "L");
  });
  ObjectHandle bank = scene().find("SoundBank")->handle();
  // Loads by the index given at registration, here 3 for "second".
  ASSERT_TRUE(engine->loadScene(3));
  EXPECT_EQ(scene().name(), "first") << "the load waits for the next frame";
  log.clear();
  frames(1);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_EQ(loaded, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(bank);
  EXPECT_EQ(scene().find("SoundBank"), bank.get());
  EXPECT_EQ(scene().find("Local"), nullptr);
  EXPECT_EQ(only(log, "L:"), (std::vector<std::string>{"L:disable", "L:destroy"}));
  // A survivor is carried over without being woken again, and it still gets exactly one frame hook
  // in the frame that switches scenes.
  EXPECT_TRUE(only(log, "S:wake").empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "S:frame"), 1);
  EXPECT_FALSE(engine->loadScene("nowhere"));
}

TEST_F(EngineFixture, SearchesFollowCreationOrder) {
  loadScene("a", [&](Scene& s) {
    // Odd numbers become Ball and even ones Mesh, so B1 and B3 are the balls and B0 is the first
    // mesh.
    for (int i = 0; i < 5; ++i) s.createObject("B" + std::to_string(i)).setTag(i % 2 ? "Ball" : "Mesh");
    auto& canvas = s.createObject("Canvas");
    // The inner call creates Popups under Canvas and the outer one puts Menu under it, giving the
    // path Canvas/Popups/Menu.
    s.createObject("Menu", &s.createObject("Popups", &canvas));
  });
  auto balls = scene().findAllWithTag("Ball");
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_EQ(balls[0]->name(), "B1");
  EXPECT_EQ(balls[1]->name(), "B3");
  EXPECT_EQ(scene().findWithTag("Mesh")->name(), "B0");
  ASSERT_NE(scene().find("Canvas/Popups/Menu"), nullptr);
  // Each part of a path must match; a wrong middle part is not skipped.
  EXPECT_EQ(scene().find("Canvas/Nope/Menu"), nullptr);
}

TEST_F(EngineFixture, TransformHierarchyComposesAndReparentKeepsWorld) {
  loadScene("a", [&](Scene& s) {
    auto& p = s.createObject("P");
    p.setLocalPosition({10, 0});
    p.setLocalRotation(90);
    p.setLocalScale({2, 2});
    auto& c = s.createObject("C", &p);
    // The child's offset is scaled, rotated, then moved by its parent: (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2).
    c.setLocalPosition({1, 0});
  });
  SceneObject* c = scene().find("C");
  EXPECT_NEAR(c->position().x, 10, 1e-4);
  EXPECT_NEAR(c->position().y, 2, 1e-4);
  EXPECT_NEAR(c->rotation(), 90, 1e-3);
  uint64_t v = c->transformVersion();
  scene().find("P")->translate({0, 5});
  // The child itself was not touched; moving its parent must still raise its version, or anything
  // comparing versions would miss the move.
  EXPECT_GT(c->transformVersion(), v);
  EXPECT_NEAR(c->position().y, 7, 1e-4);
  c->setParent(nullptr);
  EXPECT_NEAR(c->position().y, 7, 1e-4);
  // Detached, the child has to carry the scale it used to inherit, so its local scale goes from 1
  // to 2.
  EXPECT_NEAR(c->localScale().x, 2, 1e-4);
}

TEST_F(EngineFixture, AppNotificationsReachActiveComponents) {
  loadScene("a", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(&log, "A"); });
  log.clear();
  engine->setPaused(true);
  engine->setPaused(false);
  engine->notifyQuit();
  EXPECT_EQ(log, (std::vector<std::string>{"A:pause", "A:resume", "A:quit"}));
  EXPECT_TRUE(engine->quitRequested());
}

namespace {
// Leaves a log entry if its wait ever ends, which would break the exact log comparison made during
// the pause.
Routine pausedProbe(std::vector<std::string>* log, Engine* e) {
  co_await Seconds{0.5f};
  log->push_back("waited@" + std::to_string(e->time().frameCount));
}
}  // namespace

TEST_F(EngineFixture, WhilePausedNoGameFrameRunsButTheDateMovesOn) {
  loadScene("a", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(&log, "A"); });
  engine->registerScene("b", -1, [&](Scene& s) { s.createObject("B").addComponent<Recorder>(&log, "B"); });
  frames(3);
  scene().find("A")->getComponent<Recorder>()->startRoutine(pausedProbe(&log, engine.get()));
  // A copy, so the counters can be compared with their values before the pause.
  const Time before = engine->time();
  const double date = engine->deviceClock().now();
  log.clear();

  engine->setPaused(true);
  // Requested during the pause on purpose: it must stay pending and take effect in the first frame
  // after the resume.
  engine->loadScene("b");
  frames(120);  // two seconds in the background; the routine's half second would have passed
  EXPECT_EQ(log, (std::vector<std::string>{"A:pause"})) << "no hook, routine or scene load ran";
  EXPECT_EQ(engine->time().frameCount, before.frameCount);
  EXPECT_EQ(engine->time().time, before.time);
  EXPECT_EQ(engine->time().realTime, before.realTime);
  EXPECT_EQ(engine->time().fixedTime, before.fixedTime);
  // Paused frames are counted apart: 120 of them at 1/60 s make the 2 s of paused time.
  EXPECT_EQ(engine->time().pausedFrames - before.pausedFrames, 120u);
  EXPECT_NEAR(engine->time().pausedTime - before.pausedTime, 2.0, 1e-9);
  EXPECT_NEAR(engine->deviceClock().now() - date, 2.0, 1e-6) << "the date goes on while paused";
  EXPECT_EQ(scene().name(), "a");

  engine->setPaused(false);
  log.clear();
  frames(1);
  EXPECT_EQ(engine->time().deltaTime, 0.f) << "the pause is not a long first frame";
  EXPECT_EQ(scene().name(), "b") << "the load waited for the resume";
}
