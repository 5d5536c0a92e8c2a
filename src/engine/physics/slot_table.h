// Generational slot table behind BodyId and ColliderId (internal to the physics world).
#pragma once
#include <cstdint>
#include <vector>

namespace pv::physics_detail {

template <class T>
class SlotTable {
 public:
  struct Slot {
    T value{};
    uint32_t gen = 1;
    bool live = false;
  };

  /// Stores `v` and returns its slot index; the slot's generation is `gen(index)`.
  uint32_t add(T v) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = uint32_t(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.value = std::move(v);
    s.live = true;
    return index;
  }

  T* get(uint32_t index, uint32_t gen) {
    if (gen == 0 || index >= slots_.size()) return nullptr;
    Slot& s = slots_[index];
    return s.live && s.gen == gen ? &s.value : nullptr;
  }
  const T* get(uint32_t index, uint32_t gen) const { return const_cast<SlotTable*>(this)->get(index, gen); }

  /// Live value at `index` whatever its generation (for ids stored inside Box2D objects).
  T& at(uint32_t index) { return slots_[index].value; }
  const T& at(uint32_t index) const { return slots_[index].value; }
  uint32_t gen(uint32_t index) const { return slots_[index].gen; }
  bool live(uint32_t index) const { return index < slots_.size() && slots_[index].live; }

  void remove(uint32_t index) {
    Slot& s = slots_[index];
    s.live = false;
    s.value = T{};
    if (++s.gen == 0) s.gen = 1;
    free_.push_back(index);
  }

  uint32_t capacity() const { return uint32_t(slots_.size()); }
  size_t size() const { return slots_.size() - free_.size(); }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace pv::physics_detail
