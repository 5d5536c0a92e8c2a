/*
 * Creates the objects of the level map in a scene: camera, land, then the map object with its
 * markers, wired together by references. One shared layout feeds the camera's bounds, the land's
 * pieces and the marker positions, so these agree on heights. The camera comes first because the
 * map component takes a pointer to it. Each marker is assembled from sprite parts and appended to
 * the map's list in level order.
 */
#include "map/map_builder.h"

#include <algorithm>
#include <map>
#include <string>

#include "art/bubble_art.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/sprite_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_clickable.h"
#include "map/art/map_land_art.h"
#include "map/art/map_sprites.h"
#include "map/level_map.h"
#include "map/map_camera.h"
#include "map/map_landscape.h"
#include "map/map_layout.h"
#include "map/map_level.h"

namespace pv {

namespace {
constexpr float kMapViewHalfHeight = 9.6f;  // 1080×1920 reference: 100 pixels per world unit
constexpr float kMarkerSize = 1.25f;        // world units of a marker disc picture
constexpr float kMarkerNumberMaxWidth = 0.8f;
constexpr float kMarkerTapRadius = 0.55f;
// Base of a marker's drawing orders: disc 10, number 11, padlock 12, stars 13, pet 20.
constexpr int kMarkerOrder = 10;

SpriteRenderer& markerPart(Scene& s, const char* name, SceneObject& parent, Vec2 at, const Texture& tex, Vec2 size,
                           int order) {
  SceneObject& o = s.createObject(name, &parent);
  o.setLocalPosition(at);
  auto& sr = o.addComponent<SpriteRenderer>();
  sr.sprite = tex;
  sr.size = size;
  sr.sortingOrder = order;
  return sr;
}

// Appends to `map.mapLevels`, so calls must run from n = 1 upwards without gaps for entry i to be
// level i + 1.
void buildMarker(Scene& s, LevelMap& map, SceneObject& parent, int n, Vec2 at) {
  SceneObject& o = s.createObject("Marker" + std::to_string(n), &parent);
  o.setPosition(at);
  o.addComponent<CircleCollider2D>().radius = kMarkerTapRadius;
  auto& click = o.addComponent<WorldClickable>();
  auto& marker = o.addComponent<MapLevel>();
  marker.levelNumber = n;
  // The click handler keeps a Ref and checks it at each click instead of holding the component's
  // address.
  Ref<MapLevel> ref(&marker);
  click.onClick.push_back([ref] {
    if (MapLevel* m = ref.get()) m->onRelease();
  });

  marker.disc = &markerPart(s, "Disc", o, {0.f, 0.f}, mapart::MapSprites::disc(mapart::MarkerLook::Open),
                            {kMarkerSize, kMarkerSize}, kMarkerOrder);
  const Texture& digits = mapart::MapSprites::number(n);
  const float pxPerUnit = float(mapart::kMarkerPx) / kMarkerSize;
  Vec2 size{float(digits.width()) / pxPerUnit, float(digits.height()) / pxPerUnit};
  // A number wider than 0.8 shrinks on both axes alike: 1.0 by 0.5 units becomes 0.8 by 0.4.
  if (size.x > kMarkerNumberMaxWidth) size = size * (kMarkerNumberMaxWidth / size.x);
  marker.number = &markerPart(s, "Number", o, {0.f, 0.04f}, digits, size, kMarkerOrder + 1);
  marker.padlock = &markerPart(s, "Lock", o, {0.36f, -0.32f}, mapart::MapSprites::padlock(), {0.5f, 0.5f}, kMarkerOrder + 2);
  const Vec2 starAt[3] = {{-0.42f, 0.56f}, {0.f, 0.7f}, {0.42f, 0.56f}};
  const float starTilt[3] = {14.f, 0.f, -14.f};
  for (int i = 0; i < 3; ++i) {
    const char* names[3] = {"Star1", "Star2", "Star3"};
    SpriteRenderer& st = markerPart(s, names[i], o, starAt[i], mapart::MapSprites::starSlot(), {0.44f, 0.44f}, kMarkerOrder + 3);
    st.object().setLocalRotation(starTilt[i]);
    marker.stars[i] = &st;
  }
  SpriteRenderer& pet = markerPart(s, "Pet", o, {0.f, 1.2f}, BubbleArt::sprite("pet_puppy_blue"), {0.95f, 0.95f}, kMarkerOrder + 10);
  pet.object().setActive(false);
  marker.pointer = pet.object().handle();
  map.mapLevels.push_back(&marker);
}
}  // namespace

// Counts below zero share the entry of 0. The static map keeps a reference to each layout, so a
// layout outlives the scenes that use it.
std::shared_ptr<const MapLayout> sharedMapLayout(int levelCount) {
  static std::map<int, std::shared_ptr<const MapLayout>> cache;
  auto& slot = cache[std::max(0, levelCount)];
  if (!slot) slot = std::make_shared<const MapLayout>(levelCount);
  return slot;
}

LevelMap& buildLevelMap(Scene& s, int levelCount) {
  std::shared_ptr<const MapLayout> layout = sharedMapLayout(levelCount);

  SceneObject& camObj = s.createObject("Main Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<Camera>();
  cam.orthographicSize = kMapViewHalfHeight;
  cam.backgroundColor = mapart::groundColorAt(*layout, 0.f);
  auto& mapCam = camObj.addComponent<MapCamera>();
  mapCam.setBounds(0.f, layout->top());
  // minY() reads the orthographic size set above: with the bottom edge at 0 and a half height of
  // 9.6, the view starts centred at 9.6.
  camObj.setPosition({0.f, mapCam.minY()});

  SceneObject& landObj = s.createObject("Landscape");
  auto& land = landObj.addComponent<MapLandscape>();
  // Must be set before buildPieces(), which does nothing without a layout.
  land.layout = layout;
  land.buildPieces(2.f * kMapViewHalfHeight);

  SceneObject& mapObj = s.createObject("LevelMap");
  auto& map = mapObj.addComponent<LevelMap>();
  map.layout = layout;
  map.camera = &mapCam;
  map.landscape = &land;
  SceneObject& markers = s.createObject("Markers", &mapObj);
  for (int n = 1; n <= layout->levelCount(); ++n) buildMarker(s, map, markers, n, layout->markerPosition(n));
  return map;
}

}  // namespace pv
