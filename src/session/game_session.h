// GameSession: the one owner of a run's state. Everything the game used to keep process-wide (the
// level record and its score, the economy's belongings, the boosts, the bubble events, the links
// between subsystems, the marks made once per run, the caches of painted art) is a part of the
// session, kept in the engine's services slot. A new engine starts with no session; destroying the
// engine destroys the session, which is the whole reset between runs and between tests.
//
// A part is any default-constructible type; each layer defines its own parts in its own folder and
// reaches them with `GameSession::of(engine).part<T>()`. The session knows nothing of them: it makes
// a part the first time it is asked for and destroys the parts in the reverse order of their making,
// after the scene is gone (see Engine::setServices). References to a part stay valid for the life of
// the session. Main thread only, like the engine.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/engine.h"

namespace pv {

class Component;
class Scene;

class GameSession : public EngineServices {
 public:
  /// The session of `engine`, made on first use. An engine whose services slot holds something
  /// else is a programming error (the game sets no other services).
  static GameSession& of(Engine& engine);
  static GameSession& of(Scene& scene);
  static GameSession& of(Component& component);

  GameSession() = default;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession() override;

  /// The part of type T, made (default-constructed) the first time it is asked for.
  template <class T>
  T& part() {
    if (T* p = find<T>()) return *p;
    auto holder = std::make_unique<Holder<T>>();
    T& ref = holder->value;
    parts_.push_back({key<T>(), std::move(holder)});
    return ref;
  }
  /// The part of type T if it was made, else nullptr (for code that must not make one, such as a
  /// destructor running while the session ends).
  template <class T>
  T* find() {
    for (auto& [k, h] : parts_)
      if (k == key<T>()) return &static_cast<Holder<T>*>(h.get())->value;
    return nullptr;
  }
  size_t partCount() const { return parts_.size(); }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };
  // One address per type serves as its key (no run-time type information needed).
  template <class T>
  static const void* key() {
    static constexpr char tag = 0;
    return &tag;
  }

  std::vector<std::pair<const void*, std::unique_ptr<HolderBase>>> parts_;
};

/// Shorthand: the part of type T of the session that `where` (an engine, a scene or a component)
/// belongs to.
template <class T, class Where>
T& sessionPart(Where& where) {
  return GameSession::of(where).template part<T>();
}

}  // namespace pv
