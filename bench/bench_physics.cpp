// Physics through PhysicsWorld against the same work done with bare Box2D calls, at bubble-field
// scale: 770 static circles (radius 0.3) in an 11-column hex grid between two walls.
//
// Each benchmark runs both sides in every iteration and reports, per operation, `engine_ns`,
// `bare_ns` and `ratio` = engine / bare (budget: ratio <= 1.5).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace {

using pv::Vec2;
using Clock = std::chrono::steady_clock;

constexpr float kRadius = 0.3f;
constexpr int kColumns = 11;
constexpr int kRows = 70;  // 770 bubbles
// Rows are a radius times √3 (about 0.52) apart, so bubbles in neighbouring rows, shifted sideways
// by 0.3, touch without overlapping: √(0.3² + 0.52²) = 0.6, two radii.
constexpr float kRowStep = kRadius * 1.7320508f;
constexpr float kFieldBottom = 10.f;
constexpr float kWallX = kColumns * kRadius + kRadius + 0.3f;  // inner faces a little off the field
constexpr int kBubbleLayer = 8, kWallLayer = 9, kBallLayer = 10;
constexpr pv::LayerMask kAimMask = pv::layerBit(kBubbleLayer) | pv::layerBit(kWallLayer);

// Both worlds are filled from this one list, so their bubble geometry is identical and the ratio
// compares equal work.
std::vector<Vec2> bubbleCentres() {
  std::vector<Vec2> out;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      // Even rows run from x = -3.0 to 3.0 in steps of 0.6; odd rows shift right by 0.3 and end at
      // 3.3, so their last bubble's edge is at 3.6, still inside the wall face at 3.9.
      float x = -kColumns * kRadius + kRadius + c * 2.f * kRadius + (r % 2 ? kRadius : 0.f);
      out.push_back({x, kFieldBottom + r * kRowStep});
    }
  return out;
}

struct Wall {
  Vec2 centre, size;
};
// The centres sit half a wall width beyond kWallX, which puts the inner faces at x = ±3.9. A
// height of 60 around y = 25 covers y = -5 to 55, from below the catapult at 0 to above the top
// bubbles, near 46.
const Wall kWalls[] = {{{-kWallX - 0.5f, 25.f}, {1.f, 60.f}}, {{kWallX + 0.5f, 25.f}, {1.f, 60.f}}};

// --- the two worlds

struct EngineSide {
  pv::PhysicsWorld w;
  EngineSide() {
    for (Vec2 p : bubbleCentres()) {
      pv::ColliderDef d;
      d.position = p;
      d.shape = pv::ShapeDef::circle(kRadius);
      d.layer = kBubbleLayer;
      w.createCollider(d);
    }
    for (const Wall& wall : kWalls) {
      pv::ColliderDef d;
      d.position = wall.centre;
      d.shape = pv::ShapeDef::box(wall.size);
      d.layer = kWallLayer;
      w.createCollider(d);
    }
  }
  // Each ball gets a body of its own through d.body, unlike the field's colliders, which leave
  // that member unset.
  void addBalls(const std::vector<Vec2>& at) {
    for (Vec2 p : at) {
      pv::BodyDef bd;
      bd.position = p;
      pv::BodyId b = w.createBody(bd);
      pv::ColliderDef d;
      d.body = b;
      d.shape = pv::ShapeDef::circle(0.15f);
      d.layer = kBallLayer;
      w.createCollider(d);
    }
  }
};

