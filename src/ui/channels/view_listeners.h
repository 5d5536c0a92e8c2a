// View listeners: small components that show what the village controllers raise on their view
// channels (panels shown or hidden, buttons enabled, pictures, numbers).
//
// Each subscribes its handler when its object wakes and removes it when the component is destroyed.
// Hiding the object does not unsubscribe: a panel toggle sits on an object that is active when its
// scene loads, hides itself at once when `initialShown` is false and stays subscribed while hidden,
// so a later raise can show it again. An object inactive at load never wakes and hears nothing.
// A channel field left unbound is logged when the object wakes (see channel_listen.h).
#pragma once
#include <string>

#include "engine/core/notification.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "ui/channels/event_channel.h"

namespace pv {

class UISelectable;
class UIImage;
class UIText;

/// Shows or hides its own object.
class UIController : public Component {
 public:
  bool initialShown = true;
  bool invert = false;
  BoolChannel* toggleEventChannel = nullptr;

  /// Shows the object when `show` differs from `invert`, hides it otherwise.
  void toggle(bool show);

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  Subscription<bool> sub_;
};

/// Makes a button pressable or not.
class UIButtonController : public Component {
 public:
  bool initialInteractable = true;
  bool invert = false;
  /// The button; when unset, the button on this object.
  Ref<UISelectable> button;
  BoolChannel* toggleEventChannel = nullptr;

  /// Pressable when `show` differs from `invert`.
  void toggle(bool show);

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  UISelectable* target();
  Subscription<bool> sub_;
};

/// Puts the received picture into an image.
class UISpriteController : public Component {
 public:
  /// The image; when unset, the image on this object.
  Ref<UIImage> image;
  SpriteChannel* updateUISpriteEvent = nullptr;

  void updateSprite(const Texture& value);

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  Subscription<const Texture&> sub_;
};

/// Writes `initText` followed by the received number with thousands separators ("n0").
class UITextController : public Component {
 public:
  /// The label; when unset, the text on this object.
  Ref<UIText> text;
  std::string initText;
  IntChannel* updateUITextEvent = nullptr;

  void updateText(int32_t value);

 protected:
  void onWake() override;
  void onDestroy() override;

 private:
  Subscription<int32_t> sub_;
};

}  // namespace pv
