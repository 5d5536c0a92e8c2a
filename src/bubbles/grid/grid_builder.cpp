// The build sequence of the grid builder and the creation of bubbles.
#include "bubbles/grid/grid_builder.h"

#include <iterator>
#include <string>

#include "bubbles/grid/grid_geometry.h"
#include "bubbles/grid/grid_links.h"
#include "engine/app/engine.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"

namespace pv {

namespace {
constexpr int kLayerGridBall = 9;
constexpr float kOccupancyRadius = 0.2f;

int countTaggedObjects(Scene& s, std::string_view tag) { return int(s.findAllWithTag(tag).size()); }
}  // namespace

void GridBuilder::onStart() {
  // 1. Take over as the scene's builder; the cell template gets the cell's size.
  Instance = this;
  ball = ball_hd;
  auto cellBuild = thePrefab.build;
  thePrefab.build = [cellBuild](SceneObject& root) {
    if (cellBuild) cellBuild(root);
    root.setLocalScale({grid::kCellWidth, grid::kCellHeight});
  };
  // Rows below the top are switched off right after the build anyway; making them with the
  // collider already off spares the physics 770 colliders that would live for no step at all.
  cellSwitchedOff_ = thePrefab;
  cellSwitchedOff_.build = [cellBuild = thePrefab.build](SceneObject& root) {
    cellBuild(root);
    for (Collider2D* c : root.getComponents<Collider2D>()) c->setEnabled(false);
  };
  Scene& s = scene();
  SceneObject* balls = s.find("-Ball");
  bubbleContainer = balls ? balls->handle() : ObjectHandle{};
  SceneObject* cells = s.find("-Meshes");
  gridContainer_ = cells ? cells->handle() : ObjectHandle{};
  if (!balls || !cells) log::warn("grid: the scene has no {}", !cells ? "\"-Meshes\"" : "\"-Ball\"");

  // 2. Read the level.
  ReadResult read = LevelRecord::loadLevel(s.engine().prefs(), [this](int rowCount, int colCount) {
    maxRows = rowCount;
    maxCols = colCount;
  });
  map = &LevelRecord::map;

  // 3. The scroll waits first, so it works on the finished grid. An unreadable level does not
  // scroll: its end would move the level on towards play.
  if (read.ok()) startRoutine(scrollRoutine());

  // 4. Cells (also for an unreadable level, so that cell queries keep answering).
  buildCells();
  offGridColliders();

  if (!read.ok()) {
    LevelError err = read.error ? *read.error : LevelError{LevelRecord::resourceName(LevelRecord::currentLevel), 0, "unknown fault"};
    log::error("Level {} could not be opened: {}", LevelRecord::currentLevel, err.describe());
    if (onLevelUnreadable) onLevelUnreadable(err);
    return;
  }

  // 5.–7. Bubbles, their neighbour links, and which cell holds which bubble.
  buildLevelBubbles();
  connectNearBallsGlobal(s);
  startRoutine(occupancyScan());
}

void GridBuilder::onDestroy() {
  if (!Instance || Instance.get() == this) Instance = Ref<GridBuilder>();
}

void GridBuilder::buildCells() {
  int meshCount = countTaggedObjects(scene(), "Mesh");
  squares.clear();
  squares.reserve(size_t(rows + 1) * size_t(columns));
  for (int r = 0; r <= rows; ++r) addRow(r, meshCount, r >= 1 ? cellSwitchedOff_ : thePrefab);
}

void GridBuilder::addRow(int r, int& meshCount, const ObjectTemplate& cellTemplate) {
  Scene& s = scene();
  SceneObject* container = gridContainer_.get();
  for (int c = 0; c < columns; ++c) {
    Vec2 local = cellLocalPosition(r, c);
    Vec2 world = container ? container->transformPoint(local) : local;
    SceneObject& cell = s.instantiate(cellTemplate, world, 0.f, container);
    cell.setTag("Mesh");
    cell.setName(cell.name() + std::to_string(++meshCount));
    GridCell* sq = cell.getComponent<GridCell>();
    if (!sq) sq = &cell.addComponent<GridCell>();
    sq->offset = grid::rowOffset(r, offsetStep);
    sq->row = r;
    sq->col = c;
    squares.emplace_back(sq);
  }
  lastRow = r;
}

Vec2 GridBuilder::cellLocalPosition(int row, int col) const {
  return grid::cellPosition(object().position(), row, col, offsetStep);
}

void GridBuilder::buildLevelBubbles() {
  const ItemKindTable& items = LevelRecord::itemKinds();
  int ballCount = countTaggedObjects(scene(), "Ball");
  const int mapRows = std::min(rows, LevelRecord::kRows);
  for (int r = 0; r < mapRows; ++r) {
    for (int c = 0; c < columns && c < LevelRecord::kColumns; ++c) {
      int v = (*map)[size_t(LevelRecord::kColumns * r + c)];
      const ItemKind* k = v >= 1 ? items.find(v) : nullptr;
      if (!k) continue;
      GridCell* sq = cellAt(r, c);
      if (!sq) continue;
      makeBall(sq->object().position(), k->color, false, r, k, &ballCount);
    }
  }
}

Ball& GridBuilder::createBall(Vec2 pos, ItemColor color, bool newball, int row, const ItemKind* itemKind) {
  return makeBall(pos, color, newball, row, itemKind, nullptr);
}

Ball& GridBuilder::makeBall(Vec2 pos, ItemColor color, bool newball, int row, const ItemKind* itemKind, int* ballCount) {
  // 1. The colour.
  ItemColor c = color;
  if (newball) {
    GridControllerLink* controller = GridControllerLink::current();
    const std::map<int, ItemColor>* live = controller ? &controller->livePalette() : nullptr;
    c = randomColorOf(live && !live->empty() ? *live : LevelRecord::colorsDict);
  } else if (color == ItemColor::random) {
    c = randomColorOf(LevelRecord::colorsDict);
  }

  // 2. The object, where the builder stands and turned as it is, then at `pos` in the container.
  Scene& s = scene();
  SceneObject& o = s.instantiate(ball, pos, object().rotation(), bubbleContainer.get());
  Ball* b = o.getComponent<Ball>();
  if (!b) b = &o.addComponent<Ball>();

  // 3. The kind.
  const ItemKind* kind = itemKind;
  if (!kind || (kind->itemType == ItemTypes::Simple && kind->color == ItemColor::random)) {
    if (const ItemKind* plain = getItemKindByColor(c))
      kind = plain;
    else
      log::warn("grid: the item table has no Simple kind of colour {}", colorName(c));
  }

  // 4. Kind, powerup, rotation tag, overlays.
  if (kind) {
    b->itemKind(*kind);
    if (kind->itemType == ItemTypes::Extra) b->powerUp(kind->powerUp);
    if (kind->itemType == ItemTypes::Rotation) o.setTag("centerball");
    // Lamps ("light") and clouds ("cloud") are found by their tag when a neighbour pops.
    else if (!kind->tag.empty()) o.setTag(kind->tag);
  }
  b->addPrefab();

  // 5. The name carries the number of "Ball"-tagged objects (this one included when it is one).
  int n;
  if (ballCount) {
    if (o.compareTag("Ball") && o.activeInHierarchy()) ++*ballCount;
    n = *ballCount;
  } else {
    n = countTaggedObjects(s, "Ball");
  }
  o.setName(o.name() + std::to_string(n));

  // 6. Set-up as a queue or a grid bubble.
  b->setupBall(newball, row, kind);
  return *b;
}

ItemColor GridBuilder::randomColorOf(const std::map<int, ItemColor>& palette) const {
  if (palette.empty()) {
    log::warn("grid: the palette is empty; the bubble is blue");
    return ItemColor::BLUE;
  }
  auto it = palette.begin();
  std::advance(it, rng().range(0, int(palette.size())));
  return it->second;
}

ItemColor GridBuilder::getRandomColor() const { return randomColorOf(LevelRecord::colorsDict); }

const ItemKind* GridBuilder::getItemKindByColor(ItemColor color) const {
  return LevelRecord::itemKinds().firstWith(color, ItemTypes::Simple);
}

Routine GridBuilder::occupancyScan() {
  Scene& s = scene();
  PhysicsScene& physics = PhysicsScene::of(s);
  std::vector<ColliderId> hits;
  for (SceneObject* cell : s.findAllWithTag("Mesh")) {
    GridCell* sq = cell->getComponent<GridCell>();
    if (!sq) continue;
    physics.overlapCircle(cell->position(), kOccupancyRadius, layerBit(kLayerGridBall), hits);
    // Several hits: the last one found wins (a bubble's own colliders are all found).
    Ball* found = nullptr;
    for (ColliderId id : hits)
      if (Collider2D* col = physics.component(id))
        if (Ball* b = col->object().getComponentInParent<Ball>()) found = b;
    if (found) sq->setBall(found);
  }
  co_await Seconds{0.5f};
}

void connectNearBallsGlobal(Scene& scene) {
  for (SceneObject* o : scene.findAllWithTag("Ball"))
    if (o->layer() == kLayerGridBall)
      if (Ball* b = o->getComponent<Ball>()) b->connectNearBalls();
}

}  // namespace pv
