/*
 * Keeps the layer names and a 32-row bit matrix whose two mirrored entries are written together,
 * so that a lookup reads a single row.
 */
#include "engine/physics/layers.h"

namespace pv {

PhysicsLayers::PhysicsLayers() {
  rows_.fill(kAllLayers);
  names_[0] = "Default";
}

void PhysicsLayers::setName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::name(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? names_[layer] : none;
}

int PhysicsLayers::byName(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

LayerMask PhysicsLayers::maskByNames(std::initializer_list<std::string_view> names) const {
  LayerMask m = 0;
  // For an unknown name byName gives -1, which layerBit turns into 0, so the mask stays as it was.
  for (auto n : names) m |= layerBit(byName(n));
  return m;
}

void PhysicsLayers::setCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (collide) {
    // For a = 1 and b = 3, row 1 gains 0x8 and row 3 gains 0x2.
    rows_[a] |= LayerMask(1u) << b;
    rows_[b] |= LayerMask(1u) << a;
  } else {
    rows_[a] &= ~(LayerMask(1u) << b);
    rows_[b] &= ~(LayerMask(1u) << a);
  }
}

}  // namespace pv
