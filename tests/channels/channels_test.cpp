// Event channels: synchronous ordered raises, one asset per name, and the listeners that subscribe
// on wake and leave with their objects, driven through real scenes of a headless engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/log_capture.h"
#include "engine/components/collider.h"
#include "engine/components/physics_scene.h"
#include "engine/engine_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/channels/channel_listen.h"
#include "ui/channels/event_channels.h"
#include "ui/channels/map_link.h"
#include "ui/channels/view_listeners.h"
#include "ui/level/status_label.h"

namespace {

using pv::eventChannels;

/// A listener that records what it hears into a shared log, subscribed the way every listener is.
struct HearingListener : pv::Component {
  // The three pointers and the id are set after addComponent has returned, so this relies on
  // onWake running once the scene's build callback is done. Both raw pointers must outlive the
  // object: the channel belongs to the shared registry, the log to the fixture.
  pv::IntChannel* channel = nullptr;
  std::vector<std::string>* heard = nullptr;
  std::string id;
  // Optional reaction, run after the value has been logged, so whatever it causes appears in the
  // log behind this listener's own entry.
  std::function<void(int)> alsoDo;
  pv::Subscription<int32_t> sub;

  void onWake() override {
    // The callback captures this, so the subscription must end before the component is gone. It is
    // kept in sub for that reason.
    sub = pv::listenChannel(channel, *this, "channel", [this](int32_t v) {
      heard->push_back(id + ":" + std::to_string(v));
      if (alsoDo) alsoDo(v);
    });
  }
  // Runs inside destroyImmediate as well, which is how a listener can leave a channel while that
  // channel is being raised.
  void onDestroy() override { sub.reset(); }
};

// The log lives in the fixture, outside any scene, so it can still be read after the listeners
// that wrote to it have been unloaded.
struct ChannelsTest : pvtest::EngineFixture {
  std::vector<std::string> heard;
  void SetUp() override {
    EngineFixture::SetUp();
    pv::installPhysics(*engine);
    pv::installUI(*engine);
  }
  // The order matters: the base fixture goes first, then whatever is still subscribed is dropped.
  // The channels are reached through eventChannels() and are not part of the fixture, so a
  // leftover listener would otherwise be carried into the next test.
  void TearDown() override {
    EngineFixture::TearDown();
    eventChannels().dropAllListeners();
  }
  // find makes a channel the first time a name is asked for. Each test uses names of its own here,
  // which keeps its listener counts free of other tests.
  pv::IntChannel& testChannel(const std::string& name) {
    auto* c = eventChannels().find<pv::IntChannel>(name);
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Returns the component so that a caller can still attach alsoDo before the scene wakes.
  // Creation order in the build callback becomes subscription order.
  HearingListener& listener(pv::Scene& s, const std::string& id, pv::IntChannel& ch) {
    auto& l = s.createObject(id).addComponent<HearingListener>();
    l.channel = &ch;
    l.heard = &heard;
    l.id = id;
    return l;
  }
};

TEST_F(ChannelsTest, RaiseCallsListenersAtOnceInSubscriptionOrderAndNests) {
  auto& outer = testChannel("OrderOuterEvent");
  auto& inner = testChannel("OrderInnerEvent");
  loadScene("village", [&](pv::Scene& s) {
    listener(s, "a", outer);
    // For payload 7 this logs "b:7" first, then raises 70 on the other channel, and only when that
    // call has returned logs "b:after-inner".
    listener(s, "b", outer).alsoDo = [&](int v) {
      inner.raiseEvent(v * 10);
      heard.push_back("b:after-inner");
    };
    // Created between b and c, yet it listens to the other channel, so its place among the objects
    // has no bearing on the order a, b, c.
    listener(s, "inner", inner);
    listener(s, "c", outer);
  });
  outer.raiseEvent(7);
  // Everything happened inside the call, the nested raise finishing before its raiser went on.
  EXPECT_EQ(heard, (std::vector<std::string>{"a:7", "b:7", "inner:70", "b:after-inner", "c:7"}));
  heard.clear();
  outer.onEventRaised.raise(8);  // raising the list directly is the same
  // The same five entries as before with 8 as payload: a:8, b:8, inner:80, b:after-inner and c:8.
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ChannelsTest, ARaiseNobodyHearsIsLostAndNotReplayedLater) {
  auto& ch = testChannel("NobodyEvent");
  // Raised before any listener exists. If the channel stored its last value, the listener that
  // subscribes below would hear "late:1".
  ch.raiseEvent(1);
  loadScene("village", [&](pv::Scene& s) { listener(s, "late", ch); });
  EXPECT_TRUE(heard.empty());
  ch.raiseEvent(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"late:2"}));
}