struct BareSide {
  b2World w{b2Vec2(0.f, -9.81f)};
  BareSide() {
    b2BodyDef gd;
    // A default b2BodyDef is static and sits at the origin, so one body can carry the whole field
    // and a shape's local coordinates are also its world coordinates.
    b2Body* ground = w.CreateBody(&gd);
    for (Vec2 p : bubbleCentres()) {
      b2CircleShape c;
      c.m_p.Set(p.x, p.y);
      c.m_radius = kRadius;
      b2FixtureDef fd;
      fd.shape = &c;
      fd.filter.categoryBits = 1u << 0;  // bubbles
      ground->CreateFixture(&fd);
    }
    for (const Wall& wall : kWalls) {
      b2PolygonShape box;
      // SetAsBox takes half extents, hence the halving of the full size kept in Wall.
      box.SetAsBox(wall.size.x * 0.5f, wall.size.y * 0.5f, b2Vec2(wall.centre.x, wall.centre.y), 0.f);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.filter.categoryBits = 1u << 1;  // walls
      ground->CreateFixture(&fd);
    }
  }
  void addBalls(const std::vector<Vec2>& at) {
    for (Vec2 p : at) {
      b2BodyDef bd;
      // Box2D bodies are static unless told otherwise; without this the balls would hang in the
      // air and the step would have nothing to move.
      bd.type = b2_dynamicBody;
      bd.position.Set(p.x, p.y);
      b2Body* b = w.CreateBody(&bd);
      b2CircleShape c;
      c.m_radius = 0.15f;
      b2FixtureDef fd;
      fd.shape = &c;
      fd.density = 1.f;
      fd.friction = 0.2f;
      // This bit is outside kBareAimMask, as kBallLayer is outside kAimMask, so aim rays pass
      // through balls on both sides.
      fd.filter.categoryBits = 1u << 2;
      b->CreateFixture(&fd);
    }
  }
};
constexpr uint16 kBareAimMask = (1u << 0) | (1u << 1);

// --- bare query helpers (what a caller without the engine would write)

struct BareOverlap : b2QueryCallback {
  b2CircleShape circle;
  b2Transform identity;
  uint16 mask = 0xFFFF;
  std::vector<b2Fixture*> found;
  // b2Transform's default constructor leaves its values unset. Identity is right here because the
  // probe's world position goes into circle.m_p instead.
  BareOverlap() { identity.SetIdentity(); }
  bool ReportFixture(b2Fixture* f) override {
    // QueryAABB reports fixtures whose enlarged tree boxes meet the query box, so candidates near
    // a corner may not touch the circle. The cheap category test runs first, then the exact shape
    // test decides.
    if ((f->GetFilterData().categoryBits & mask) &&
        b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      found.push_back(f);
    // True keeps the query going; false would end it at the first candidate.
    return true;
  }
};

struct BareClosest : b2RayCastCallback {
  uint16 mask = 0xFFFF;
  // Null means that nothing was hit, and point and normal then hold no usable values. Use a new
  // object for each cast, or a miss would still show the previous hit.
  b2Fixture* fixture = nullptr;
  b2Vec2 point, normal;
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    // In Box2D, -1 means that the ray ignores this fixture and carries on unchanged.
    if (!(f->GetFilterData().categoryBits & mask)) return -1.f;
    fixture = f;
    point = p;
    normal = n;
    // Returning the fraction clips the ray at this hit, so later reports can only be nearer and
    // the last one stored is the closest.
    return fraction;
  }
};

// Deterministic probe points inside the field and aim angles from the catapult.
std::vector<Vec2> probes() {
  std::vector<Vec2> out;
  uint32_t s = 12345;
  auto next = [&] {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
    return float(s >> 8) / float(1u << 24);
  };
  for (int i = 0; i < 64; ++i)
    out.push_back({(next() - 0.5f) * 2.f * kColumns * kRadius, kFieldBottom + next() * kRows * kRowStep});
  return out;
}

std::vector<Vec2> aimDirections() {
  std::vector<Vec2> out;
  for (int i = 0; i < 32; ++i) {
    float a = (25.f + 130.f * float(i) / 31.f) * pv::kDeg2Rad;  // 25°..155° from the +x axis
    out.push_back({std::cos(a), std::sin(a)});
  }
  return out;
}

constexpr Vec2 kCatapult{0.f, 0.f};
constexpr float kAimReach = 60.f;

// Up to three rays: a wall hit reflects the line, a bubble hit ends it.
int aimLineEngine(const pv::PhysicsWorld& w, Vec2 dir) {
  Vec2 from = kCatapult;
  int casts = 0;
  for (int k = 0; k < 3; ++k) {
    auto hit = w.raycast(from, dir, kAimReach, kAimMask);
    ++casts;
    if (!hit || w.layer(hit->collider) != kWallLayer) break;
    // The next ray starts slightly off the wall, along its normal; starting on the surface could
    // hit the same wall again.
    from = hit->point + hit->normal * 0.001f;
    dir = Vec2::reflect(dir, hit->normal);
  }
  return casts;
}

