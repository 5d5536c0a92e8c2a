// Physics layers: 32 named layers, a symmetric collision matrix and layer masks for queries.
//
// Box2D's own 16 category bits are not used: the world's contact filter consults this table for every
// pair, so all 32 layers can be combined freely. A PhysicsLayers is a plain value: a scene can copy the
// game's table into its world with PhysicsWorld::setLayers.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pv {

constexpr int kLayerCount = 32;

/// One bit per layer (bit i = layer i); queries see colliders whose layer bit is set.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask kNoLayers = 0u;

/// Bit of `layer`; 0 for a layer outside 0–31.
constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask(1u) << layer : 0u;
}
constexpr LayerMask layerMask(std::initializer_list<int> layers) {
  LayerMask m = 0;
  for (int l : layers) m |= layerBit(l);
  return m;
}

class PhysicsLayers {
 public:
  /// Layer 0 is named "Default"; the others start unnamed. Every pair collides.
  PhysicsLayers();

  /// Out-of-range indices are ignored. Names are case-sensitive; an empty name unnames the layer.
  void setName(int layer, std::string name);
  const std::string& name(int layer) const;
  /// First layer with this name, or -1 (also for an empty name).
  int byName(std::string_view name) const;
  /// Mask of the named layers; unknown names add nothing.
  LayerMask maskByNames(std::initializer_list<std::string_view> names) const;

  /// Symmetric: (a, b) and (b, a) are the same entry. Out-of-range indices are ignored.
  void setCollision(int a, int b, bool collide);
  bool collides(int a, int b) const {
    return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && ((rows_[a] >> b) & 1u);
  }
  /// Layers that `layer` collides with.
  LayerMask collisionMask(int layer) const { return layer >= 0 && layer < kLayerCount ? rows_[layer] : 0u; }

  bool operator==(const PhysicsLayers&) const = default;

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace pv
