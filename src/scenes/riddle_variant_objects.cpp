/*
 * Builds one riddle variant under a single root object: the root's components take the rules and
 * result windows, then come walls, hero, lava, treasure and pins from the layout. Work that
 * happens later, such as painting sized pictures, spawning treasure and answering clicks, is
 * stored as callbacks that carry their own copies of what they need, because the layouts are gone
 * once the scene is built. The hero's animator drives a child called "Body" by name, while the
 * hero object itself holds the trigger and the logic.
 */
#include "scenes/riddle_variant_objects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/components/collider.h"
#include "engine/components/rigidbody.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_clickable.h"
#include "riddles/lava_manager.h"
#include "riddles/object_spawner.h"
#include "riddles/pin.h"
#include "riddles/riddle_hero.h"
#include "riddles/riddle_layout.h"
#include "riddles/riddle_plan.h"
#include "riddles/riddle_result_windows.h"
#include "riddles/riddle_variant_level.h"
#include "riddles/treasure_piece.h"
#include "scenes/riddle_look.h"

namespace popvale {
using namespace pv;
using namespace pv::riddles;

namespace {

// The collider's radius. The picture is drawn 2.3 radii wide, 0.644 against a collider of 0.56, so
// touching pieces overlap slightly to the eye.
constexpr float kTreasureRadius = 0.28f;
// The hero's trigger: the body from the feet up (world units).
constexpr Vec2 kHeroTrigger{1.3f, 1.8f};
constexpr float kHeroSprite = 2.4f;

SpriteRenderer& variantSprite(SceneObject& o, const Texture& t, Vec2 size, int order) {
  auto& sr = o.addComponent<SpriteRenderer>();
  sr.sprite = t;
  sr.size = size;
  sr.sortingOrder = order;
  return sr;
}

// The scene holds all twelve variants and keeps one when they wake. Walls and pins have pictures
// painted to their size, so those are painted when the kept variant starts, never for the rest.
class VariantPictureOnStart : public Component {
 public:
  // Returns a reference, so the texture has to live on elsewhere, as those from riddlelook do.
  std::function<const Texture&()> paint;

