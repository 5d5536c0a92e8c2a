// What the bubble grid asks of the level controller (`LevelController`) and of the level state machine
// (`LevelStateMachine`), as two narrow interfaces that those components implement.
//
// A component that implements one installs itself when it wakes (`install(this, objectHandle())`);
// it is uninstalled when it is destroyed (the interface's destructor does it) or explicitly. While
// none is installed, or once the installing object is gone, `current()` is nullptr and the grid does
// without: no palette of its own beyond the level's, no launching bubble to record, no state change.
// Main thread only.
#pragma once
#include <map>

#include "engine/object/handle.h"
#include "level/item_kind.h"

namespace pv {

class Ball;

namespace detail {
/// One installed implementation of an interface, valid while its owner object lives.
template <class I>
class LinkSlot {
 public:
  static void install(I* link, ObjectHandle owner) {
    link_ = link;
    owner_ = owner;
  }
  static void uninstall(const I* link) {
    if (link_ == link) {
      link_ = nullptr;
      owner_ = {};
    }
  }
  static I* current() { return link_ && owner_ ? link_ : nullptr; }

 private:
  inline static I* link_ = nullptr;
  inline static ObjectHandle owner_;
};
}  // namespace detail

/// The level controller's side, implemented by `LevelController`.
class GridControllerLink : public detail::LinkSlot<GridControllerLink> {
 public:
  virtual ~GridControllerLink() { uninstall(this); }
  /// The live palette (`LevelController.colorsDict`): colours of the ordinary bubbles still attached,
  /// keys 0 … n − 1. New bubbles for the player draw from it while it holds a colour.
  virtual const std::map<int, ItemColor>& livePalette() const = 0;
  /// The bubble put into the catapult slot becomes `LevelController.launchingBall`.
  virtual void setLaunchingBall(Ball& ball) = 0;
  /// `LevelController::blockGame`: block shooting until the field settles.
  virtual void blockGame() = 0;
};

/// The level state machine's side (`LevelStateMachine::Instance->status()`), as `LevelState` numbers.
class GridStateLink : public detail::LinkSlot<GridStateLink> {
 public:
  virtual ~GridStateLink() { uninstall(this); }
  virtual int status() const = 0;
  virtual void setStatus(int state) = 0;
};

/// The `LevelState` values the grid uses.
namespace gridstate {
constexpr int WaitForPopup = 12;
constexpr int PrePlayBanner = 16;
}  // namespace gridstate

}  // namespace pv
