// The riddle scene's physics step against a bare Box2D world holding the same bodies.
//
// Engine side: the real "riddle" scene (the shipped riddle 1) in a headless engine;
// both pins are taken out, and the engine's physics phase (transform sync, Box2D step, body sync,
// contact delivery to the riddle components) runs for the first 120 fixed steps, while the lava and
// the treasure pour through the funnel. Bare side: a b2World built from the same scene's colliders
// (static walls, dynamic lava and treasure circles, the hero's sensor) with a contact listener that
// records begins, stepped as often with the same settings. Reports `engine_ns`, `bare_ns` per step
// and `ratio` (budget 1.5).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/components/rigidbody.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/event_system.h"
#include "riddles/pin.h"
#include "scenes/riddle_scene.h"
#include "scenes/scenes.h"

namespace {

using RiddleClock = std::chrono::steady_clock;
constexpr int kRiddleSteps = 120;
constexpr float kRiddleDt = 0.02f;

std::unique_ptr<pv::Engine> riddleEngine() {
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  cfg.seed = 3;
  cfg.assetsDir = POPVALE_SOURCE_ASSETS;
  auto e = std::make_unique<pv::Engine>(cfg);
  pv::installPhysics(*e);
  pv::installUI(*e);
  popvale::nameGameLayers(e->physicsLayers());
  e->registerScene("riddle", popvale::kSceneRiddle, popvale::buildRiddleScene);
  e->prefs().setInt("success", 0);
  e->loadScene("riddle");
  e->frame();
  for (auto* pin : e->activeScene()->findObjectsOfType<pv::riddles::Pin>()) e->activeScene()->destroyImmediate(&pin->object());
  e->frame();
  return e;
}

struct RiddleBareContacts : b2ContactListener {
  int begins = 0;
  void BeginContact(b2Contact*) override { ++begins; }
};

struct RiddleBareWorld {
  b2World w{b2Vec2(0.f, -9.81f)};
  RiddleBareContacts contacts;
  explicit RiddleBareWorld(pv::Scene& s) {
    w.SetContactListener(&contacts);
    for (pv::SceneObject* o : s.objects()) {
      for (auto* c : o->getComponents<pv::Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        pv::Rigidbody2D* rb = c->attachedRigidbody();
        b2BodyDef bd;
        bd.type = rb ? (rb->bodyType == pv::BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody) : b2_staticBody;
        bd.position.Set(o->position().x, o->position().y);
        bd.angle = o->rotation() * pv::kDeg2Rad;
        bd.fixedRotation = rb && rb->freezeRotation;
        b2Body* body = w.CreateBody(&bd);
        b2FixtureDef fd;
        fd.density = c->density;
        fd.friction = c->friction;
        fd.isSensor = c->isTrigger;
        b2CircleShape circle;
        b2PolygonShape box;
        if (auto* cc = dynamic_cast<pv::CircleCollider2D*>(c)) {
          circle.m_radius = cc->radius;
          fd.shape = &circle;
        } else if (auto* bc = dynamic_cast<pv::BoxCollider2D*>(c)) {
          box.SetAsBox(bc->size.x / 2.f, bc->size.y / 2.f);
          fd.shape = &box;
        } else {
          continue;
        }
        body->CreateFixture(&fd);
      }
    }
  }
};

void BM_Riddle_PhysicsStep(benchmark::State& st) {
  double te = 0, tb = 0, steps = 0;
  for (auto _ : st) {
    st.PauseTiming();
    auto e = riddleEngine();
    pv::Scene& s = *e->activeScene();
    RiddleBareWorld bare(s);
    auto& step = e->phases().physicsStep;
    st.ResumeTiming();
    auto t0 = RiddleClock::now();
    for (int i = 0; i < kRiddleSteps; ++i) step(s, kRiddleDt);
    auto t1 = RiddleClock::now();
    for (int i = 0; i < kRiddleSteps; ++i) bare.w.Step(kRiddleDt, 8, 3);
    auto t2 = RiddleClock::now();
    benchmark::DoNotOptimize(bare.contacts.begins);
    te += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
    tb += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count());
    steps += kRiddleSteps;
    st.PauseTiming();
    e.reset();
    st.ResumeTiming();
  }
  st.counters["engine_ns"] = te / steps;
  st.counters["bare_ns"] = tb / steps;
  st.counters["ratio"] = te / tb;
  st.counters["budget"] = 1.5;
}
BENCHMARK(BM_Riddle_PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