TEST_F(ChannelsTest, OneChannelPerNameWhateverAsksForIt) {
  auto& all = eventChannels();
  // Addresses are compared, not contents: a field bound by name and code using the named member
  // must share one listener list.
  EXPECT_EQ(all.find<pv::IntChannel>("ChangeCoinsTextEvent"), &all.changeCoinsTextEvent);
  EXPECT_EQ(all.find<pv::VoidChannel>("PlaySoundCoinsEvent"), &all.playSoundCoinsEvent);
  EXPECT_EQ(all.find<pv::BackToMapChannel>("goBack"), &all.goBack);
  EXPECT_EQ(all.changeCoinsTextEvent.guid(), "channel:ChangeCoinsTextEvent");

  // Measured rather than written as a number, because channels made by other tests may already be
  // in the registry.
  const size_t before = all.size();
  auto* made = all.find<pv::VoidChannel>("PlaySoundEffectEventOfATest");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(all.find<pv::VoidChannel>("PlaySoundEffectEventOfATest"), made);
  EXPECT_EQ(all.size(), before + 1);

  // A field of another payload under a known name would never meet the others: refused, loudly.
  pvtest::LogCapture logs;
  EXPECT_EQ(all.find<pv::BoolChannel>("ChangeCoinsTextEvent"), nullptr);
  EXPECT_EQ(all.find<pv::IntChannel>("PlaySoundEffectEventOfATest"), nullptr);
  // Only the first refused request names this channel; the second one is about the other name, so
  // a single matching error is expected.
  EXPECT_EQ(logs.count(pv::log::Level::Error, "ChangeCoinsTextEvent"), 1);
  EXPECT_EQ(all.size(), before + 1);
}

TEST_F(ChannelsTest, ARaiseReachesListenersOfTheNameInWhicheverSceneIsLoaded) {
  auto& all = eventChannels();
  pv::UITextController* coins = nullptr;
  // Used for both scenes and reassigns coins each time, since the pointer into the first scene is
  // no longer valid after the second load.
  auto build = [&](pv::Scene& s) {
    auto& label = s.createObject("Coins");
    label.addComponent<pv::UIText>();
    coins = &label.addComponent<pv::UITextController>();
    coins->updateUITextEvent = all.find<pv::IntChannel>("ChangeCoinsTextEvent");
  };
  loadScene("Level_1", build);
  all.changeCoinsTextEvent.raiseEvent(5);
  EXPECT_EQ(coins->object().getComponent<pv::UIText>()->text, "5");
  loadScene("Level_Design", build);
  EXPECT_EQ(all.listenerCount("ChangeCoinsTextEvent"), 1u);  // the first scene's counter left with it
  all.changeCoinsTextEvent.raiseEvent(6);
  EXPECT_EQ(coins->object().getComponent<pv::UIText>()->text, "6");
}

