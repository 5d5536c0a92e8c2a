/*
 * Runs the choice of a level on the map: it sets the markers from saved progress, follows the
 * pointer over them and opens the level picked. Waking publishes the instance, refreshes the
 * markers and installs links for other code. A pick goes through goToLevel, which raises
 * onLevelSelected; the subscription made in onEnable passes it to openLevelStart, which shows the
 * popup or loads the level. Static queries reach the map through Instance and have an answer ready
 * when there is none.
 */
#include "map/level_map.h"

#include "economy/economy_keys.h"
#include "engine/anim/particle_burst.h"
#include "engine/anim/tween_manager.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_pop_in.h"
#include "level/level_record.h"
#include "map/map_camera.h"
#include "map/map_landscape.h"
#include "map/map_layout.h"
#include "map/map_level.h"
#include "map/map_progress.h"
#include "play/level_links.h"
#include "play/level_state_machine.h"
#include "ui/menus/map_menu_links.h"

namespace pv {

namespace {
constexpr const char* kMapSceneName = "map";
constexpr const char* kMapLevelScene = "game";

void mapStartLevelAtOnce(int level) {
  Engine* engine = Engine::current();
  if (!engine) return;
  // A level starts only with a life to spend; without the life shop the map simply stays up.
  if (Economy::lives < 1) {
    log::info("map: no life left to start level {}", level);
    // openLevelStart has already asked for PlayMenu, so the state must be put back to Map when no
    // level starts.
    LevelStateMachine::requestStatus(LevelState::Map);
    return;
  }
  engine->loadScene(kMapLevelScene);
}
}  // namespace

// Level numbers start at 1 and slots at 0. Null means either a number off the map or a marker that
// is gone, so callers check the result.
MapLevel* LevelMap::getLevel(int number) const {
  if (number < 1 || number > count()) return nullptr;
  return mapLevels[size_t(number - 1)].get();
}

// Reads the markers' own locks, not the saved progress, so `refresh` must have run. If every
// marker is locked it answers 1, and for an empty map 0.
int LevelMap::newestOpenLevel() const {
  for (int n = count(); n >= 1; --n)
    if (MapLevel* m = getLevel(n); m && !m->isLocked) return n;
  return count() > 0 ? 1 : 0;
}

// Two passes, because the newest open level must be known before the first marker is updated. It
// is the highest unlocked number, even if a lower one is locked.
void LevelMap::refresh() {
  const PrefStore& prefs = scene().engine().prefs();
  int newest = 0;
  for (int n = 1; n <= count(); ++n)
    if (!isLevelLocked(prefs, n)) newest = n;
  for (int n = 1; n <= count(); ++n)
    if (MapLevel* m = getLevel(n)) m->updateState(storedLevelStars(prefs, n), isLevelLocked(prefs, n), n == newest);
}

void LevelMap::goToLevel(int number) {
  MapLevel* marker = getLevel(number);
  if (!marker) {
    log::warn("map: there is no level {} on the map", number);
    return;
  }
  if (marker->isLocked) {
    marker->shakeLocked();
    return;
  }
  onLevelSelected.raise(this, LevelSelection{number});
}

void LevelMap::openLevelStart(int level) {
  Economy* economy = Economy::Instance.get();
  if (!economy) {
    log::warn("map: level {} picked, but there is no economy to open it", level);
    return;
  }
  // Checked before anything changes, so a click meant for a menu above a marker leaves the open
  // level and the state as they were.
  if (scene().engine().input().pointerOverUI() || mapMenuLinks().clicksBlocked()) return;
  economy->setOpenLevel(level);
  LevelRecord::getTargetOnLevel(level);
  LevelStateMachine::requestStatus(LevelState::PlayMenu);
  if (mapMenuLinks().levelStartPopup.installed())
    mapMenuLinks().levelStartPopup(level);
  else
    mapStartLevelAtOnce(level);
}

bool LevelMap::isClickEnabled() const { return clickEnabled_ && !mapMenuLinks().clicksBlocked(); }

bool LevelMap::getIsClickEnabled() {
  LevelMap* m = Instance.get();
  return m ? m->isClickEnabled() : !mapMenuLinks().clicksBlocked();
}

void LevelMap::setIsClickEnabled(bool on) {
  if (LevelMap* m = Instance.get()) m->setClickEnabled(on);
}

void LevelMap::onWake() {
  Instance = this;
  // Read before the state machine takes note of the win (when the scene has loaded).
  cameBackFromWin_ = scene().engine().prefs().getInt(prefkeys::kWon) == 1;
  refresh();
  if (MapCamera* cam = camera.get()) {
    // Must come after `refresh`, which sets the locks that newestOpenLevel reads.
    int newest = newestOpenLevel();
    if (newest > 0 && layout) cam->focusOn(layout->markerPosition(newest).y);
  }
  // The links capture a handle instead of `this`, so a call after the map is gone finds no object
  // and answers 0 or false.
  ObjectHandle me = objectHandle();
  levelLinks().mapLevelCount.set([me] {
    SceneObject* o = me.get();
    LevelMap* m = o ? o->getComponent<LevelMap>() : nullptr;
    return m ? m->count() : 0;
  }, me);
  mapMenuLinks().isLevelOpen.set([me](int level) {
    SceneObject* o = me.get();
    LevelMap* m = o ? o->getComponent<LevelMap>() : nullptr;
    MapLevel* marker = m ? m->getLevel(level) : nullptr;
    return marker && !marker->isLocked;
  }, me);
}

void LevelMap::onEnable() {
  // The subscription lives in a member, so resetting it in onDisable stops a disabled map from
  // opening levels.
  selectionLink_ = Subscription<const void*, const LevelSelection&>(
      onLevelSelected, [this](const void*, const LevelSelection& args) { openLevelStart(args.number); });
}

void LevelMap::onDisable() { selectionLink_.reset(); }

void LevelMap::onStart() {
  // The pet over the newest open level hops twice when the map opens, then rests: nothing on the
  // map moves while the player is idle. Back from a won level, the marker it opened pops in first.
  int newest = newestOpenLevel();
  MapLevel* m = getLevel(newest);
  if (!m) return;
  TweenManager& tweens = scene().engine().tweens();
  float petDelay = 0.3f;
  // Stars on the newest level mean it was already completed, so the win did not just open it and
  // it gets no entrance.
  if (cameBackFromWin_ && newest > 1 && m->starsCount == 0) {
    tweens.scaleTo(m->object(), 1.f, 0.5f).from(0.3f).ease(Ease::OutBack).delay(0.25f);
    // Set at once because the tween waits 0.25 seconds, during which the marker would show at full
    // size. It ends at 0.75, just before the pet's hop at 0.8.
    m->object().setLocalScale({0.3f, 0.3f});
    petDelay = 0.8f;
  }
  if (SceneObject* pet = m->pointer.get(); pet && pet->activeInHierarchy()) {
    Vec2 home = pet->localPosition();
    // Four ping-pong loops are up, down, up, down: two hops in 0.88 seconds that end back at
    // `home`.
    tweens.moveLocalTo(*pet, home + Vec2{0.f, 0.3f}, 0.22f).loops(4, LoopMode::PingPong).ease(Ease::OutQuad).delay(petDelay);
  }
}

void LevelMap::onDestroy() {
  selectionLink_.reset();
  // Leaves Instance alone if another map has already taken it over.
  if (Instance.get() == this || !Instance) Instance = {};
}

MapLevel* LevelMap::markerAt(Vec2 world) const {
  MapLevel* best = nullptr;
  float bestD = 1e9f;
  for (const Ref<MapLevel>& r : mapLevels) {
    MapLevel* m = r.get();
    if (!m || !m->isActiveAndEnabled()) continue;
    float d = Vec2::distance(world, m->object().position());
    // The reach follows the marker's current scale, so one still popping in at 0.3 has a smaller
    // target. Of several in reach the nearest wins, and on a tie the earlier one.
    if (d <= MapLayout::kMarkerRadius * 1.1f * m->object().localScale().x && d < bestD) best = m, bestD = d;
  }
  return best;
}

void LevelMap::trackPointer() {
  Input& in = scene().engine().input();
  if (in.frameEvents().empty()) return;
  MapLevel* under = markerAt(in.pointerWorld());
  // Looked up once and used for both press and hover, so the two agree within a frame. The press
  // comes first because the hover step compares against `pressed_`.
  if (in.pointerDownThisFrame()) {
    pressed_ = under;
    if (under) under->onPress();
  }
  if (under != hovered_.get()) {
    if (MapLevel* old = hovered_.get()) old->onHoverOut();
    hovered_ = under;
    // A press already set the pressed size; hovering must not shrink it back.
    if (under && !(in.pointerHeld() && under == pressed_.get())) under->onHoverIn();
  }
  if (in.pointerUpThisFrame()) {
    // The marker that was pressed gets its size back even if the pointer has since moved off it.
    if (MapLevel* p = pressed_.get()) p->resetScale();
    pressed_ = {};
  }
}

void LevelMap::onFrame() { trackPointer(); }

// True only when the map scene is active and nothing is moving, loading or waiting for input.
// Motion that runs outside tweens and routines needs its own check here, as the camera, landscape,
// popups and particles have.
bool LevelMap::isIdle(Engine& engine) {
  Scene* s = engine.activeScene();
  if (!s || s->name() != kMapSceneName || !engine.pendingScene().empty()) return false;
  LevelMap* map = Instance.get();
  if (!map) return false;
  if (engine.tweens().count() > 0 || engine.routines().count() > 0) return false;
  if (engine.input().pending() || engine.input().pointerHeld()) return false;
  if (MapCamera* cam = map->camera.get(); cam && !cam->settled()) return false;
  if (MapLandscape* land = map->landscape.get(); land && land->busy()) return false;
  for (UIPopIn* pop : s->findObjectsOfType<UIPopIn>())
    if (pop->playing()) return false;
  for (ParticleBurst* b : s->findObjectsOfType<ParticleBurst>())
    if (!b->particles().empty()) return false;
  return true;
}

void LevelMap::resetForTests() {
  Instance = {};
  // The event is shared by all maps, so this also removes the subscriptions of a map that is still
  // enabled.
  onLevelSelected.clear();
}

}  // namespace pv
