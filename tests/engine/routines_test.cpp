/*
 * Checks when coroutine routines resume and when they are stopped. A routine runs at once up to
 * its first wait when started, and later frames resume it according to what it awaits. The helper
 * coroutines record their progress in a Probe or a counter, and the tests compare it with frame
 * counts at 60 Hz. Routines belong to the component that starts them, so destroying or
 * deactivating its object ends them.
 */
#include <memory>

#include "engine_fixture.h"

using namespace pv;
using pvtest::EngineFixture;

namespace routines_fx {
// An empty component; routines need one as their owner.
struct Host : Component {};

struct Probe {
  std::vector<std::string> steps;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

Routine waitSeconds(Probe* p, float s, Engine* e) {
  p->steps.push_back("begin@" + std::to_string(e->time().frameCount));
  co_await Seconds{s};
  p->steps.push_back("end@" + std::to_string(e->time().frameCount));
}

// The shared pointer is copied into the coroutine's frame, so its use count tells whether that
// frame still exists. The loop never ends by itself; only stopping the routine frees it.
Routine forever(std::shared_ptr<int> /*held by the frame*/, int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

Routine child(Probe* p) {
  p->steps.push_back("child-begin");
  co_await NextFrame{};
  co_await NextFrame{};
  p->steps.push_back("child-end");
}

Routine parent(Probe* p) {
  p->steps.push_back("parent-begin");
  // Awaiting a Routine directly runs it as a nested part of this one, and the parent goes on after
  // the child has finished.
  co_await child(p);
  p->steps.push_back("parent-end");
}

Routine phases(Probe* p) {
  co_await EndOfFrame{};
  p->steps.push_back("end-of-frame");
  co_await NextPhysicsStep{};
  p->steps.push_back("physics");
  co_await NextFrame{};
  p->steps.push_back("frame");
}

Routine starter(Component* c, Probe* p) {
  p->steps.push_back("outer");
  // Unlike in parent, the inner routine is started on its own and awaited by its id.
  RoutineId inner = c->startRoutine(child(p));
  co_await inner;
  p->steps.push_back("outer-after-inner");
}
}  // namespace routines_fx
using namespace routines_fx;

struct RoutineTest : EngineFixture {
  Host* host = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    // The pointer is valid once loadScene returns, because the scene is built in the frame it
    // runs.
    loadScene("r", [this](Scene& s) { host = &s.createObject("Host").addComponent<Host>(); });
  }
};

TEST_F(RoutineTest, SecondsResumeInTheFirstFrameThatReachesTheTargetNeverTheSameFrame) {
  struct Case {
    float seconds;
    uint64_t framesLater;  // at 60 Hz
  } cases[] = {{0.00001f, 1}, {0.0f, 1}, {1.f / 60.f, 1}, {0.02f, 2}, {0.5f, 30}};
  for (auto c : cases) {
    Probe p;
    uint64_t f0 = engine->time().frameCount;
    host->startRoutine(waitSeconds(&p, c.seconds, engine.get()));
    frames(40);
    ASSERT_EQ(p.steps.size(), 2u) << c.seconds;
    EXPECT_EQ(p.steps[1], "end@" + std::to_string(f0 + c.framesLater)) << c.seconds;
  }
}

TEST_F(RoutineTest, RealSecondsIgnoreTimeScale) {
  // Stops game time, so a wait that followed it would never end; 0.1 s of real time is six frames.
  engine->time().timeScale = 0.f;
  Probe p;
  uint64_t f0 = engine->time().frameCount;
  struct R {
    // Its state comes in as parameters, which the coroutine frame copies. Captures of a temporary
    // coroutine lambda would be gone after the first wait.
    static Routine run(Probe* p, Engine* e) {
      co_await RealSeconds{0.1f};
      p->steps.push_back(std::to_string(e->time().frameCount));
    }
  };
  host->startRoutine(R::run(&p, engine.get()));
  frames(10);
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0], std::to_string(f0 + 6));
}

TEST_F(RoutineTest, StoppedWithTheirObjectOnDestroyAndDeactivate) {
  for (bool destroyIt : {true, false}) {
    auto token = std::make_shared<int>(0);
    int ticks = 0;
    SceneObject& o = scene().createObject("Owner");
    auto& c = o.addComponent<Host>();
    c.startRoutine(forever(token, &ticks));
    frames(3);
    // One tick inside startRoutine plus one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    // One reference is the test's own, the other is held by the suspended coroutine.
    EXPECT_EQ(token.use_count(), 2);
    if (destroyIt)
      scene().destroy(&o);
    else
      o.setActive(false);
    frames(3);
    EXPECT_EQ(token.use_count(), 1) << "the routine's frame and its locals are released";
    // One more tick is allowed, since a deferred destroy may let the routine run once before it
    // goes.
    EXPECT_LE(ticks, 5);
  }
}

TEST_F(RoutineTest, ChildRoutinesAndWaitingOnAnotherRoutine) {
  Probe p;
  host->startRoutine(parent(&p));
  frames(3);
  EXPECT_EQ(p.steps, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
  Probe q;
  host->startRoutine(starter(host, &q));
  frames(3);
  EXPECT_EQ(q.steps, (std::vector<std::string>{"outer", "child-begin", "child-end", "outer-after-inner"}));
}

TEST_F(RoutineTest, EndOfFramePhysicsAndFrameWaits) {
  Probe p;
  host->startRoutine(phases(&p));
  EXPECT_TRUE(p.steps.empty());
  frames(1);
  EXPECT_EQ(p.steps, (std::vector<std::string>{"end-of-frame"}));
  // Three frames last 0.05 s, enough for a 0.02 s physics step and the frame wait after it.
  frames(3);
  EXPECT_EQ(p.steps, (std::vector<std::string>{"end-of-frame", "physics", "frame"}));
}

TEST_F(RoutineTest, UntilResumesWhenTheConditionHolds) {
  bool go = false;
  int after = 0;
  struct R {
    static Routine run(bool* go, int* after) {
      co_await Until{[go] { return *go; }};
      ++*after;
    }
  };
  host->startRoutine(R::run(&go, &after));
  frames(5);
  EXPECT_EQ(after, 0);
  go = true;
  frames(1);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObjectAndStopItself) {
  auto token = std::make_shared<int>(0);
  struct R {
    static Routine run(SceneObject* self, std::shared_ptr<int> /*held*/, int* reached) {
      co_await NextFrame{};
      // Destroys the owner of the very coroutine that is running, so its frame has to stay alive
      // until the next wait.
      self->scene().destroyImmediate(self);
      ++*reached;  // the body continues to its next wait, then is stopped
      co_await NextFrame{};
      ++*reached;
    }
  };
  int reached = 0;
  SceneObject& o = scene().createObject("Self");
  o.addComponent<Host>().startRoutine(R::run(&o, token, &reached));
  frames(4);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, StopRoutineAndInactiveObjectsStartNothing) {
  int ticks = 0;
  RoutineId id = host->startRoutine(forever(nullptr, &ticks));
  EXPECT_TRUE(engine->routines().running(id));
  host->stopRoutine(id);
  EXPECT_FALSE(engine->routines().running(id));
  host->object().setActive(false);
  // On an inactive object startRoutine returns an id that tests false.
  EXPECT_FALSE(host->startRoutine(forever(nullptr, &ticks)));
}