TEST_F(ChannelsTest, ListenersLeaveWithTheirSceneAndAreNeverCalledAfterIt) {
  auto& ch = testChannel("SceneBoundEvent");
  loadScene("Level_1", [&](pv::Scene& s) {
    listener(s, "a", ch);
    auto& panel = s.createObject("Panel");
    panel.addComponent<pv::UIController>().toggleEventChannel = eventChannels().find<pv::BoolChannel>("SceneBoundPanelEvent");
  });
  EXPECT_EQ(ch.onEventRaised.listenerCount(), 1u);
  EXPECT_EQ(eventChannels().listenerCount("SceneBoundPanelEvent"), 1u);
  loadScene("map", [](pv::Scene&) {});
  EXPECT_EQ(ch.onEventRaised.listenerCount(), 0u);
  EXPECT_EQ(eventChannels().listenerCount("SceneBoundPanelEvent"), 0u);
  // Raising after the scene has gone shows that the counts above are not just bookkeeping: a stale
  // callback would write to the log or touch a destroyed panel.
  ch.raiseEvent(3);
  eventChannels().find<pv::BoolChannel>("SceneBoundPanelEvent")->raiseEvent(true);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ChannelsTest, AListenerDestroyedDuringARaiseIsNotCalledByIt) {
  auto& ch = testChannel("DestroyMidRaiseEvent");
  // Filled in after the killer's callback is created, which therefore captures them by reference.
  // The killer has to be created first so that its victims are still waiting for their turn.
  HearingListener *queued = nullptr, *immediate = nullptr;
  loadScene("village", [&](pv::Scene& s) {
    listener(s, "killer", ch).alsoDo = [&](int v) {
      // The second raise must not destroy again, as both pointers then refer to objects that are
      // gone.
      if (v != 1) return;
      scene().destroy(&queued->object());              // queued to the end of the frame
      scene().destroyImmediate(&immediate->object());  // its hooks run now
    };
    queued = &listener(s, "queued", ch);
    immediate = &listener(s, "immediate", ch);
    listener(s, "last", ch);
  });
  ch.raiseEvent(1);
  // The queued victim still exists at this point but is skipped all the same, and removing the
  // other one in mid-raise does not make the channel miss the last listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"killer:1", "last:1"}));
  engine->frame();  // the queued destruction runs; the channel keeps only the live listeners
  // Four subscribed and two were destroyed, which leaves killer and last.
  EXPECT_EQ(ch.onEventRaised.listenerCount(), 2u);
  heard.clear();
  ch.raiseEvent(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"killer:2", "last:2"}));
}

TEST_F(ChannelsTest, PanelToggleShowsWhenThePayloadDiffersFromInvert) {
  auto* ch = eventChannels().find<pv::BoolChannel>("PanelToggleEvent");
  pv::UIController *plain = nullptr, *inverted = nullptr, *hidden = nullptr;
  pv::SceneObject* asleep = nullptr;
  loadScene("Level_1", [&](pv::Scene& s) {
    plain = &s.createObject("Plain").addComponent<pv::UIController>();
    inverted = &s.createObject("Inverted").addComponent<pv::UIController>();
    inverted->invert = true;
    hidden = &s.createObject("HiddenAtStart").addComponent<pv::UIController>();
    hidden->initialShown = false;
    asleep = &s.createObject("InactiveAtLoad");
    asleep->addComponent<pv::UIController>().toggleEventChannel = ch;
    // Switched off while the scene is still being built, so the component does not wake and does
    // not subscribe. Later raises cannot bring this panel up.
    asleep->setActive(false);
    for (auto* c : {plain, inverted, hidden}) c->toggleEventChannel = ch;
  });
  EXPECT_TRUE(plain->object().activeSelf());
  EXPECT_TRUE(inverted->object().activeSelf());
  EXPECT_FALSE(hidden->object().activeSelf());  // hid itself on wake, still listening
  EXPECT_EQ(ch->onEventRaised.listenerCount(), 3u);  // the inactive one never woke

  struct Case {
    bool show, plainShown, invertedShown;
  };
  // Shown means payload != invert: false gives plain false != false, hidden, and inverted false !=
  // true, shown. The third case repeats the first to prove that a panel can be hidden again after
  // being shown.
  for (Case c : {Case{false, false, true}, Case{true, true, false}, Case{false, false, true}}) {
    ch->raiseEvent(c.show);
    EXPECT_EQ(plain->object().activeSelf(), c.plainShown) << "show " << c.show;
    EXPECT_EQ(inverted->object().activeSelf(), c.invertedShown) << "show " << c.show;
    // initialShown decides the start only; afterwards this panel follows the payload like the
    // plain one. It hears the raise while inactive, so hiding does not end a subscription.
    EXPECT_EQ(hidden->object().activeSelf(), c.plainShown) << "show " << c.show;
    EXPECT_FALSE(asleep->activeSelf());
  }
}

