// `AnimTable`: the bubbles that the current wobble has already reached (keys and values: the
// bubbles' scene objects). The level controller holds the one table of a level and clears it before
// each wobble; the wobble adds every bubble it sets moving and stops spreading at 50 entries.
//
// Entries are handles, so a bubble destroyed during a wobble stays a key (and reads as none) until
// the next clear. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <unordered_map>

#include "engine/object/handle.h"

namespace pv {

/// Hash of an object handle: its slot and generation.
struct ObjectHandleHash {
  size_t operator()(const ObjectHandle& h) const noexcept {
    return std::hash<uint64_t>{}((uint64_t(h.id().index) << 32) | uint64_t(h.id().gen));
  }
};

using AnimTable = std::unordered_map<ObjectHandle, ObjectHandle, ObjectHandleHash>;

}  // namespace pv
