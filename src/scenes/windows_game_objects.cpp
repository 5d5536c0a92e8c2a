/*
 * Builds the windows that lie over the bubble level: the completion window with its wheel
 * invitation, the tutorial card, the reward popup and the loading canvas. Objects are created
 * first, then their handles or pointers are stored in the LevelCompleteWindow or Tutorial
 * component on the window's root, which works with them from then on. Button handlers reach those
 * components through a Ref that they test at each press. Textures painted here are made on first
 * use and kept in function statics, so building the scene again doesn't repaint them.
 */
#include "scenes/windows_game_objects.h"

#include <string>

#include "art/hud_art.h"
#include "art/window_art.h"
#include "engine/app/engine.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "map/art/map_sprites.h"
#include "sound/sound_bank.h"
#include "ui/channels/event_channels.h"
#include "ui/windows/level_complete_window.h"
#include "ui/windows/loading_overlay.h"
#include "ui/windows/tutorial.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;
using namespace pv::windows;

namespace {

// Over the HUD and the boost buttons (7), under the notices (10) and the shops (15): a shop opened
// while the hint card shows comes in front of it.
constexpr int kTutorialCanvasOrder = 8;

// The order is the page order: entry i belongs to the picture painted for page i, so move a text
// and its picture together. Tutorial::kPages fixes the size; with fewer texts the last entries
// would be null pointers.
const char* const kGameTutorialTexts[Tutorial::kPages] = {
    "Drag to aim, let go to shoot! The dotted line shows where the bubble flies.",
    "Join three or more bubbles of one colour to pop them.",
    "Pop the bubbles around a pet to set it free. Free every pet to win!",
    "Aim at the walls: bubbles bounce off them to reach tricky spots.",
    "Tap the waiting bubble to swap it with the one in the catapult.",
    "Cut a cluster loose from the top and every bubble under it drops.",
    "Watch your moves! Each shot uses one. Finish before they run out.",
    "Score higher to earn up to three stars and more coins.",
    "Fire bubble: it burns through everything around where it lands.",
    "Grow bubble: it paints its neighbours in its own colour.",
    "Water bubble: it washes away a whole line of bubbles.",
    "Triple bubble: three shots in one, for the biggest combos.",
    "Boosts help before you play: a spare swap, a colour bubble and a longer aim line.",
};

const Texture& gameStarTexture() {
  static Texture t;
  if (!t) t = Texture(art::paintStarIcon(), "complete-star");
  return t;
}
const Texture& gameStarSlotTexture() {
  static Texture t;
  if (!t) t = Texture(art::paintStarSlot(), "complete-star-slot");
  return t;
}
const Texture& gameConfettiTexture() {
  static Texture t;
  if (!t) t = Texture(art::paintConfettiStrip(), "complete-confetti");
  return t;
}
// Paints the whole set on the first call, one picture per page in page order; after that the list
// is no longer empty and is returned as it is.
const std::vector<Texture>& gameTutorialPictures() {
  static std::vector<Texture> pics;
  if (pics.empty())
    for (int i = 0; i < Tutorial::kPages; ++i)
      pics.emplace_back(art::paintTutorialPicture(i), "tutorial-" + std::to_string(i));
  return pics;
}

// Takes a pointer to member, so the caller names a clip without having a bank; the clip is read
// from the live bank at the time of the call. Without a bank nothing plays.
void gameSound(const ClipPtr SoundClips::*clip) {
  if (SoundBank* bank = SoundBank::Instance.get()) bank->playSound(bank->*clip);
}

// Pictures made here are decoration: with raycastTarget off they don't catch presses meant for a
// control.
UIImage& gameImage(Scene& s, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                   const Texture& tex) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

// A bonus banner: a coloured strip with a line of text, inactive until the roll picks it.
SceneObject& gameBonusBanner(Scene& s, const char* name, SceneObject& card, Color fill, const char* text) {
  // The position is fixed, so the banners of a card lie on top of one another and no more than one
  // should be active at a time.
  UIRect& r = placeUI(createUIObject(s, name, &card), {0.5f, 0.f}, {0, 250}, {760, 100});
  auto& img = r.object().addComponent<UIImage>();
  img.color = fill;
  img.cornerRadius = 30;
  img.raycastTarget = false;
  windowText(s, "Text", r.object(), {0.5f, 0.5f}, {0, 0}, {720, 90}, text, 44, Color::white(), true);
  r.object().setActive(false);
  return r.object();
}

// The component sits on the window's root and gets the handle or pointer of each part it has to
// change. A part added here that the window should show or hide needs its own field there.
void buildMenuComplete(Scene& s, SceneObject& canvas) {
  SceneObject& root = windowRoot(s, "MenuComplete", canvas);
  SceneObject& card = windowPanel(s, root, {900, 1000}, {0, 20});
  auto& menu = root.addComponent<LevelCompleteWindow>();
  Ref<LevelCompleteWindow> self(&menu);

  gameImage(s, "Confetti", card, {0.5f, 1.f}, {0, -20}, {860, 270}, gameConfettiTexture());
  windowRibbon(s, card, "Level complete!");

  // Three slots, the middle one higher and bigger, each with its star that pops in when shown.
  const Vec2 starPos[3] = {{-250, -270}, {0, -220}, {250, -270}};
  const float starSide[3] = {200, 250, 200};
  for (int i = 0; i < 3; ++i) {
    Vec2 size{starSide[i], starSide[i]};
    gameImage(s, "StarSlot", card, {0.5f, 1.f}, starPos[i], size, gameStarSlotTexture());
    // A star has the place and size of its slot, so it covers the slot once shown. For i = 1 this
    // makes "Star2" at {0, -220} with side 250, stored in stars[1].
    UIImage& star = gameImage(s, ("Star" + std::to_string(i + 1)).c_str(), card, {0.5f, 1.f}, starPos[i], size,
                              gameStarTexture());
    star.object().addComponent<UIPopIn>().duration = 0.3f;
    star.object().setActive(false);
    menu.stars[size_t(i)] = star.object().handle();
  }

  // The score and the line under it hold only starting texts here; the component gets pointers to
  // both so that it can fill them in.
  menu.score = &windowText(s, "CompleteScore", card, {0.5f, 1.f}, {0, -480}, {800, 110}, "0", 64, kInk, true);
  menu.text_kitties = &windowText(s, "Kitties", card, {0.5f, 1.f}, {0, -570}, {800, 70}, "", 40, kInk, false);

  menu.rewardBanner = gameBonusBanner(s, "RewardBanner", card, Color::hex("#5AA9E6"), "Bonus: a free shield!").handle();
  menu.attackBanner = gameBonusBanner(s, "AttackBanner", card, Color::hex("#F0605D"), "Bonus: attack a village!").handle();
  menu.stealBanner = gameBonusBanner(s, "StealBanner", card, Color::hex("#B36BFF"), "Bonus: raid a village!").handle();

  auto spinSplash = [self] {
    if (LevelCompleteWindow* m = self.get()) m->spinSplashOn(&eventChannels().showWheelOfFortuneEvent);
  };
  // Used by two buttons, the one on the card and the one on the wheel invitation. settle() comes
  // before the load is started, and the scene is taken from the window itself.
  auto goToMap = [self] {
    gameSound(&SoundClips::coins_rec);
    if (LevelCompleteWindow* m = self.get()) {
      m->settle();
      showLoadingAndLoad(m->scene(), "map");
    }
  };
  // Makes a handler for one target scene; the inner lambda keeps its own copy of the index. The
  // values passed below, 7 and 6, are kSceneAttack and kSceneSteal in scenes.h and must change
  // along with them.
  auto goTo = [self](int buildIndex) {
    return [self, buildIndex] {
      gameSound(&SoundClips::click);
      if (LevelCompleteWindow* m = self.get()) {
        m->settle();
        showLoadingAndLoad(m->scene(), buildIndex);
      }
    };
  };
  // "SpinSplashOn" and "GoToMap" share one place, and the narrower attack and raid buttons, 200 to
  // the left and right, reach into it as well. The window therefore has to show either one wide
  // button or the narrow pair.
  menu.rewardButton =
      windowButton(s, "SpinSplashOn", card, {0.5f, 0.f}, {0, 90}, {520, 140}, kGreen, kGreenEdge, "Continue", spinSplash).handle();
  menu.rewardButtonUsual =
      windowButton(s, "GoToMap", card, {0.5f, 0.f}, {0, 90}, {520, 140}, kBlue, kBlueEdge, "Map", goToMap).handle();
  menu.attackButton =
      windowButton(s, "GoToAttack", card, {0.5f, 0.f}, {-200, 90}, {360, 140}, kRed, kRedEdge, "Attack", goTo(7)).handle();
  menu.stealButton =
      windowButton(s, "GoToSteal", card, {0.5f, 0.f}, {200, 90}, {360, 140}, Color::hex("#B36BFF"),
                   Color::hex("#7A3DB8"), "Raid", goTo(6))
          .handle();
  // Only the "Continue" button starts active. The handles were filled just above, so get() finds
  // the objects without a test.
  for (auto* h : {&menu.attackButton, &menu.stealButton, &menu.rewardButtonUsual}) h->get()->setActive(false);

  // The wheel invitation, over the window.
  SceneObject& splash = windowRoot(s, "SpinSplash", root);
  // The invitation's root is a child of the completion window, not of the canvas, so it belongs to
  // that window and is hidden with it.
  SceneObject& splashCard = windowPanel(s, splash, {820, 640});
  windowRibbon(s, splashCard, "Spin the wheel!", 600);
  windowText(s, "Text", splashCard, {0.5f, 0.5f}, {0, 60}, {720, 220},
             "Your village wheel is waiting: spin it for coins, a shield or a raid!", 48, kInk, false);
  windowButton(s, "GoToMap", splashCard, {0.5f, 0.f}, {0, 80}, {440, 130}, kGreen, kGreenEdge, "Map", goToMap);
  windowButton(s, "SpinSplashOff", splashCard, {1.f, 1.f}, {-20, -20}, {110, 110}, kRed, kRedEdge, "X", [self] {
    gameSound(&SoundClips::click);
    if (LevelCompleteWindow* m = self.get()) m->spinSplashOff();
  });
  menu.spinSplash = splash.handle();
}

void buildTutorial(Scene& s, SceneObject& canvas) {
  SceneObject& root = windowRoot(s, "Tutorial", canvas);
  SceneObject& card = windowPanel(s, root, {900, 1000});
  windowRibbon(s, card, "How to play", 620);
  auto& tut = root.addComponent<Tutorial>();
  // Starts without a texture; the component receives this image together with the page pictures
  // and puts them in.
  UIImage& pic = gameImage(s, "Picture", card, {0.5f, 1.f}, {0, -110}, {780, 488}, Texture());
  tut.picture = &pic;
  tut.label = &windowText(s, "Text", card, {0.5f, 0.f}, {0, 215}, {800, 170}, "", 48, kInk, true);
  // Labels and pictures both have Tutorial::kPages entries in the same order, so one page number
  // selects a matching pair.
  tut.labels.assign(kGameTutorialTexts, kGameTutorialTexts + Tutorial::kPages);
  tut.pictures = gameTutorialPictures();
  Ref<Tutorial> self(&tut);
  windowButton(s, "PlayTutorial", card, {0.5f, 0.f}, {0, 50}, {480, 140}, kGreen, kGreenEdge, "Got it!", [self] {
    if (Tutorial* t = self.get()) t->playTutorial();
  });

  windowLetPressesThrough(root);
  // A hint card over a field still in play: no dimming.
  root.getComponent<UIImage>()->color = Color::rgba8(0, 0, 0, 0);

  // The trigger is an object of its own outside the card and reaches it by handle, so it doesn't
  // depend on the card being active.
  SceneObject& trigger = s.createObject("TutorialTrigger");
  trigger.addComponent<TutorialTrigger>().tutorial = root.handle();
}

}  // namespace

// The array has Tutorial::kPages entries and no end marker, so callers must take the count from
// there. It is static and stays valid for the whole run.
const char* const* tutorialTexts() { return kGameTutorialTexts; }

void addGameWindows(Scene& s) {
  SceneObject& canvas = buildWindowsCanvas(s);
  buildMenuComplete(s, canvas);
  // The tutorial gets a canvas of its own because its sorting order differs from that of the other
  // windows; the completion window and the reward popup share the first canvas.
  buildTutorial(s, buildWindowsCanvas(s, kTutorialCanvasOrder, "TutorialCanvas"));
  buildRewardPopup(s, canvas, mapart::MapSprites::heart());
  buildLoadingCanvas(s);
}

}  // namespace popvale
