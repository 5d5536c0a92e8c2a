/*
 * Runs coroutines across frames by keeping each one's handle in an entry under a numeric id. A
 * co_await reaches wait(), which records the condition and queues the id for a phase of the frame,
 * or waitFor(), which adds the id to another routine's waiters. The phase calls go through
 * runList(), which resumes the entries that are ready. After a resume the routine stays suspended,
 * is finished so that its waiters continue, or is stopped if that was requested while it ran.
 */
#include "engine/loop/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace pv {
// Frame times are sums of 1/60 s steps; without slack a 0.1 s wait would land a frame late.
constexpr double kTimeSlack = 1e-6;

// The exception goes no further than the log: the coroutine reaches its final suspend point, so
// resume() sees it as done and its waiters continue as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error("routine ended by an exception: {}", e.what());
  } catch (...) {
    log::error("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// The child runs to its first wait inside startChild(). If it has already ended by then, waitFor()
// finds no entry and returns false, so the parent continues without suspending. The child has its
// own entry, so stopping the parent later does not stop it.
bool Routine::await_suspend(Handle parent) {
  RoutineScheduler* s = parent.promise().sched;
  RoutineId child = s->startChild(parent, std::move(*this));
  return s->waitFor(parent.promise().id, child);
}

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().sched->wait(h.promise().id, WaitKind::Frame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { h.promise().sched->wait(h.promise().id, WaitKind::EndOfFrame); }
void NextPhysicsStep::await_suspend(Routine::Handle h) const {
  h.promise().sched->wait(h.promise().id, WaitKind::PhysicsStep);
}
void Seconds::await_suspend(Routine::Handle h) const {
  h.promise().sched->wait(h.promise().id, WaitKind::GameTime, seconds);
}
void RealSeconds::await_suspend(Routine::Handle h) const {
  h.promise().sched->wait(h.promise().id, WaitKind::RealTime, seconds);
}
void Until::await_suspend(Routine::Handle h) {
  h.promise().sched->wait(h.promise().id, WaitKind::Condition, 0, std::move(pred));
}
bool RoutineWait::await_ready() const noexcept { return !target; }
bool RoutineWait::await_suspend(Routine::Handle h) const {
  return h.promise().sched->waitFor(h.promise().id, target);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, e] : entries_)
    if (e.h) e.h.destroy();
}

RoutineId RoutineScheduler::start(Routine r, ObjectHandle owner, const Component* ownerComponent) {
  Routine::Handle h = r.release();
  if (!h) return {};
  uint32_t id = nextId_++;
  // 0 means no routine, so the counter skips it when it wraps.
  if (nextId_ == 0) nextId_ = 1;
  h.promise().sched = this;
  h.promise().id = id;
  Entry& e = entries_[id];
  e.h = h;
  e.owner = owner;
  e.ownerComponent = ownerComponent;
  byOwner_[owner.id().index].push_back(id);
  resume(id);
  return RoutineId{id};
}

RoutineId RoutineScheduler::startChild(Routine::Handle parent, Routine child) {
  auto it = entries_.find(parent.promise().id);
  if (it == entries_.end()) return {};
  return start(std::move(child), it->second.owner, it->second.ownerComponent);
}

void RoutineScheduler::wait(uint32_t id, WaitKind kind, double amount, std::function<bool()> pred) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry& e = it->second;
  e.kind = kind;
  // runList() compares this with the current frame, so a zero-second wait begun in frame 10
  // resumes in frame 11 at the earliest.
  e.sinceFrame = clock_.frame;
  e.pred = std::move(pred);
  switch (kind) {
    case WaitKind::GameTime: e.target = clock_.gameTime + amount; break;
    case WaitKind::RealTime: e.target = clock_.realTime + amount; break;
    default: e.target = 0; break;
  }
  switch (kind) {
    case WaitKind::PhysicsStep: physicsList_.push_back(id); break;
    case WaitKind::EndOfFrame: endList_.push_back(id); break;
    default: frameList_.push_back(id); break;
  }
}

// Returns false when the target has ended or is the caller itself, which would wait forever; the
// caller then runs on. A routine waiting here is queued for no phase, so it is finish() of the
// target that resumes it.
bool RoutineScheduler::waitFor(uint32_t id, RoutineId target) {
  auto t = entries_.find(target.value);
  auto self = entries_.find(id);
  if (t == entries_.end() || self == entries_.end() || target.value == id) return false;
  t->second.waiters.push_back(id);
  self->second.kind = WaitKind::Routine;
  self->second.waitingFor = target.value;
  return true;
}

