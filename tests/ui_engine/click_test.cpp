#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/world_clickable.h"
#include "ui_fixture.h"

using namespace pv;
using pvtest::UIFixture;

TEST_F(UIFixture, ClickObjectDoesWhatATapWouldOrSaysWhyNot) {
  auto& cv = canvas();
  int clicks = 0, world = 0;
  auto& ok = button("Play", cv.object(), {0, 0}, {200, 100}, &clicks);
  auto& off = button("Shop", cv.object(), {0, 300}, {200, 100}, &clicks);
  off.interactable = false;
  auto& hidden = button("Hidden", cv.object(), {0, 600}, {200, 100}, &clicks);
  hidden.object().setActive(false);
  auto& grouped = rect("Locked", cv.object(), {0, -300}, {400, 400});
  grouped.object().addComponent<CanvasGroup>().interactable = false;
  auto& inGroup = button("Next", grouped.object(), {0, 0}, {200, 100}, &clicks);
  auto& plain = image("Banner", cv.object(), {0, -700}, {600, 100});
  auto& marker = scene().createObject("Marker1");
  marker.addComponent<WorldClickable>().onClick.push_back([&] { ++world; });
  auto& sleeping = scene().createObject("Marker2");
  sleeping.addComponent<WorldClickable>().setEnabled(false);

  struct Case {
    SceneObject* o;
    bool ok;
    const char* why;
  } cases[] = {
      {&ok.object(), true, ""},
      {&off.object(), false, "not interactable"},
      {&hidden.object(), false, "inactive"},
      {&inGroup.object(), false, "not interactable"},
      {&plain.object(), false, "not clickable"},
      {&cv.object(), false, "not clickable"},
      {&marker, true, ""},
      {&sleeping, false, "not interactable"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(clickObject(*c.o, why), c.ok) << c.o->name();
    if (!c.ok) {
      EXPECT_EQ(why, c.why) << c.o->name();
    }
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world, 1);
}

TEST_F(UIFixture, FindForClickFollowsPathsAndFindsNestedNames) {
  auto& cv = canvas();
  auto& menu = rect("MenuPlay", cv.object(), {0, 0}, {800, 800});
  auto& panel = rect("Panel", menu.object(), {0, 0}, {700, 700});
  auto& deepPlay = button("Play", panel.object(), {0, 0}, {200, 100});
  auto& close = button("CloseMenu", menu.object(), {300, 300}, {80, 80});
  auto& other = rect("MenuComplete", cv.object(), {0, 0}, {800, 800});
  auto& next = button("Next", other.object(), {0, 0}, {200, 100});
  other.object().setActive(false);
  auto& rootPlay = scene().createObject("Play");  // a root namesake, made later

  EXPECT_EQ(findForClick(scene(), "Canvas/MenuPlay/CloseMenu"), &close.object());
  EXPECT_EQ(findForClick(scene(), "MenuPlay/CloseMenu"), &close.object()) << "first name not a root";
  EXPECT_EQ(findForClick(scene(), "CloseMenu"), &close.object());
  EXPECT_EQ(findForClick(scene(), "Play"), &rootPlay) << "roots first";
  EXPECT_EQ(findForClick(scene(), "MenuPlay/Play"), &deepPlay.object()) << "below the first name, any depth";
  EXPECT_EQ(findForClick(scene(), "Panel/Play"), &deepPlay.object());
  EXPECT_EQ(findForClick(scene(), "Next"), nullptr) << "inactive";
  EXPECT_EQ(findForClick(scene(), "MenuComplete/Next"), nullptr);
  other.object().setActive(true);
  EXPECT_EQ(findForClick(scene(), "MenuComplete/Next"), &next.object());
  for (const char* bad : {"", "/", "MenuPlay/", "/Play", "MenuPlay//Play", "Nope", "MenuPlay/Nope"})
    EXPECT_EQ(findForClick(scene(), bad), nullptr) << '"' << bad << '"';

  // Namesakes: an inactive one is passed over for the next active one, in creation order.
  rootPlay.setActive(false);
  EXPECT_EQ(findForClick(scene(), "Play"), &deepPlay.object());
  panel.object().setActive(false);
  EXPECT_EQ(findForClick(scene(), "Play"), nullptr);
}