 protected:
  void onStart() override {
    // Replaces just the texture. The size, order and flip set while building stay as they are.
    if (auto* sr = object().getComponent<SpriteRenderer>(); sr && paint) sr->sprite = paint();
    // Its one job is done. Keep this as the last statement, so nothing touches the component after
    // its removal.
    object().removeComponent(this);
  }
};

// Starts with an empty texture and leaves the painting to VariantPictureOnStart.
SpriteRenderer& variantSizedSprite(SceneObject& o, std::function<const Texture&()> paint, Vec2 size, int order) {
  SpriteRenderer& sr = variantSprite(o, Texture(), size, order);
  o.addComponent<VariantPictureOnStart>().paint = std::move(paint);
  return sr;
}

void variantWalls(Scene& s, SceneObject& root, const RiddleLayout& l) {
  SceneObject& walls = s.createObject("Walls", &root);
  for (const WallLayout& w : l.walls) {
    SceneObject& o = s.createObject(w.name, &walls);
    o.setLocalPosition(w.pos);
    o.setLocalRotation(w.angle);
    o.addComponent<BoxCollider2D>().size = w.size;
    // A copy for the callback, which runs after the layout may be gone; capturing w by reference
    // would dangle.
    const Vec2 size = w.size;
    variantSizedSprite(o, [size]() -> const Texture& { return riddlelook::rock(size); }, size, kRiddleOrderWall);
  }
}

void variantPins(Scene& s, SceneObject& root, const RiddleLayout& l) {
  for (const PinLayout& p : l.pins) {
    SceneObject& o = s.createObject(p.name, &root);
    o.setLocalPosition(p.pos);
    o.setLocalRotation(p.angle);
    // Kinematic, so gravity and the pieces resting on the pin do not move it.
    o.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    auto& box = o.addComponent<BoxCollider2D>();
    box.size = p.size;
    box.friction = 0.1f;
    // The picture's grip is taller than the peg; the collider is the peg.
    const Vec2 size = p.size;
    auto& sr = variantSizedSprite(o, [size]() -> const Texture& { return riddlelook::pin(size.x, size.y); },
                                  {size.x, riddlelook::pinPictureHeight(size.y)}, kRiddleOrderPin);
    // The picture is painted with its grip on the left, so a right-handed pin is mirrored. The
    // collider is the plain peg and needs no change.
    sr.flipX = !p.handleLeft;
    auto& pin = o.addComponent<Pin>();
    pin.vector2Translation = p.direction;
    pin.moveSpeed = p.speed;
    pin.minXPosition = p.minX;
    pin.maxXPosition = p.maxX;
    pin.minYPosition = p.minY;
    pin.maxYPosition = p.maxY;
    pin.timeToDestroyObject = p.timeToDestroy;
    auto& click = o.addComponent<WorldClickable>();
    click.priority = 1;
    // The click may arrive after the pin has been destroyed, so the callback holds a Ref and
    // checks it and does not keep a raw pointer.
    Ref<Pin> self(&pin);
    click.onClick.push_back([self] {
      if (Pin* pp = self.get()) pp->onPointerClick();
    });
  }
}

void variantLava(Scene& s, SceneObject& root, const RiddleLayout& l) {
  // One parent for every pool: the lava manager takes its direct children as the lava pieces.
  SceneObject& lava = s.createObject("Lava", &root);
  lava.addComponent<LavaManager>();
  int index = 0;
  for (const riddles::LavaPool& pool : l.lava) {
    // The pieces are spaced 2% wider than their diameter, so they start without overlapping and
    // are not pushed apart by the physics. The radius must be above zero, as the next line divides
    // by d.
    const float r = pool.radius, d = 2.f * r * 1.02f;
    // For a box 2 wide and r = 0.2, d is 0.408 and 4 columns fit. A box narrower than one piece
    // still gets one column.
    const int cols = std::max(1, int(std::floor(pool.box.size.x / d)));
    // Centres the columns in the box and rests the lowest row on its floor, one radius up. With 4
    // columns of 0.408, x0 is 0.612 left of the centre.
    const float x0 = pool.box.pos.x - (cols - 1) * d / 2.f, y0 = pool.box.pos.y - pool.box.size.y / 2.f + r;
    // Rows fill from the bottom until count is reached; the box's height sets no limit. index runs
    // on from pool to pool, so the blob shapes keep varying.
    for (int i = 0; i < pool.count; ++i, ++index) {
      const int row = i / cols, col = i % cols;
      // Every other row sits half a piece over, so the pool settles as a heap rather than a stack.
      const float shift = (row % 2) ? d * 0.25f : -d * 0.25f;
      SceneObject& piece = s.createObject("LavaPiece", &lava);
      piece.setTag(kEnemyTag);
      piece.setLocalPosition({x0 + col * d + shift, y0 + row * d});
      auto& rb = piece.addComponent<Rigidbody2D>();
      // The pieces slide without turning, which keeps the painted blobs and their glows upright.
      rb.freezeRotation = true;
      auto& c = piece.addComponent<CircleCollider2D>();
      c.radius = r;
      c.friction = 0.02f;
      c.density = 1.f;
      // Drawn 20% wider than the collider, which hides the gaps between neighbours.
      variantSprite(piece, riddlelook::lava(index), {2.4f * r, 2.4f * r}, kRiddleOrderLava);
      // The glows overlap, so the pool shines as one body.
      SceneObject& glow = s.createObject("Glow", &piece);
      // One order below the lava, so a glow does not wash over the neighbouring pieces.
      variantSprite(glow, riddlelook::lavaGlow(), {5.f * r, 5.f * r}, kRiddleOrderLava - 1);
    }
  }
}

ObjectTemplate variantTreasureTemplate(const std::string& kind) {
  ObjectTemplate t;
  t.name = "Treasure_" + kind;
  // The spawner calls this later for the objects it makes, so kind is captured by value.
  t.build = [kind](SceneObject& o) {
    o.addComponent<Rigidbody2D>();
    auto& c = o.addComponent<CircleCollider2D>();
    c.radius = kTreasureRadius;
    c.friction = 0.3f;
    c.density = 1.5f;
    variantSprite(o, riddlelook::treasure(kind), {2.3f * kTreasureRadius, 2.3f * kTreasureRadius}, kRiddleOrderTreasure);
    o.addComponent<TreasurePiece>();
  };
  return t;
}

void variantTreasure(Scene& s, SceneObject& root, const RiddleLayout& l) {
  SceneObject& treasure = s.createObject("Treasure", &root);
  treasure.setLocalPosition(l.treasureBox.pos);
  const Vec2 half = l.treasureBox.size * 0.5f;
  // Pulls the spawn area in by one radius so that pieces appear fully inside the box. A box of 2 ×
  // 1 gives insets of 0.72 and 0.22; one narrower than a piece gives 0, so the pieces spawn on its
  // centre line.
  const Vec2 inset{std::max(0.f, half.x - kTreasureRadius), std::max(0.f, half.y - kTreasureRadius)};
  auto marker = [&](const char* name, Vec2 at) {
    SceneObject& m = s.createObject(name, &treasure);
    // Relative to the treasure object, which already stands at the box's centre.
    m.setLocalPosition(at);
    return m.handle();
  };
  auto& spawner = treasure.addComponent<ObjectSpawner>();
  spawner.spawnLeftBoundPosition = marker("SpawnLeft", {-inset.x, 0});
  spawner.spawnRightBoundPosition = marker("SpawnRight", {inset.x, 0});
  spawner.spawnTopBoundPosition = marker("SpawnTop", {0, inset.y});
  spawner.spawnBottomBoundPosition = marker("SpawnBottom", {0, -inset.y});
  spawner.parentCollectObjects = treasure.handle();
  for (const std::string& kind : l.treasureTemplates) spawner.prefabs.push_back(variantTreasureTemplate(kind));
  spawner.amountObjects = l.treasureAmount;
}

// Texture index track values: riddlelook::HeroMood as a float, held until the next key.
TrackSetter heroFace() {
  // Rounds the track's float back to a mood and clamps it to the enum's range of 0 to 4. A new
  // mood at the end of HeroMood needs a higher limit here.
  return [](SceneObject& target, float v) {
    if (auto* sr = target.getComponent<SpriteRenderer>())
      sr->sprite = riddlelook::hero(riddlelook::HeroMood(std::clamp(int(std::lround(v)), 0, 4)));
  };
}

void variantHeroAnimator(Animator& a) {
  using riddlelook::HeroMood;
  // The body's height that puts the painted feet 0.05 below the trigger's bottom edge. The trigger
  // ends at -0.9, so the feet go to -0.95; they are 0.43 × 2.4 = 1.032 below the picture's centre,
  // which gives 0.082.
  const float feetY = -kHeroTrigger.y / 2.f - 0.05f + kHeroSprite * (0.5f - 0.07f);
  AnimClip idle("Idle", 1.0f, true);
  idle.track("Body", heroFace(), {{0.f, float(HeroMood::Idle)}, {0.5f, float(HeroMood::IdleBlink)}}, Interp::Step);
  // Begins and ends at the same height, so the loop has no jump.
  idle.track("Body", props::localY(), {{0.f, feetY}, {0.5f, feetY - 0.03f}, {1.f, feetY}}, Interp::Smooth);
  AnimClip win("Win", 0.8f, true);
  win.track("Body", heroFace(), {{0.f, float(HeroMood::Win)}}, Interp::Step);
  win.track("Body", props::localY(), {{0.f, feetY}, {0.4f, feetY + 0.45f}, {0.8f, feetY}}, Interp::Smooth);
  AnimClip die("Die", 0.6f, false);
  die.track("Body", heroFace(), {{0.f, float(HeroMood::Die)}}, Interp::Step);
  die.track("Body", props::localRotation(), {{0.f, 0.f}, {0.1f, 12.f}, {0.2f, -12.f}, {0.3f, 8.f}, {0.45f, -4.f}, {0.6f, 0.f}});
  die.track("Body", props::localY(), {{0.f, feetY}}, Interp::Step);
  AnimClip over("GameOver", 1.0f, false);
  over.track("Body", heroFace(), {{0.f, float(HeroMood::GameOver)}}, Interp::Step);
  // Sets the tilt back to zero, in case the shaking of the Die clip was the last to turn the body.
  over.track("Body", props::localRotation(), {{0.f, 0.f}}, Interp::Step);
  over.track("Body", props::localY(), {{0.f, feetY}, {0.5f, feetY - 0.08f}, {1.f, feetY - 0.08f}}, Interp::Smooth);
  for (const char* t : {"Die", "Win", "GameOver"}) a.addTrigger(t);
  a.addState("Idle", std::move(idle));
  a.addState("Win", std::move(win));
  a.addState("Die", std::move(die));
  a.addState("GameOver", std::move(over));
  // Win has no way out, so once the hero cheers he keeps cheering.
  a.addTransition("Idle", "Win").whenTrigger("Win");
  a.addTransition("Idle", "Die").whenTrigger("Die");
  a.addTransition("Idle", "GameOver").whenTrigger("GameOver");
  // The burn plays through before the hero sits down in tears.
  a.addTransition("Die", "GameOver").whenTrigger("GameOver").atEndOfClip();
  // A coin still rolling in after the loss wins after all (the window shows, nothing is paid).
  a.addTransition("GameOver", "Win").whenTrigger("Win");
}

void variantHero(Scene& s, SceneObject& root, const RiddleLayout& l) {
  SceneObject& hero = s.createObject("Hero", &root);
  hero.setTag(kPlayerTag);
  hero.setLocalPosition(l.hero);
  auto& trigger = hero.addComponent<BoxCollider2D>();
  trigger.size = kHeroTrigger;
  // A trigger notices what reaches the hero without pushing it away.
  trigger.isTrigger = true;
  // The clips find this child by the name "Body" and also set its height, so it gets no position
  // here.
  SceneObject& body = s.createObject("Body", &hero);
  variantSprite(body, riddlelook::hero(riddlelook::HeroMood::Idle), {kHeroSprite, kHeroSprite}, kRiddleOrderHero);
  auto& anim = hero.addComponent<Animator>();
  variantHeroAnimator(anim);
  auto& player = hero.addComponent<RiddleHero>();
  player.animator = &anim;
}

}  // namespace

SceneObject& buildRiddleVariant(Scene& s, const RiddleLayout& l, ObjectHandle winWindow, ObjectHandle gameOverWindow) {
  SceneObject& root = s.createObject("Riddle" + std::to_string(l.riddle));
  // Counts from zero while the layout counts from one: layout 1 gets number 0 here, but 1 as
  // currentLevelSuccess below.
  root.addComponent<RiddleVariantLevel>().riddleNumber = l.riddle - 1;
  auto& plan = root.addComponent<RiddlePlan>();
  plan.solution = l.solution;
  plan.wrong = l.wrong;
  auto& windows = root.addComponent<RiddleResultWindows>();
  windows.winWindow = winWindow;
  windows.gameOverWindow = gameOverWindow;
  windows.currentLevelSuccess = l.riddle;

  variantWalls(s, root, l);
  variantHero(s, root, l);
  variantLava(s, root, l);
  variantTreasure(s, root, l);
  variantPins(s, root, l);
  return root;
}

}  // namespace popvale
