// Routines: multi-frame behaviour written as C++20 coroutines that read top to bottom.
//
//   Routine Blink(SpriteRenderer* s) {
//     for (int i = 0; i < 3; ++i) {
//       s->color.a = 0; co_await Seconds{0.1f};
//       s->color.a = 1; co_await Seconds{0.1f};
//     }
//   }
//   component.startRoutine(Blink(sprite));
//
// A routine is owned by the object of the component that started it. It runs at once up to its
// first wait, then resumes at the point of the frame that its wait names (see engine/app/engine.h
// for the frame order). It is stopped (its frame destroyed, locals released) when its object is
// destroyed or deactivated, when its component is removed, or by stopRoutine. Waits:
//   co_await NextFrame{};        the frame-routine phase of the next frame
//   co_await EndOfFrame{};       after this frame's rendering
//   co_await NextPhysicsStep{};  after the next physics step's contacts have been delivered
//   co_await Seconds{s};         first frame whose game time reaches now + s (never this frame)
//   co_await RealSeconds{s};     the same on real (unscaled) time
//   co_await Until{pred};        first frame-routine phase in which pred() is true
//   co_await SomeRoutine(...);   starts it as a child (same owner) and waits for its end
//   co_await routineId;          waits for an already started routine to end (at once if it has)
// A routine must not capture references to locals of its caller (lambda coroutines especially):
// pass values or handles.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/object/handle.h"

namespace pv {

class RoutineScheduler;
class Component;

struct RoutineId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* sched = nullptr;
    uint32_t id = 0;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Awaited inside another routine: run as a child and wait for its end.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

enum class WaitKind : uint8_t { None, Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition, Routine };

/// Base of the wait objects: registers the awaiting routine with its scheduler.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct NextFrame : WaitBase { void await_suspend(Routine::Handle h) const; };
struct EndOfFrame : WaitBase { void await_suspend(Routine::Handle h) const; };
struct NextPhysicsStep : WaitBase { void await_suspend(Routine::Handle h) const; };
struct Seconds : WaitBase { float seconds = 0; Seconds(float s) : seconds(s) {} void await_suspend(Routine::Handle h) const; };
struct RealSeconds : WaitBase { float seconds = 0; RealSeconds(float s) : seconds(s) {} void await_suspend(Routine::Handle h) const; };
struct Until : WaitBase {
  std::function<bool()> pred;
  explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
  void await_suspend(Routine::Handle h);
};
/// Awaitable form of a RoutineId.
struct RoutineWait {
  RoutineId target;
  bool await_ready() const noexcept;
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline RoutineWait operator co_await(RoutineId id) { return {id}; }

/// Clock values the scheduler needs; the engine updates them every frame.
struct RoutineClock {
  double gameTime = 0;
  double realTime = 0;
  uint64_t frame = 0;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const RoutineClock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;

  /// Takes the routine's frame, runs it to its first wait, returns its id (0 if it already ended).
  RoutineId start(Routine r, ObjectHandle owner, const Component* ownerComponent);
  void stop(RoutineId id);
  void stopOwnedBy(ObjectHandle owner);
  void stopOwnedBy(const Component* c);
  void stopAll();
  bool running(RoutineId id) const { return entries_.count(id.value) != 0; }
  size_t count() const { return entries_.size(); }

  // Phases, called by the engine's frame loop.
  void runFrameWaits();      // Frame, GameTime, RealTime, Condition
  void runPhysicsWaits();
  void runEndOfFrameWaits();

  // Called by wait objects from inside a suspended routine.
  void wait(uint32_t id, WaitKind kind, double target = 0, std::function<bool()> pred = {});
  bool waitFor(uint32_t id, RoutineId target);
  RoutineId startChild(Routine::Handle parent, Routine child);

 private:
  struct Entry {
    Routine::Handle h;
    ObjectHandle owner;
    const Component* ownerComponent = nullptr;
    WaitKind kind = WaitKind::None;
    double target = 0;
    uint64_t sinceFrame = 0;
    std::function<bool()> pred;
    uint32_t waitingFor = 0;
    std::vector<uint32_t> waiters;
    bool stopRequested = false;
    bool inList = false;
  };
  void resume(uint32_t id);
  void finish(uint32_t id);
  void destroyEntry(uint32_t id);
  void runList(std::vector<uint32_t>& list, WaitKind kind);

  const RoutineClock& clock_;
  uint32_t nextId_ = 1;
  std::unordered_map<uint32_t, Entry> entries_;
  std::unordered_map<uint32_t, std::vector<uint32_t>> byOwner_;  // object slot index → routine ids
  std::vector<uint32_t> frameList_, physicsList_, endList_;
  std::vector<uint32_t> runningStack_;
};

}  // namespace pv