void RoutineScheduler::resume(uint32_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.kind = WaitKind::None;
  Routine::Handle h = it->second.h;
  runningStack_.push_back(id);
  h.resume();
  runningStack_.pop_back();
  // The entry is still there: stops of a running routine are only requested.
  it = entries_.find(id);
  if (it == entries_.end()) return;
  if (h.done())
    finish(id);
  else if (it->second.stopRequested)
    stop(RoutineId{id});
}

void RoutineScheduler::finish(uint32_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  std::vector<uint32_t> waiters = std::move(it->second.waiters);
  // The entry goes before the waiters run, so they see the routine as ended. Each waiter is looked
  // up again below because one resumed earlier may have stopped it.
  destroyEntry(id);
  for (uint32_t w : waiters) {
    auto wi = entries_.find(w);
    if (wi != entries_.end() && wi->second.kind == WaitKind::Routine && wi->second.waitingFor == id &&
        !wi->second.stopRequested)
      resume(w);
  }
}

void RoutineScheduler::destroyEntry(uint32_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  auto owned = byOwner_.find(it->second.owner.id().index);
  if (owned != byOwner_.end()) {
    auto& v = owned->second;
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
    if (v.empty()) byOwner_.erase(owned);
  }
  Routine::Handle h = it->second.h;
  // Erased before the frame is destroyed, so destructors of the routine's locals that call the
  // scheduler no longer find this id.
  entries_.erase(it);
  if (h) h.destroy();
}

void RoutineScheduler::stop(RoutineId rid) {
  auto it = entries_.find(rid.value);
  if (it == entries_.end()) return;
  // A coroutine frame must not be destroyed while it executes, so resume() completes the stop once
  // control returns to it.
  if (std::find(runningStack_.begin(), runningStack_.end(), rid.value) != runningStack_.end()) {
    it->second.stopRequested = true;
    return;
  }
  // A stopped routine counts as ended for those waiting on it.
  finish(rid.value);
}

void RoutineScheduler::stopOwnedBy(ObjectHandle owner) {
  auto it = byOwner_.find(owner.id().index);
  if (it == byOwner_.end()) return;
  std::vector<uint32_t> ids = it->second;
  for (uint32_t id : ids) {
    auto e = entries_.find(id);
    // The map key is just the slot index, so the full handle is compared to spare routines of
    // another object with the same index.
    if (e != entries_.end() && e->second.owner == owner) stop(RoutineId{id});
  }
}

void RoutineScheduler::stopOwnedBy(const Component* c) {
  std::vector<uint32_t> ids;
  for (auto& [id, e] : entries_)
    if (e.ownerComponent == c) ids.push_back(id);
  // Until the id counter wraps, ascending order puts a parent before the child it started. With
  // parent 4 awaiting child 5, stopping 4 first leaves 5 without a waiter; the reverse order would
  // resume 4.
  std::sort(ids.begin(), ids.end());
  for (uint32_t id : ids) stop(RoutineId{id});
}

void RoutineScheduler::stopAll() {
  std::vector<uint32_t> ids;
  for (auto& [id, e] : entries_) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (uint32_t id : ids) stop(RoutineId{id});
}

void RoutineScheduler::runList(std::vector<uint32_t>& list, WaitKind phase) {
  std::vector<uint32_t> cur;
  // Waits registered during this pass go into the emptied list, so a routine that waits for the
  // same phase again is not visited twice.
  cur.swap(list);
  for (size_t i = 0; i < cur.size(); ++i) {
    uint32_t id = cur[i];
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    Entry& e = it->second;
    bool mine;
    switch (phase) {
      case WaitKind::Frame:
        mine = e.kind == WaitKind::Frame || e.kind == WaitKind::GameTime || e.kind == WaitKind::RealTime ||
               e.kind == WaitKind::Condition;
        break;
      default: mine = e.kind == phase; break;
    }
    if (!mine) continue;  // it waits on something else now, and sits in that list
    bool ready = true;
    switch (e.kind) {
      case WaitKind::Frame: ready = clock_.frame > e.sinceFrame; break;
      case WaitKind::GameTime: ready = clock_.frame > e.sinceFrame && clock_.gameTime + kTimeSlack >= e.target; break;
      case WaitKind::RealTime: ready = clock_.frame > e.sinceFrame && clock_.realTime + kTimeSlack >= e.target; break;
      case WaitKind::Condition: ready = !e.pred || e.pred(); break;
      default: break;
    }
    if (ready)
      resume(id);
    else
      list.push_back(id);
  }
}

void RoutineScheduler::runFrameWaits() { runList(frameList_, WaitKind::Frame); }
void RoutineScheduler::runPhysicsWaits() { runList(physicsList_, WaitKind::PhysicsStep); }
void RoutineScheduler::runEndOfFrameWaits() { runList(endList_, WaitKind::EndOfFrame); }

}  // namespace pv
