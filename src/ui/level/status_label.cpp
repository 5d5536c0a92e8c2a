/*
 * Fills a text widget each frame with the value chosen by the object's name, and holds the number
 * formatting that the coin and star counts use. `onFrame` picks the source and passes the string
 * to `show()`; two names have side effects, the low-moves alert and the error box. The box is a
 * separate root object reached through `box_`, so the label itself must hide it when disabled and
 * destroy it at its own end. `onLateFrame` places the box again after `onFrame` may have created
 * it.
 */
#include "ui/level/status_label.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "economy/economy.h"
#include "economy/game_settings.h"
#include "engine/anim/animator.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "sound/sound_bank.h"

namespace pv {

namespace {
constexpr float kCounterMessageFontPx = 20.f;  // output pixels, inside the 30 px box
}  // namespace

// ---- Digit grouping ----

DigitGrouping digitGroupingOf(const std::locale& loc) {
  const auto& punct = std::use_facet<std::numpunct<char>>(loc);
  const std::string sizes = punct.grouping();
  // The unsigned type matters: `std::isprint` is undefined for negative values, which a plain char
  // above 0x7e can give.
  const auto sep = static_cast<unsigned char>(punct.thousands_sep());
  // The "C" locale groups nothing; a multi-byte separator arrives as a lone byte the font cannot
  // draw. Both get the fixed grouping, so a label never shows garbage or one long run of digits.
  const bool groups = !sizes.empty() && sizes[0] > 0 && sizes[0] != CHAR_MAX;
  if (!groups || sep > 0x7e || !std::isprint(sep)) return DigitGrouping{};
  return DigitGrouping{char(sep), sizes};
}

const std::locale& deviceLocale() {
  static const std::locale loc = [] {
    try {
      // The empty name asks for the user's preferred locale, and the constructor throws when that
      // one cannot be made.
      return std::locale("");
    } catch (const std::exception&) {
      // An environment naming a locale that is not installed.
      return std::locale::classic();
    }
  }();
  return loc;
}

std::string formatN0(long long value, const DigitGrouping& grouping) {
  // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude does not
  // fit the signed type.
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  size_t sizeIndex = 0;
  auto groupAt = [&](size_t i) -> int {
    if (grouping.sizes.empty()) return 0;
    // Past the end of the list the last size repeats. With sizes 3 then 2, 1234567 becomes
    // "12,34,567".
    const char g = grouping.sizes[std::min(i, grouping.sizes.size() - 1)];
    return (g <= 0 || g == CHAR_MAX) ? 0 : int(g);
  };
  int group = groupAt(sizeIndex);
  int inGroup = 0;
  // Digits are taken from the right and the text is built backwards, which is why the sign is
  // appended last and the whole is reversed.
  for (size_t i = digits.size(); i-- > 0;) {
    out.push_back(digits[i]);
    ++inGroup;
    // The `i > 0` test prevents a leading separator when the digits fill the last group exactly,
    // as in 999.
    if (i > 0 && group > 0 && inGroup == group) {
      out.push_back(grouping.separator);
      inGroup = 0;
      group = groupAt(++sizeIndex);
    }
  }
  if (value < 0) out.push_back('-');
  std::reverse(out.begin(), out.end());
  return out;
}

std::string formatN0(long long value, const std::locale& loc) { return formatN0(value, digitGroupingOf(loc)); }

std::string formatN0(long long value) {
  // Computed on the first call and kept, so the locale is not queried again each frame.
  static const DigitGrouping device = digitGroupingOf(deviceLocale());
  return formatN0(value, device);
}

// ---- The label ----

void StatusLabel::onStart() { label = object().getComponent<UIText>(); }

void StatusLabel::show(const std::string& text) {
  // Assigns only on a change, so a steady value does not rewrite the widget's text every frame.
  if (UIText* t = label.get(); t && t->text != text) t->text = text;
}

void StatusLabel::onFrame() {
  if (!label.get()) return;
  const std::string& name = object().name();
  if (name == "Moves") {
    const int moves = int(LevelRecord::limitAmount());
    show(std::to_string(moves));
    // Runs again on every frame that meets the condition; `movesAlert()` itself decides whether to
    // sound.
    if (moves <= kMovesAlertAt && LevelStateMachine::currentStatus() == LevelState::Playing) movesAlert();
  } else if (name == "Scores" || name == "Score") {
    show(std::to_string(LevelController::score));
  } else if (name == "Level") {
    show(std::to_string(std::max(1, scene().engine().prefs().getInt("OpenLevel"))));
  } else if (name == "Target") {
    showTarget();
  } else if (name == "Lifes") {
    Economy* economy = Economy::Instance.get();
    show(std::to_string(economy ? economy->getLife() : Economy::lives));
  } else if (name == "Gems") {
    show(formatN0(Economy::gems));
  } else if (name == "Stars") {
    show(formatN0(Economy::stars));
  } else if (name == "GemsToGet") {
    show(kGemsToGet);
  } else if (name == "Shields") {
    show(std::to_string(Economy::shields));
  } else if (name == "PriceRefill") {
    if (GameSettings* settings = GameSettings::THIS.get()) show(std::to_string(settings->costIfRefill));
  } else if (name == "FailedExtraMoves") {
    if (GameSettings* settings = GameSettings::THIS.get()) show("+" + std::to_string(settings->extraFailedMoves));
  }
  // `showTarget()` may have set this flag just above, so the box appears in the same frame. The
  // flag stays set, so this also brings the box back after `onDisable()` hid it.
  if (dispMsg) {
    SceneObject* box = box_.get();
    if (!box) box = &makeMessageBox();
    if (!box->activeSelf()) box->setActive(true);
  }
}

void StatusLabel::showTarget() {
  if (!LevelRecord::isTargetPets()) {
    dispMsg = true;
    return;
  }
  show(std::to_string(LevelRecord::getTargetCount()) + "/" + std::to_string(LevelRecord::getTotalTargetCount()));
}

void StatusLabel::movesAlert() {
  UIText* t = label.get();
  t->color = alertColor;
  t->outlineColor = alertOutlineColor;
  t->outlineWidth = alertOutlineWidth;
  Animator* anim = object().getComponent<Animator>();
  if (anim && anim->currentStateName() == alertState) return;
  // The alert sounds when its animation starts. A label whose object has no such animation sounds
  // it once: there is nothing whose end could start it again.
  const bool started = anim && anim->Play(alertState);
  // Without a playable animation the first call sounds and sets `alerting_`, and later calls stop
  // here. A successful start always goes on to the sound.
  if (!started && alerting_) return;
  alerting_ = true;
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->alert);
}

