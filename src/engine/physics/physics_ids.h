// Ids of bodies and colliders in a PhysicsWorld.
//
// Ids are generational: destroying a body or collider ends its id for good (its slot is reused under
// a new generation), so a kept id can be tested with PhysicsWorld::isValid and every call made with a
// dead id is a harmless no-op that returns a default. A default-constructed id is "none".
#pragma once
#include <cstdint>
#include <functional>

namespace pv {

namespace physics_detail {
template <class Tag>
struct GenId {
  uint32_t index = 0;
  uint32_t gen = 0;  // 0 is never a live generation
  constexpr explicit operator bool() const { return gen != 0; }
  constexpr bool operator==(const GenId&) const = default;
};
struct BodyTag {};
struct ColliderTag {};
}  // namespace physics_detail

using BodyId = physics_detail::GenId<physics_detail::BodyTag>;
using ColliderId = physics_detail::GenId<physics_detail::ColliderTag>;

}  // namespace pv

template <class Tag>
struct std::hash<pv::physics_detail::GenId<Tag>> {
  size_t operator()(const pv::physics_detail::GenId<Tag>& id) const noexcept {
    return std::hash<uint64_t>{}((uint64_t(id.gen) << 32) | id.index);
  }
};
