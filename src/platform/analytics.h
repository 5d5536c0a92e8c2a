// The analytics event reporter: the game reports named events ("village_built", ...) and forgets
// them. A report never fails, blocks, or throws, whatever the name holds.
//
// `AnalyticsReporter` is the base every reporter derives from: it lets the trace watch each event
// before the reporter delivers it. Main thread only.
#pragma once
#include <functional>
#include <string_view>

namespace pv {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  /// Reports one event by its name alone. Fire-and-forget.
  virtual void report(std::string_view eventName) = 0;
};

class AnalyticsReporter : public IAnalytics {
 public:
  using Observer = std::function<void(std::string_view eventName)>;

  /// Calls the observer (if any), then delivers the event. Exceptions from either are logged and
  /// swallowed: analytics must never take the game down.
  void report(std::string_view eventName) final;
  /// One observer (the trace); nullptr removes it. It sees every reported event, delivered or not.
  void setObserver(Observer obs) { observer_ = std::move(obs); }

 protected:
  /// Sends the event to wherever this reporter sends events.
  virtual void deliver(std::string_view eventName) = 0;

 private:
  Observer observer_;
};

}  // namespace pv