TEST_F(ChannelsTest, ButtonPictureAndNumberListenersShowWhatIsRaised) {
  auto& all = eventChannels();
  auto* interactable = all.find<pv::BoolChannel>("InteractableSpinButtonEvent");
  pv::UIButton* button = nullptr;
  pv::UIButtonController* inverted = nullptr;
  pv::UIImage* prize = nullptr;
  pv::UIText* label = nullptr;
  loadScene("Level_1", [&](pv::Scene& s) {
    auto& b = s.createObject("Spin");
    button = &b.addComponent<pv::UIButton>();
    // Its button field is left unset, and the checks below still see this object's button change,
    // so the controller uses the button beside it. The other controller is given its button
    // explicitly.
    auto& bc = b.addComponent<pv::UIButtonController>();
    bc.initialInteractable = false;
    bc.toggleEventChannel = interactable;
    auto& other = s.createObject("Back");
    auto& otherButton = other.addComponent<pv::UIButton>();
    inverted = &other.addComponent<pv::UIButtonController>();
    inverted->button = &otherButton;
    inverted->invert = true;
    inverted->toggleEventChannel = interactable;

    auto& img = s.createObject("Prize");
    prize = &img.addComponent<pv::UIImage>();
    auto& sc = img.addComponent<pv::UISpriteController>();
    sc.image = prize;
    sc.updateUISpriteEvent = &all.changeSpriteCoinsEvent;

    auto& t = s.createObject("Coins");
    label = &t.addComponent<pv::UIText>();
    auto& tc = t.addComponent<pv::UITextController>();
    // The prefix stays in front of each raised number, and a new number replaces the previous one:
    // "x1,234,567" with a comma as separator, then "x-5".
    tc.initText = "x";
    tc.updateUITextEvent = &all.changeCountGiftCoinsEvent;
  });
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(inverted->button->interactable);  // initialInteractable's default
  interactable->raiseEvent(true);
  EXPECT_TRUE(button->interactable);
  // The payload true equals invert, so this button is switched off by the very raise that enables
  // the other one. Its starting state was not inverted.
  EXPECT_FALSE(inverted->button->interactable);

  pv::Texture coinsPicture(pv::Image(4, 4), "coins");
  all.changeSpriteCoinsEvent.raiseEvent(coinsPicture);
  EXPECT_TRUE(prize->texture == coinsPicture);

  // Taken from the device locale, because the expected text would otherwise depend on the machine
  // running the test.
  const char sep = pv::digitGroupingOf(pv::deviceLocale()).separator;
  all.changeCountGiftCoinsEvent.raiseEvent(1234567);
  EXPECT_EQ(label->text, std::string("x1") + sep + "234" + sep + "567");
  all.changeCountGiftCoinsEvent.raiseEvent(-5);
  EXPECT_EQ(label->text, "x-5");
}

TEST_F(ChannelsTest, AnUnboundChannelFieldIsLoggedAndTheSceneRunsOn) {
  pvtest::LogCapture logs;
  pv::UIController* panel = nullptr;
  loadScene("Level_1", [&](pv::Scene& s) {
    panel = &s.createObject("UnboundPanel").addComponent<pv::UIController>();
    // The channel field stays null on purpose. Hiding on wake has to work without it, and the
    // error must carry the object's name so that the unbound field can be found.
    panel->initialShown = false;
  });
  EXPECT_FALSE(panel->object().activeSelf());
  EXPECT_EQ(logs.count(pv::log::Level::Error, "UnboundPanel"), 1);
  frames(2);
}

TEST_F(ChannelsTest, GoBackAndTheClickableLoadTheMapWhateverListens) {
  engine->registerScene("map", 1, [](pv::Scene&) {});
  for (bool value : {false, true}) {
    // Loaded again for each payload, since the previous round ended on the map and would make the
    // check pass by itself.
    loadScene("Level_1", [](pv::Scene&) {});
    eventChannels().goBack.raiseEvent(value);
    // The scene change is checked after a frame, not straight after the raise.
    engine->frame();
    EXPECT_EQ(scene().name(), "map") << value;
  }

  loadScene("Level_1", [](pv::Scene& s) {
    auto& sign = s.createObject("MapSign");
    sign.addComponent<pv::BoxCollider2D>().size = {2.f, 2.f};
    sign.addComponent<pv::MapLink>();
  });
  std::string why;
  ASSERT_TRUE(pv::clickObject(*scene().find("MapSign"), why)) << why;
  engine->frame();
  EXPECT_EQ(scene().name(), "map");
}

}  // namespace
