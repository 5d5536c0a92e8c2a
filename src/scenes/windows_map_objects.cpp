#include "scenes/windows_map_objects.h"

#include "bubbles/art/hud_art.h"
#include "bubbles/art/window_art.h"
#include "engine/object/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pop_in.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "level/state/level_links.h"
#include "ui/windows/flow_windows.h"
#include "ui/windows/window_widgets.h"

namespace popvale {
using namespace pv;
using namespace pv::windows;

namespace {

const Texture& mapWinTexture(int which) {
  static Texture t[4];
  if (!t[which]) {
    switch (which) {
      case 0: t[0] = Texture(art::paintStarIcon(), "congrats-star"); break;
      case 1: t[1] = Texture(art::paintConfettiStrip(), "congrats-confetti"); break;
      case 2: t[2] = Texture(art::paintIntroPicture(0), "intro-0"); break;
      default: t[3] = Texture(art::paintIntroPicture(1), "intro-1"); break;
    }
  }
  return t[which];
}

UIImage& mapWinImage(Scene& s, const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                     const Texture& tex) {
  UIRect& r = placeUI(createUIObject(s, name, &parent), anchor, pos, size);
  auto& img = r.object().addComponent<UIImage>();
  img.texture = tex;
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

void buildCongratulations(Scene& s, SceneObject& canvas) {
  SceneObject& root = windowRoot(s, "CongratulationsMenu", canvas);
  SceneObject& card = windowPanel(s, root, {900, 1000});
  mapWinImage(s, "Confetti", card, {0.5f, 1.f}, {0, -20}, {860, 270}, mapWinTexture(1));
  windowRibbon(s, card, "Congratulations!");
  for (int i = 0; i < 3; ++i) {
    float x = -240.f + 240.f * float(i);
    UIImage& star = mapWinImage(s, "Star", card, {0.5f, 1.f}, {x, i == 1 ? -200.f : -240.f}, {190, 190}, mapWinTexture(0));
    star.object().addComponent<UIPopIn>().duration = 0.3f + 0.1f * float(i);
  }
  windowText(s, "Text", card, {0.5f, 0.5f}, {0, -60}, {780, 300},
             "You have played every level on the map! Every pet is home. New levels are on their way.", 50, kInk,
             true);
  auto& win = root.addComponent<CongratulationsWindow>();
  Ref<CongratulationsWindow> self(&win);
  windowButton(s, "CloseMenu", card, {0.5f, 0.f}, {0, 80}, {460, 140}, kGreen, kGreenEdge, "Hooray!", [self] {
    if (CongratulationsWindow* w = self.get()) w->CloseMenu();
  });
  ObjectHandle h = root.handle();
  levelLinks().showCongratulations.set(
      [h] {
        if (SceneObject* o = h.get()) o->setActive(true);
      },
      h);
}

}  // namespace

SceneObject& addIntroOverlay(Scene& s, SceneObject* mainCanvas) {
  SceneObject& canvas = buildWindowsCanvas(s);
  canvas.setName("IntroCanvas");
  UIRect& root = createUIObject(s, "InitialSceneImage", &canvas);
  root.stretchToParent();
  root.object().addComponent<UIImage>().color = Color::hex("#FFE7B8");
  UIImage& pic = mapWinImage(s, "RawImage", root.object(), {0.5f, 0.5f}, {0, 160}, {1000, 625}, Texture());
  windowText(s, "Text", root.object(), {0.5f, 0.5f}, {0, -300}, {900, 200},
             "The pets are stuck in bubbles! Pop them free and build them a village.", 56, kInk, true);
  auto& intro = root.object().addComponent<InitialSceneImage>();
  intro._rawImage = &pic;
  intro._sprite = mapWinTexture(2);
  intro._sprite2 = mapWinTexture(3);
  if (mainCanvas) intro._mainCanvas = mainCanvas->handle();
  Ref<InitialSceneImage> self(&intro);
  SceneObject& next = windowButton(s, "showNwxtImage", root.object(), {0.5f, 0.f}, {0, 220}, {480, 150}, kGreen,
                                   kGreenEdge, "Next", [self] {
                                     if (InitialSceneImage* i = self.get()) i->showNwxtImage();
                                   });
  SceneObject& close = windowButton(s, "CloseImage", root.object(), {0.5f, 0.f}, {0, 220}, {480, 150}, kBlue,
                                    kBlueEdge, "Let's go!", [self] {
                                      if (InitialSceneImage* i = self.get()) i->CloseImage();
                                    });
  close.setActive(false);
  intro.button1 = next.handle();
  intro.button2 = close.handle();
  if (mainCanvas) mainCanvas->setActive(false);
  return root.object();
}

void addMapWindows(Scene& s) {
  SceneObject& canvas = buildWindowsCanvas(s);
  buildCongratulations(s, canvas);
  buildRewardPopup(s, canvas);
  buildLoadingCanvas(s);
}

}  // namespace popvale