// ---- The error box ----

SceneObject& StatusLabel::makeMessageBox() {
  Scene& s = scene();
  // Created without a parent, so the box does not follow the label's own active state or lifetime.
  UIRect& root = createUIObject(s, "CubsMessage", nullptr);
  root.stretchToParent();
  root.object().addComponent<Canvas>().sortingOrder = kMessageCanvasOrder;
  UIRect& box = createUIObject(s, "Box", &root.object());
  auto& bg = box.object().addComponent<UIImage>();
  bg.color = Color{0.08f, 0.06f, 0.05f, 0.78f};
  bg.cornerRadius = 4.f;
  UIRect& text = createUIObject(s, "Text", &box.object());
  text.stretchToParent();
  auto& t = text.object().addComponent<UIText>();
  t.text = kPetsMessage;
  t.bold = true;
  t.shrinkToFit = true;
  t.color = Color::white();
  // Must be set before `placeMessageBox()`, which finds the box through this handle and otherwise
  // returns at once.
  box_ = root.object().handle();
  placeMessageBox();
  return root.object();
}

void StatusLabel::placeMessageBox() {
  SceneObject* root = box_.get();
  if (!root) return;
  SceneObject* boxObj = root->findChild("Box");
  Canvas* canvas = root->getComponent<Canvas>();
  if (!boxObj || !canvas) return;
  const Vec2 screen = scene().engine().screenSize();
  // The lower bound keeps the divisions below from dividing by zero.
  const float scale = std::max(1e-3f, canvas->scaleFor(toPixelSize(screen)));
  const float top = float(int(screen.y) / 2) - kMessageInset;
  UIRect& r = uiRectOf(*boxObj);
  r.setAnchors({0.f, 1.f}, {0.f, 1.f});
  r.pivot = {0.f, 1.f};
  // Dividing by the scale turns output pixels into canvas units. On a 1080 x 1920 screen at scale
  // 2, top is 955, the position is (2.5, -477.5) and the size is 535 x 15. The offset is negative
  // because the box hangs down from the top-left anchor.
  r.anchoredPosition = {kMessageInset / scale, -top / scale};
  r.sizeDelta = {std::max(0.f, screen.x - 2.f * kMessageInset) / scale, kMessageHeight / scale};
  if (SceneObject* textObj = boxObj->findChild("Text"))
    if (auto* t = textObj->getComponent<UIText>()) t->fontSize = kCounterMessageFontPx / scale;
}

void StatusLabel::onLateFrame() {
  // Does nothing until the box has been made.
  if (box_) placeMessageBox();
}

void StatusLabel::onDisable() {
  if (SceneObject* box = box_.get()) box->setActive(false);
}

void StatusLabel::onDestroy() {
  if (SceneObject* box = box_.get()) scene().destroy(box);
}

}  // namespace pv
