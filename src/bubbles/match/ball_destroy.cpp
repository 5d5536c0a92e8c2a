// Destroying one bubble: the stone and shell cases, the rescued pet, the pop, the score and its text,
// and the hand-over to the bubble's powerup.
#include <algorithm>
#include <string>

#include "bubbles/ball.h"
#include "bubbles/ball_events.h"
#include "bubbles/match/effect_links.h"
#include "bubbles/match/removal_marker.h"
#include "economy/game_settings.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "play/level_controller.h"

namespace pv {

namespace {
constexpr float kScoreTextSeconds = 1.f;

// The box follows `on` in every call, while the circle is left as it is unless `circleToo` is set,
// so setDestroyed can switch the one without the other.
void destroySetCollider(SceneObject& o, bool circleToo, bool on) {
  if (auto* box = o.getComponent<BoxCollider2D>()) box->setEnabled(on);
  if (circleToo)
    if (auto* circle = o.getComponent<CircleCollider2D>()) circle->setEnabled(on);
}

void destroySetSprite(SceneObject& o, bool on) {
  if (auto* sprite = o.getComponent<SpriteRenderer>()) sprite->setEnabled(on);
}

// Depth-first search that tries the object itself before its children, so a text on the root wins
// over a nested one; null when the whole tree has none.
UIText* firstText(SceneObject& root) {
  if (auto* t = root.getComponent<UIText>()) return t;
  for (int i = 0; i < int(root.childCount()); ++i)
    if (UIText* t = firstText(*root.child(i))) return t;
  return nullptr;
}

void hideSprites(SceneObject& o) {
  if (auto* sprite = o.getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  for (int i = 0; i < int(o.childCount()); ++i) hideSprites(*o.child(i));
}
}  // namespace

// Hides or restores the bubble without removing its object. Restoring turns the box collider on
// again, but the sprite only when the bubble has had prefabs and its kind is not of the Replace
// sort; otherwise the sprite keeps its state. Prefabs destroyed on the way in are not rebuilt
// here.
void Ball::setDestroyed(bool v) {
  SceneObject& o = object();
  if (v) {
    destroySetCollider(o, false, false);
    destroySetSprite(o, false);
    destroyPrefabs();
  } else {
    destroySetCollider(o, false, true);
    const ItemKind* k = itemKind();
    if (!prefabList.empty() && k && k->applyingPrefab != ApplyingPrefabTypes::Replace) destroySetSprite(o, true);
  }
  destroyed = v;
}

void Ball::hideBallAndPrefabs() {
  if (!alive()) return;
  hideSprites(object());
}

// The handles stay in `prefabList` after their objects go, so a non-empty list says that prefabs
// were attached, not that they still exist. setDestroyed(false) relies on this, and a repeated
// call skips the dead handles.
void Ball::destroyPrefabs() {
  for (const ObjectHandle& h : prefabList)
    if (SceneObject* p = h.get()) scene().destroyImmediate(p);
}

// Takes one of several exits: a stone or shell survives, a pet flies off, and the rest score and
// pop. A call after destruction has started returns at once and does not run its callback.
void Ball::destroy(bool destroyAnyway, const std::vector<Powerups>* disablePower, Action callback) {
  if (destroyStarted) return;
  const ItemKind* k = itemKind();
  const ItemColor color = k ? k->color : ItemColor::None;
  SceneObject& o = object();

  // `destroyStarted` stays false here, so a stone can be hit again later. Its marker must go, or
  // the end of the shot would keep waiting for a bubble that stays.
  if (color == ItemColor::Unbreakable && !destroyAnyway) {
    if (auto* marker = o.getComponent<RemovalMarker>()) o.removeComponent(marker);
    destroySetSprite(o, true);
    if (callback) callback();
    return;
  }
  // A shell with something inside is opened instead of destroyed; it too stays open to a later
  // call.
  if (!destroyAnyway && k && k->itemType == ItemTypes::Breakable && k->appearBallAfterDestroyNum >= 1) {
    setDestroyed(false);
    openBreakableBall();
    if (callback) callback();
    return;
  }

  // Set before anything below calls out, so that a nested destroy() from a listener or a powerup
  // callback ends at the first test.
  destroyStarted = true;
  setDestroyed(true);
  // setDestroyed has just hidden the sprite, but the pet must be seen while it flies. It skips the
  // event, score and powerup below; the flight routine removes the object.
  if (isTarget) {
    destroySetSprite(o, true);
    flyToTarget();
    if (callback) callback();
    return;
  }

  LevelController* ms = LevelController::inst.get();
  if (auto* c = o.getComponent<Collider2D>()) c->setEnabled(false);
  // Tests for a name that starts with "ball". hangsFromTop follows only neighbours on layer 9, so
  // on layer 0 this bubble no longer holds others up.
  if (o.name().rfind("ball", 0) == 0) o.setLayer(0);
  if (ms) ms->bounceCounter = 0;
  BallEvents::destroyed.raise(color);
  // A listener may have removed the bubble (a level that ends on this pop unloads nothing at once,
  // but tests and effects may); nothing below may touch a gone object.
  if (!alive()) return;
  if (!disableBasicExplosion) explEffect();
  destroySetCollider(o, true, false);
  if (ms) {
    auto& list = ms->destroyingBalls;
    list.erase(std::remove(list.begin(), list.end(), Ref<Ball>(this)), list.end());
  }
  // Only a forced call gets here with a filled shell, as the earlier branch returns for the
  // others. When it is falling, its destroy effect is left out.
  const bool shellWithContentFalling = k && k->itemType == ItemTypes::Breakable && k->appearBallAfterDestroyNum >= 1 && falling;
  if (k && !shellWithContentFalling && !k->onDestroyEffect.empty())
    if (ObjectTemplate fx = effects::effectTemplate(k->onDestroyEffect))
      scene().instantiate(fx, o.position(), o.rotation());
  // A bubble without a kind counts 10, so with a `scoreCombo` of 3 it adds 30.
  popupScore((k ? k->score : 10) * scoreCombo, o.position());

  // A powerup on the caller's list does not go off; the callback runs while the bubble still
  // exists, and may itself remove it.
  if (disablePower && std::find(disablePower->begin(), disablePower->end(), powerUp()) != disablePower->end()) {
    if (callback) callback();
    if (alive()) scene().destroyImmediate(&o);
    return;
  }
  Ref<Ball> self(this);
  executePowerup([self, cb = std::move(callback)] {
    if (cb) cb();
    Ball* b = self.get();
    if (!b) return;
    // `destroyed` is normally set by now, so checkNearestColor skips the group search and goes
    // straight to endShot().
    if (b->powerUp() != Powerups::NONE) b->destroyMatchColors();
    if (b->alive()) b->scene().destroyImmediate(&b->object());
  });
}

void Ball::explEffect() {
  if (ObjectTemplate fx = effects::effectTemplate("Particles/BubbleExplosion")) {
    scene().instantiate(fx, object().position());
  }
}

// The score is added before any test, so it counts even when the popup is turned off or has no
// template.
void Ball::popupScore(int value, Vec2 pos) {
  LevelController::score += value;
  const GameSettings* settings = GameSettings::THIS.get();
  if (settings && !settings->showPopupScores) return;
  LevelController* ms = LevelController::inst.get();
  if (!ms || !ms->popupScore) return;
  Scene& s = scene();
  SceneObject& popup = s.instantiate(ms->popupScore, pos);
  if (UIText* t = firstText(popup)) {
    t->text = std::to_string(value);
    t->color = getScoreColor();
  }
  if (SceneObject* canvas = s.find("CanvasScore")) popup.setParent(canvas, true);
  // Set after the parenting, so the scale of 1 is relative to the canvas when there is one.
  popup.setLocalScale({1.f, 1.f});
  s.destroy(&popup, kScoreTextSeconds);
}

namespace {
// The first matching test wins, so the order is the priority: a GREEN bubble with TRIPLE gets the
// yellow of the second test, and FIRE shows only when no earlier colour or type matched. Without a
// kind the result is plain red.
Color scoreColorFor(const ItemKind* k) {
  auto rgb = [](int r, int g, int b) { return Color{float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1.f}; };
  const ItemColor c = k ? k->color : ItemColor::None;
  const ItemTypes t = k ? k->itemType : ItemTypes::Simple;
  const Powerups p = k ? k->powerUp : Powerups::NONE;
  if (c == ItemColor::RED || t == ItemTypes::Extra) return rgb(255, 61, 130);
  if (c == ItemColor::YELLOW || p == Powerups::TRIPLE) return rgb(254, 205, 36);
  if (c == ItemColor::GREEN || p == Powerups::GROW) return rgb(25, 201, 27);
  if (t == ItemTypes::Breakable || c == ItemColor::BLUE || p == Powerups::WATER) return rgb(41, 178, 255);
  if (c == ItemColor::ORANGE) return rgb(255, 90, 4);
  if (c == ItemColor::VIOLET) return rgb(193, 58, 196);
  if (p == Powerups::FIRE) return rgb(255, 90, 4);
  return rgb(255, 0, 0);
}
}  // namespace

Color Ball::getScoreColor() const { return scoreColorFor(itemKind()); }

}  // namespace pv
