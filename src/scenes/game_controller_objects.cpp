/*
 * Builds the objects that the level controller works with and ties them together by handles,
 * pointers and callbacks. addControllerObjects puts the LevelController on the main camera before
 * it makes the score bar and the hint arrows, because both store handles in it. The running values
 * go on the "HUD" canvas, while the notices go on "Canvas" and start inactive. Taps come back
 * through two buttons: one asks the controller to swap the queue, the other stops the banner shown
 * before play. The LevelStateMachine is added last, once everything else is in place.
 */
#include "scenes/game_controller_objects.h"

#include <string>
#include <vector>

#include "art/bubble_art.h"
#include "art/hud_art.h"
#include "engine/anim/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/log.h"
#include "engine/object/scene_object.h"
#include "engine/render/paint.h"
#include "engine/render/painter.h"
#include "engine/render/path.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/level_record.h"
#include "play/level_controller.h"
#include "play/level_state_machine.h"
#include "play/score_bar.h"
#include "play/thrower_character.h"
#include "scenes/game_scene.h"
#include "sound/sound_bank.h"
#include "sound/sound_clips.h"
#include "ui/level/pre_play_banner.h"
#include "ui/level/status_label.h"

namespace popvale {
using namespace pv;

namespace {
// HUD layout, reference pixels of the 1080×1920 canvas (128 px per world unit at that size).
constexpr float kHudPxPerUnit = 1920.f / (2.f * gamelayout::kCameraSize);
constexpr Vec2 kScoreBarSize{600.f, 75.f};
// Vertical offsets count from the canvas's upper edge with y growing upwards, so going down the
// screen takes negative values.
constexpr float kScoreBarTop = -38.f;
constexpr float kHudStarPx = 64.f;
constexpr float kLabelWidth = 190.f;
constexpr Vec2 kMovesSize{kLabelWidth, 80.f};
constexpr Vec2 kLevelBadgeSize{230.f, 54.f};
// The bar ends 38 + 75 = 113 px down, so the badge starts 9 px below it and ends at 122 + 54 = 176
// px. A taller bar or badge needs this offset checked again.
constexpr float kLevelBadgeTop = -122.f;  // under the score bar, above the field (~210 px down)
constexpr float kAlertPulseSeconds = 0.7f;
constexpr float kAlertPulseScale = 1.2f;
constexpr float kGoalPx = 120.f;
constexpr Vec2 kGoalFromBottomLeft{130.f, 330.f};
constexpr float kChangeButtonPx = 150.f;
constexpr Vec2 kArrowsOffset{0.f, 1.25f};  // above the catapult, world units
constexpr Vec2 kCharacterOffset{1.7f, -0.45f};
// "boxSecond" lets go of a bubble farther than 0.9 from it; the third place must lie closer, or the
// bubble moving up from it is let go before it arrives.
constexpr float kThirdPlaceReach = 0.85f;

// Draws white strokes on an otherwise empty image. The tips lie at y = 20, 72 and 124 with
// opacities 0.95, 0.70 and 0.45, so the topmost chevron is the strongest. The last one ends at 124
// + 44 = 168, which leaves room for half the 16 px stroke inside the 192 px height.
Image paintHintArrows() {
  // Three chevrons pointing up, fading towards the bottom: "aim up from here".
  const int w = 128, h = 192;
  Image img(w, h);
  Painter p(img);
  for (int i = 0; i < 3; ++i) {
    const float top = 20.f + float(i) * 52.f;
    Path chevron;
    chevron.moveTo({16.f, top + 44.f}).lineTo({64.f, top}).lineTo({112.f, top + 44.f});
    const float alpha = 0.95f - 0.25f * float(i);
    p.stroke(chevron, 16.f, Paint::solid(Color{1.f, 1.f, 1.f, alpha}));
  }
  return img;
}

// Makes one label in the common HUD style and returns its text component, so that the caller can
// set a fixed caption or reach the object to attach a StatusLabel. Longer values shrink to stay
// inside `size`, so the font size is an upper limit.
UIText& hudText(Scene& s, const char* name, SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize) {
  UIRect& r = placeUI(createUIObject(s, name, parent), anchor, pos, size);
  auto& t = r.object().addComponent<UIText>();
  t.fontSize = fontSize;
  t.bold = true;
  t.shrinkToFit = true;
  t.color = Color::white();
  t.outlineColor = Color::hex("#8A5A2B");
  t.outlineWidth = 4.f;
  return t;
}

/// A star slot with its star image (inactive until earned) under `parent`; returns the star image.
SceneObject& hudStarImage(Scene& s, const char* name, SceneObject* parent, Vec2 pos) {
  // The slot and the star are separate objects of equal size: the empty slot stays visible while
  // the star inside it is switched on later. The returned handle must therefore be the star's, as
  // switching the slot would hide the marker too.
  UIRect& slot = placeUI(createUIObject(s, name, parent), {0.5f, 0.5f}, pos, {kHudStarPx, kHudStarPx});
  slot.object().addComponent<UIImage>().texture = BubbleArt::sprite("star_slot");
  UIRect& star = placeUI(createUIObject(s, "StarImage", &slot.object()), {0.5f, 0.5f}, {0, 0}, {kHudStarPx, kHudStarPx});
  star.object().addComponent<UIImage>().texture = BubbleArt::sprite("star_icon");
  star.object().addComponent<UIPopIn>();
  star.object().setActive(false);
  return star.object();
}

// Puts the frame, the fill and the three star markers together, and hands the stars to the
// controller, which must already exist.
void buildScoreBar(Scene& s, SceneObject& hud, LevelController& controller) {
  UIRect& bar = placeUI(createUIObject(s, "ScoreBar", &hud), {0.5f, 1.f}, {0.f, kScoreBarTop}, kScoreBarSize);
  bar.object().addComponent<UIImage>().texture = BubbleArt::sprite("score_bar_frame");
  // The art is measured in its own pixels; one factor taken from the width scales the trough to
  // the bar, so the fill keeps matching the frame when kScoreBarSize changes in proportion.
  const float scale = kScoreBarSize.x / float(art::kScoreBarWidth);
  UIRect& fill = placeUI(createUIObject(s, "Fill", &bar.object()), {0.5f, 0.5f}, {0.f, 0.f},
                         {art::kScoreTrough.w * scale, art::kScoreTrough.h * scale});
  auto& fillImage = fill.object().addComponent<UIImage>();
  fillImage.texture = BubbleArt::sprite("score_bar_fill");
  fillImage.fillMethod = FillMethod::Horizontal;
  fillImage.fillOrigin = FillOrigin::Left;
  fillImage.fillAmount = 1.f;  // the full length
  auto& script = bar.object().addComponent<ScoreBar>();
  script.slider = &fillImage;

  // The markers move to the thresholds; the third star sits at the bar's end.
  SceneObject& star1 = hudStarImage(s, "Star1", &bar.object(), {0.f, 0.f});
  // Like the first marker, this one is made at the bar's middle only as a starting place. The
  // third gets its final place at once: 600 / 2 = 300 px right of the middle.
  SceneObject& star2 = hudStarImage(s, "Star2", &bar.object(), {0.f, 0.f});
  SceneObject& star3 = hudStarImage(s, "Star3", &bar.object(), {kScoreBarSize.x / 2.f, 0.f});
  // Kept in order, first star at index 0. These are the inactive star images, not their slots.
  controller.starsObject = {star1.handle(), star2.handle(), star3.handle()};
}

/// "Moves": the moves left, which turn red and pulse (about their middle) once five or fewer are left.
void buildMovesLabel(Scene& s, SceneObject& hud) {
  // Half the size is added to the corner offset because the pivot moves to the middle below: 24 +
  // 95 = 119 across and -48 - 40 = -88 down. The label's upper left corner thus stays at (24,
  // -48), and the pulse grows evenly to all sides.
  UIText& moves = hudText(s, "Moves", &hud, {0.f, 1.f}, {24.f + kMovesSize.x / 2.f, -48.f - kMovesSize.y / 2.f}, kMovesSize, 64.f);
  moves.object().getComponent<UIRect>()->pivot = {0.5f, 0.5f};
  auto& anim = moves.object().addComponent<Animator>();
  anim.addState("Idle", AnimClip("idle", 0.f));
  AnimClip pulse("Alert", kAlertPulseSeconds, true);
  // The scale peaks at 1.2 after 0.35 s and is back at 1 after 0.7 s. The first and last keys must
  // be equal, or the loop would jump at each repeat.
  pulse.uniformScale("", {{0.f, 1.f}, {kAlertPulseSeconds / 2.f, kAlertPulseScale}, {kAlertPulseSeconds, 1.f}}, Interp::Smooth);
  anim.addState("Alert", std::move(pulse));
  // The state is looked up by its name, so this string has to match the "Alert" state added above.
  moves.object().addComponent<StatusLabel>().alertState = "Alert";
}

/// A small "LEVEL n" badge centred under the score bar.
void buildLevelBadge(Scene& s, SceneObject& hud) {
  UIRect& badge = placeUI(createUIObject(s, "LevelBadge", &hud), {0.5f, 1.f}, {0.f, kLevelBadgeTop}, kLevelBadgeSize);
  auto& bg = badge.object().addComponent<UIImage>();
  bg.color = Color::hex("#FFF4DC");
  bg.cornerRadius = kLevelBadgeSize.y / 2.f;
  bg.borderWidth = 4.f;
  bg.borderColor = Color::hex("#8A5A2B");
  bg.raycastTarget = false;
  // With half = 115 the caption is 98.9 px wide around -51.75 and ends at -2.3, while the number
  // is 92 px wide around 51.75 and starts at 5.75. Right and left alignment then keep the pair
  // together however many digits the level has.
  const float half = kLevelBadgeSize.x / 2.f;
  // "LEVEL" ends just left of the middle, the number starts just right of it.
  UIRect& caption = placeUI(createUIObject(s, "LevelCaption", &badge.object()), {0.5f, 0.5f}, {-half * 0.45f, 0.f},
                            {half * 0.86f, kLevelBadgeSize.y - 14.f});
  auto& captionText = caption.object().addComponent<UIText>();
  captionText.text = "LEVEL";
  captionText.fontSize = 28.f;
  captionText.bold = true;
  captionText.shrinkToFit = true;
  captionText.align = HAlign::Right;
  captionText.color = Color::hex("#8A5A2B");
  UIRect& number = placeUI(createUIObject(s, "Level", &badge.object()), {0.5f, 0.5f}, {half * 0.45f, 0.f},
                           {half * 0.8f, kLevelBadgeSize.y - 8.f});
  auto& numberText = number.object().addComponent<UIText>();
  numberText.fontSize = 36.f;
  numberText.bold = true;
  numberText.shrinkToFit = true;
  numberText.align = HAlign::Left;
  numberText.color = Color::hex("#E0632A");
  number.object().addComponent<StatusLabel>();
}

// Fills the HUD canvas from top to bottom. The controller is passed in only for the star handles;
// the swap button finds it when tapped.
void buildHud(Scene& s, LevelController& controller) {
  SceneObject& hud = s.createObject("HUD");
  hud.addComponent<UIRect>().stretchToParent();
  hud.addComponent<Canvas>().sortingOrder = 5;  // under "Canvas", which carries the notices

  buildScoreBar(s, hud, controller);
  hudText(s, "MovesCaption", &hud, {0.f, 1.f}, {24.f, -12.f}, {kLabelWidth, 40.f}, 30.f).text = "MOVES";
  buildMovesLabel(s, hud);
  hudText(s, "ScoreCaption", &hud, {1.f, 1.f}, {-24.f, -12.f}, {kLabelWidth, 40.f}, 30.f).text = "SCORE";
  hudText(s, "Score", &hud, {1.f, 1.f}, {-24.f, -48.f}, {kLabelWidth, 80.f}, 56.f).object().addComponent<StatusLabel>();
  buildLevelBadge(s, hud);

  // The goal: the pets rescued so far; freed pets fly to the icon in the corner beside the queue.
  UIRect& goal = placeUI(createUIObject(s, "Target_Icon", &hud), {0.f, 0.f}, kGoalFromBottomLeft, {kGoalPx, kGoalPx});
  goal.object().addComponent<UIImage>().texture = BubbleArt::sprite("pet_goal_frame");
  UIRect& pet = placeUI(createUIObject(s, "Pet", &goal.object()), {0.5f, 0.5f}, {0.f, 6.f}, {kGoalPx * 0.7f, kGoalPx * 0.7f});
  pet.object().addComponent<UIImage>().texture = BubbleArt::sprite("pet_puppy_blue");
  hudText(s, "Target", &goal.object(), {0.5f, 0.f}, {0.f, -34.f}, {kGoalPx * 1.4f, 56.f}, 44.f).object().addComponent<StatusLabel>();

  // The swap button lies over the next bubble: tapping it swaps the two front bubbles.
  const Vec2 second = gamelayout::kSecond;
  // Turns the slot's world place into canvas pixels. The camera's half height is added because the
  // button is anchored to the bottom edge, and half the button is taken off to centre it on the
  // slot. At 128 px per unit (half height 7.5), a slot at y = -5 would give 2.5 * 128 - 75 = 245.
  // This assumes a camera centred on the world's origin.
  const Vec2 fromBottom{second.x * kHudPxPerUnit, (second.y + gamelayout::kCameraSize) * kHudPxPerUnit - kChangeButtonPx / 2.f};
  UIRect& change = placeUI(createUIObject(s, "Change", &hud), {0.5f, 0.f}, fromBottom, {kChangeButtonPx, kChangeButtonPx});
  auto& hit = change.object().addComponent<UIImage>();
  // Fully transparent: the image is there to give the button an area to hit, and the bubble below
  // stays visible.
  hit.color = Color{1.f, 1.f, 1.f, 0.f};
  hit.cornerRadius = kChangeButtonPx / 2.f;
  auto& button = change.object().addComponent<UIButton>();
  // The controller is looked up at each tap instead of being captured, so a tap without a
  // controller does nothing. The state check keeps the queue from being swapped before play begins
  // or after it ends.
  button.onClick.push_back([] {
    LevelController* c = LevelController::inst.get();
    if (c && LevelStateMachine::currentStatus() == LevelState::Playing) c->swapQueueBubbles();
  });
}

// Makes a centred panel with one line of text and leaves it inactive for others to show. The
// label's name "Text" matters: the banner before play finds it by that name to restyle it.
SceneObject& noticePanel(Scene& s, const char* name, SceneObject& canvas, const char* text) {
  UIRect& panel = placeUI(createUIObject(s, name, &canvas), {0.5f, 0.5f}, {0.f, 120.f}, {820.f, 240.f});
  auto& bg = panel.object().addComponent<UIImage>();
  bg.color = Color::hex("#FFF4DC");
  bg.cornerRadius = 56.f;
  bg.borderWidth = 8.f;
  bg.borderColor = Color::hex("#8A5A2B");
  bg.softness = 18.f;
  panel.object().addComponent<UIPopIn>();
  UIRect& label = placeUI(createUIObject(s, "Text", &panel.object()), {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 180.f});
  auto& t = label.object().addComponent<UIText>();
  t.text = text;
  t.fontSize = 96.f;
  t.bold = true;
  t.shrinkToFit = true;
  t.color = Color::hex("#8A5A2B");
  panel.object().setActive(false);
  panel.object().setSiblingIndex(0);  // under whatever else the canvas shows (the level's error panel)
  return panel.object();
}

/// The banner before play: the level number and the goal; a tap or 1.6 s lets play begin.
void buildPrePlayBanner(Scene& s, SceneObject& canvas) {
  // The script sits on this holder, which stays active, while the panel it shows starts inactive
  // below it. On the panel itself the script would be switched off along with it.
  UIRect& holderRect = createUIObject(s, "PreTutorial", &canvas);
  holderRect.stretchToParent();
  SceneObject& holder = holderRect.object();
  auto& banner = holder.addComponent<PrePlayBanner>();
  SceneObject& panel = noticePanel(s, "PrePlayBanner", holder, "Level");
  // Enlarges the standard notice from 820 × 240 to make room for two rows: the title moves up to y
  // = 90, and the goal line with its pet goes to y = -90.
  panel.getComponent<UIRect>()->sizeDelta = {860.f, 420.f};
  UIText* title = panel.findChild("Text")->getComponent<UIText>();
  title->fontSize = 110.f;
  panel.findChild("Text")->getComponent<UIRect>()->anchoredPosition = {0.f, 90.f};
  UIRect& goal = placeUI(createUIObject(s, "Goal", &panel), {0.5f, 0.5f}, {60.f, -90.f}, {560.f, 110.f});
  auto& goalText = goal.object().addComponent<UIText>();
  goalText.text = "Free the pets!";
  goalText.fontSize = 64.f;
  goalText.bold = true;
  goalText.shrinkToFit = true;
  goalText.color = Color::hex("#2E8B57");
  UIRect& pet = placeUI(createUIObject(s, "Pet", &panel), {0.5f, 0.5f}, {-270.f, -90.f}, {130.f, 130.f});
  pet.object().addComponent<UIImage>().texture = BubbleArt::sprite("pet_puppy_blue");
  auto& tap = panel.addComponent<UIButton>();
  // A checked reference, so a tap that comes after the banner is gone is ignored.
  Ref<PrePlayBanner> ref(&banner);
  tap.onClick.push_back([ref] {
    if (PrePlayBanner* b = ref.get()) b->stop();
  });
  banner.panel = panel.handle();
  banner.title = title;
}

// Uses the scene's own "Canvas" with its sorting order if there is one. The fallback gets order
// 10, which keeps the notices over the HUD at 5.
void buildNotices(Scene& s) {
  SceneObject* canvas = s.find("Canvas");
  if (!canvas) {
    canvas = &s.createObject("Canvas");
    canvas->addComponent<UIRect>().stretchToParent();
    canvas->addComponent<Canvas>().sortingOrder = 10;
  }
  noticePanel(s, "OutOfMoves", *canvas, "Out of moves!");
  noticePanel(s, "LevelCleared", *canvas, "Level cleared!");
  buildPrePlayBanner(s, *canvas);
}

// Sets up the animation states and the parameters that ThrowerCharacter drives through the
// Animator pointer it is given.
void buildCharacter(Scene& s) {
  SceneObject& c = s.createObject("Character");
  // The place must be set before the clips are made, because the "Win" clip below takes its keys
  // from the current local position.
  c.setPosition(gamelayout::kCatapult + kCharacterOffset);
  auto& anim = c.addComponent<Animator>();
  anim.addBool("Idle");
  anim.addBool("Lose");
  anim.addBool("Win");
  anim.addTrigger("Throw");
  anim.addState("Idle", AnimClip("idle", 1.f, true));
  AnimClip throwClip("throw", 0.3f);
  throwClip.uniformScale("", {{0.f, 1.f}, {0.12f, 1.15f}, {0.3f, 1.f}}, Interp::Smooth);
  anim.addState("Throw", std::move(throwClip));
  AnimClip winClip("win", 0.6f, true);
  // The keys hold absolute positions, not offsets: a hop of 0.25 units up and back in 0.6 s.
  // Moving the character later without rebuilding this clip would make it hop at the old place.
  winClip.localPosition("", {{0.f, c.localPosition()}, {0.3f, c.localPosition() + Vec2{0.f, 0.25f}}, {0.6f, c.localPosition()}},
                        Interp::Smooth);
  anim.addState("Win", std::move(winClip));
  anim.addState("Lose", AnimClip("lose", 1.f, true));
  // A throw can start from any state and returns to "Idle" by itself when its 0.3 s clip ends.
  // "Win" and "Lose" have no such way back, so they loop on.
  anim.addTransition(kAnyState, "Throw").whenTrigger("Throw");
  anim.addTransition("Throw", "Idle").atEndOfClip();
  anim.addTransition(kAnyState, "Win").whenBool("Win", true);
  anim.addTransition(kAnyState, "Lose").whenBool("Lose", true);
  c.addComponent<ThrowerCharacter>().anim = &anim;
}
// Moves "boxFirst" along the straight line towards "boxSecond" until it is within reach; without
// both slots it does nothing.
void pullThirdPlaceIn(Scene& s) {
  SceneObject* second = s.findAny("boxSecond");
  SceneObject* first = s.findAny("boxFirst");
  if (!second || !first) return;
  const Vec2 from = second->position();
  const Vec2 d = first->position() - from;
  const float len = d.length();
  // Slots 1.2 apart give a factor of 0.85 / 1.2 = 0.71, which leaves them 0.85 apart. Closer slots
  // stay where they are, and the test also rules out dividing by zero when both share one place.
  if (len > kThirdPlaceReach) first->setPosition(from + d * (kThirdPlaceReach / len));
}
}  // namespace

void addControllerObjects(Scene& s) {
  // Painted on the first call and kept for the whole run, so reopening the scene reuses the same
  // texture.
  static Texture arrowsTexture;
  if (!arrowsTexture) arrowsTexture = Texture(paintHintArrows(), "hint-arrows");

  // The sound bank lives for the run; a level opened straight from the command line brings its own
  // (a second one removes itself when one survives from the title).
  SceneObject& bank = s.createObject("SoundBase");
  bank.addComponent<AudioSource>();
  bank.addComponent<SoundBank>();

  SceneObject& music = s.createObject("Music");
  auto& musicSrc = music.addComponent<AudioSource>();
  musicSrc.clip = musicClips().levelTheme;
  musicSrc.group = "Music";
  musicSrc.loop = true;
  musicSrc.playOnAwake = true;

  SceneObject* camera = s.findWithTag("MainCamera");
  if (!camera) {
    log::warn("game: no main camera; the level controller gets an object of its own");
    camera = &s.createObject("Main Camera");
    camera->setTag("MainCamera");
  }
  camera->addComponent<AudioSource>();
  auto& controller = camera->addComponent<LevelController>();
  // Comes after the controller is added but only moves a slot; the handles stored next refer to
  // the same objects.
  pullThirdPlaceIn(s);
  // Pairs each controller field with the object name it stands for. A name that is not in the
  // scene leaves its field as it was, without a warning.
  for (auto [field, name] : {std::pair{&controller.boxCatapult, "boxCatapult"}, std::pair{&controller.boxSecond, "boxSecond"},
                             std::pair{&controller.boxFirst, "boxFirst"}, std::pair{&controller.topBorder, "TopBorder"}})
    if (SceneObject* o = s.findAny(name)) *field = o->handle();

  SceneObject& arrows = s.createObject("arrows");
  arrows.setPosition(gamelayout::kCatapult + kArrowsOffset);
  auto& arrowsSprite = arrows.addComponent<SpriteRenderer>();
  arrowsSprite.sprite = arrowsTexture;
  arrowsSprite.size = {0.8f, 1.2f};
  arrowsSprite.sortingOrder = 30;
  // Hidden from the start; the controller gets the handle so that it can show the hint.
  arrows.setActive(false);
  controller.arrows = arrows.handle();

  // Needs the controller made above, since the score bar stores its star handles there.
  buildHud(s, controller);
  buildNotices(s);
  buildCharacter(s);
  s.createObject("GameEvent").addComponent<LevelStateMachine>();
}

}  // namespace popvale