int aimLineBare(b2World& w, Vec2 dir) {
  b2Vec2 from(kCatapult.x, kCatapult.y);
  b2Vec2 d(dir.x, dir.y);
  int casts = 0;
  for (int k = 0; k < 3; ++k) {
    BareClosest cb;
    cb.mask = kBareAimMask;
    w.RayCast(&cb, from, from + kAimReach * d);
    ++casts;
    if (!cb.fixture || cb.fixture->GetFilterData().categoryBits != (1u << 1)) break;
    from = cb.point + 0.001f * cb.normal;
    // This mirrors d about the wall: (0.91, 0.42) with normal (-1, 0) becomes (-0.91, 0.42). The
    // length stays 1, which the cast above relies on to reach exactly kAimReach.
    d = d - 2.f * b2Dot(d, cb.normal) * cb.normal;
  }
  return casts;
}

double ns(Clock::duration d) { return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()); }

// Both times are totals over the same ops, so ops cancels out of the ratio. Call it after the
// timing loop, when ops and bare are above zero.
void report(benchmark::State& st, double engine, double bare, double ops) {
  st.counters["engine_ns"] = engine / ops;
  st.counters["bare_ns"] = bare / ops;
  st.counters["ratio"] = engine / bare;
  st.counters["budget"] = 1.5;
}

// --- benchmarks

void BM_Physics_OverlapCircle(benchmark::State& st) {
  // The library may call this function several times while it settles on an iteration count.
  // Queries leave the worlds unchanged, so they are built once and kept.
  static EngineSide eng;
  static BareSide bare;
  const auto pts = probes();
  std::vector<pv::ColliderId> out;
  BareOverlap cb;
  cb.mask = 1u << 0;
  double te = 0, tb = 0, ops = 0;
  // The time the library itself prints covers both sides together; only the counters tell them
  // apart.
  for (auto _ : st) {
    auto t0 = Clock::now();
    for (Vec2 p : pts) {
      eng.w.overlapCircle(p, 0.35f, pv::layerBit(kBubbleLayer), out);
      benchmark::DoNotOptimize(out.data());
    }
    auto t1 = Clock::now();
    for (Vec2 p : pts) {
      // Clearing keeps the vector's capacity, so the bare side does not allocate afresh for each
      // probe. Without it, hits from earlier probes would pile up.
      cb.found.clear();
      cb.circle.m_p.Set(p.x, p.y);
      cb.circle.m_radius = 0.35f;
      b2AABB box;
      box.lowerBound.Set(p.x - 0.35f, p.y - 0.35f);
      box.upperBound.Set(p.x + 0.35f, p.y + 0.35f);
      bare.w.QueryAABB(&cb, box);
      benchmark::DoNotOptimize(cb.found.data());
    }
    auto t2 = Clock::now();
    te += ns(t1 - t0);
    tb += ns(t2 - t1);
    ops += double(pts.size());
  }
  report(st, te, tb, ops);
}
BENCHMARK(BM_Physics_OverlapCircle);

// The convenient form that returns a fresh vector, as most gameplay code will call it.
void BM_Physics_OverlapCircleReturningVector(benchmark::State& st) {
  static EngineSide eng;
  static BareSide bare;
  const auto pts = probes();
  BareOverlap cb;
  cb.mask = 1u << 0;
  double te = 0, tb = 0, ops = 0;
  for (auto _ : st) {
    auto t0 = Clock::now();
    for (Vec2 p : pts) {
      auto r = eng.w.overlapCircle(p, 0.35f, pv::layerBit(kBubbleLayer));
      benchmark::DoNotOptimize(r.data());
    }
    auto t1 = Clock::now();
    for (Vec2 p : pts) {
      std::vector<b2Fixture*> found;
      // Swapping in an empty vector drops the old capacity, so the bare side also pays for a new
      // allocation whenever it finds something. The previous result is freed at the end of this
      // pass.
      cb.found.swap(found);
      cb.circle.m_p.Set(p.x, p.y);
      cb.circle.m_radius = 0.35f;
      b2AABB box;
      box.lowerBound.Set(p.x - 0.35f, p.y - 0.35f);
      box.upperBound.Set(p.x + 0.35f, p.y + 0.35f);
      bare.w.QueryAABB(&cb, box);
      benchmark::DoNotOptimize(cb.found.data());
    }
    auto t2 = Clock::now();
    te += ns(t1 - t0);
    tb += ns(t2 - t1);
    ops += double(pts.size());
  }
  report(st, te, tb, ops);
}
BENCHMARK(BM_Physics_OverlapCircleReturningVector);

