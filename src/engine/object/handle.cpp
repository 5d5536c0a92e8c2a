/*
 * Hands out and recycles the table slots behind handles: add reuses a freed index or appends one,
 * and retire bumps the generation so that older ids stop matching.
 */
#include "engine/object/handle.h"

namespace pv {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
  static std::vector<Slot> s(1);  // slot 0 unused so that a zero id is never valid
  return s;
}
std::vector<uint32_t>& ObjectRegistry::freeList() {
  static std::vector<uint32_t> f;
  return f;
}

ObjectRegistry::Id ObjectRegistry::add(SceneObject* obj) {
  auto& s = slots();
  auto& f = freeList();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = uint32_t(s.size());
    s.push_back({});
  }
  s[index].obj = obj;
  return {index, s[index].gen};
}

void ObjectRegistry::retire(Id id) {
  auto& s = slots();
  // A second retire of the same id fails the generation test, so its index is never freed twice.
  if (id.index == 0 || id.index >= s.size() || s[id.index].gen != id.gen) return;
  s[id.index].obj = nullptr;
  // The counter wraps to 1, skipping 0, which lookup rejects.
  if (++s[id.index].gen == 0) s[id.index].gen = 1;
  freeList().push_back(id.index);
}

}  // namespace pv
