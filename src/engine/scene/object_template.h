// Object template: a function that builds an object tree under a fresh root object. Scene data keeps
// templates in components' public fields (a bubble, a cell, a popup) and instantiates them at run time.
#pragma once
#include <functional>
#include <string>

namespace pv {

class SceneObject;

struct ObjectTemplate {
  std::string name;                           // the root object's name
  std::function<void(SceneObject& root)> build;  // adds components and children to the root
  explicit operator bool() const { return bool(build); }
};

}  // namespace pv