void BM_Physics_AimLine(benchmark::State& st) {
  static EngineSide eng;
  static BareSide bare;
  const auto dirs = aimDirections();
  double te = 0, tb = 0, ops = 0;
  int castsE = 0, castsB = 0;
  for (auto _ : st) {
    auto t0 = Clock::now();
    for (Vec2 d : dirs) castsE += aimLineEngine(eng.w, d);
    auto t1 = Clock::now();
    for (Vec2 d : dirs) castsB += aimLineBare(bare.w, d);
    auto t2 = Clock::now();
    te += ns(t1 - t0);
    tb += ns(t2 - t1);
    ops += double(dirs.size());
  }
  report(st, te, tb, ops);  // per aim line (up to 3 rays)
  st.counters["rays_per_line"] = double(castsE) / ops;
  // Equal cast totals are a check that both sides traced the same paths; otherwise the ratio would
  // compare different amounts of work.
  if (castsE != castsB) st.SkipWithError("engine and bare aim lines disagree");
}
BENCHMARK(BM_Physics_AimLine);

// 200 dynamic circles dropped onto the field; both worlds start from the same state and are rebuilt
// every kStepsPerRun steps so that the measured steps stay comparable (falling, landing, piling).
void BM_Physics_Step200(benchmark::State& st) {
  constexpr int kStepsPerRun = 150;
  std::vector<Vec2> balls;
  const float top = kFieldBottom + kRows * kRowStep + 1.f;
  // Fifteen balls per row, 0.4 apart with a diameter of 0.3, start without overlapping. The 200
  // balls fill 14 rows, the last one partly, from x = -2.8 to 2.8.
  for (int i = 0; i < 200; ++i) balls.push_back({-2.8f + 0.4f * float(i % 15), top + 0.4f * float(i / 15)});
  std::unique_ptr<EngineSide> eng;
  std::unique_ptr<BareSide> bare;
  // Starting at the limit makes the first pass build both worlds; the pointers are null until
  // then.
  int stepInRun = kStepsPerRun;
  double te = 0, tb = 0, ops = 0;
  for (auto _ : st) {
    if (stepInRun == kStepsPerRun) {
      // Pausing keeps the rebuild out of the library's own time; te and tb come from separate
      // clock reads and would not include it anyway.
      st.PauseTiming();
      eng = std::make_unique<EngineSide>();
      eng->addBalls(balls);
      bare = std::make_unique<BareSide>();
      bare->addBalls(balls);
      stepInRun = 0;
      st.ResumeTiming();
    }
    auto t0 = Clock::now();
    eng->w.step(0.02f);
    benchmark::DoNotOptimize(eng->w.contacts().data());
    auto t1 = Clock::now();
    bare->w.Step(0.02f, 8, 3);
    auto t2 = Clock::now();
    te += ns(t1 - t0);
    tb += ns(t2 - t1);
    ops += 1;
    ++stepInRun;
  }
  report(st, te, tb, ops);
  st.counters["contacts"] = double(eng->w.contacts().size());
}
BENCHMARK(BM_Physics_Step200)->Unit(benchmark::kMicrosecond);

void BM_Physics_BuildField(benchmark::State& st) {
  double te = 0, tb = 0, ops = 0;
  for (auto _ : st) {
    auto t0 = Clock::now();
    { EngineSide e; benchmark::DoNotOptimize(&e); }
    // The inner braces destroy the world before this clock read, so tearing it down is part of the
    // measured time.
    auto t1 = Clock::now();
    { BareSide b; benchmark::DoNotOptimize(&b); }
    auto t2 = Clock::now();
    te += ns(t1 - t0);
    tb += ns(t2 - t1);
    ops += 1;
  }
  report(st, te, tb, ops);  // build and tear down 770 bubbles and 2 walls
}
BENCHMARK(BM_Physics_BuildField)->Unit(benchmark::kMicrosecond);

}  // namespace
