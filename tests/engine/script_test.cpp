/*
 * Covers the script runner, which reads one JSON step per line and drives the engine with them,
 * along with the text dump and the input queue. A test parses a script, then alternates tick and
 * engine frames until the runner reports Done or Failed. Steps that depend on the game, such as
 * clicks and world taps, go through ScriptHooks, so tests can supply or leave out each ability.
 * Waits and timeouts are measured in host frames, which go on while the game is paused.
 */
#include "engine/app/script.h"

#include <algorithm>

#include "engine/app/trace.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_build.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine_fixture.h"

using namespace pv;
using pvtest::EngineFixture;

TEST(ScriptParse, RejectsMalformedLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"{\"wait\": 1}\n{oops", "line 2: not valid JSON"},
      {"{\"jump\": 1}", "line 1: unknown step"},
      {"{\"frames\": -3}", "frames needs"},
      {"{\"tap\": [1]}", "tap needs [x, y]"},
      {"{\"tap\": [1, 2], \"space\": \"moon\"}", "space is"},
      {"{\"click\": \"\"}", "click needs"},
      {"{\"type\": 5}", "type needs"},
      {"{\"until\": {}}", "until needs"},
      {"{\"prefs\": {\"a\": [1]}}", "prefs value of 'a'"},
      {"{\"quit\": 1}", "quit needs true or false"},
      {"[1, 2]", "a step is a JSON object"},
  };
  for (auto& c : cases) {
    std::string err;
    // Each text must be refused as a whole, even when an earlier line in it is valid.
    EXPECT_FALSE(ScriptRunner::parse(c.text, err)) << c.text;
    // Matches only a part of the message, so the wording around it may change.
    EXPECT_NE(err.find(c.fragment), std::string::npos) << c.text << " -> " << err;
  }
  std::string err;
  // Comment lines, blank lines and a carriage return before the line break are all accepted and do
  // not count as steps.
  auto ok = ScriptRunner::parse("# comment\n\n{\"frames\": 2}\r\n{\"quit\": true}\n", err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ(ok->stepCount(), 2u);
}

struct ScriptRun : EngineFixture {
  ScriptHooks hooks;
  Trace trace{""};
  // Ticks before each frame, so input or a load requested by a step is handled by the frame right
  // after it. A result of Running means the frame limit was used up.
  ScriptRunner::Status runToEnd(ScriptRunner& r, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      auto st = r.tick(*engine, trace, hooks);
      if (st != ScriptRunner::Status::Running) return st;
      engine->frame();
    }
    return ScriptRunner::Status::Running;
  }
};

TEST_F(ScriptRun, StepsRunInOrderAndDriveTheEngine) {
  loadScene("s", [](Scene&) {});
  engine->registerScene("other", 1, [](Scene& s) { s.createObject("X"); });
  std::string err;
  auto r = ScriptRunner::parse(
      "{\"frames\": 3}\n{\"prefs\": {\"Gems\": 5, \"Vol\": 0.5, \"Name\": \"007\"}}\n{\"load\": \"other\"}\n"
      "{\"until\": {\"scene\": \"other\"}, \"timeout\": 1}\n{\"clock\": 3600}\n{\"wait\": 0.5}\n",
      err);
  ASSERT_TRUE(r) << err;
  double date0 = engine->deviceClock().now();
  uint64_t f0 = engine->time().frameCount;
  EXPECT_EQ(runToEnd(*r), ScriptRunner::Status::Done) << r->failure();
  // The JSON type picks the store's type: 5 is read as an int, 0.5 as a float, and the quoted
  // "007" stays a string with its zeros.
  EXPECT_EQ(engine->prefs().getInt("Gems"), 5);
  EXPECT_FLOAT_EQ(engine->prefs().getFloat("Vol"), 0.5f);
  EXPECT_EQ(engine->prefs().getString("Name"), "007");
  EXPECT_EQ(scene().name(), "other");
  // The clock step moves the date forward by 3600 s; the frames that run add a little more, hence
  // at least.
  EXPECT_GE(engine->deviceClock().now() - date0, 3600.0);
  // Three frames from the first step and 30 from the half-second wait; the load may add more.
  EXPECT_GE(engine->time().frameCount - f0, 3u + 30u);
}

TEST_F(ScriptRun, TapPressesThenReleasesInTheNextFrame) {
  loadScene("s", [](Scene&) {});
  // Stands in for a camera: 100 pixels per unit with y pointing down, so the tap at (1, 2) lands
  // on (640, 760).
  hooks.worldToScreen = [](Vec2 w) { return Vec2{w.x * 100 + 540, 960 - w.y * 100}; };
  std::string err;
  auto r = ScriptRunner::parse("{\"tap\": [1, 2]}\n", err);
  ASSERT_TRUE(r);
  // The tick only queues the press; the engine frame that follows makes it visible. The release
  // takes a second tick and frame.
  EXPECT_EQ(r->tick(*engine, trace, hooks), ScriptRunner::Status::Running);
  engine->frame();
  EXPECT_TRUE(engine->input().pointerDownThisFrame());
  EXPECT_EQ(engine->input().pointerScreen(), Vec2(640, 760));
  EXPECT_EQ(r->tick(*engine, trace, hooks), ScriptRunner::Status::Running);
  engine->frame();
  EXPECT_TRUE(engine->input().pointerUpThisFrame());
  EXPECT_FALSE(engine->input().pointerHeld());
}

TEST_F(ScriptRun, StepsThatCannotBeDoneFailWithAMessage) {
  loadScene("s", [](Scene&) {});
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"{\"click\": \"Nowhere\", \"timeout\": 0.1}", "no such"},
      {"{\"until\": {\"state\": \"Playing\"}, \"timeout\": 0.2}", "timed out"},
      {"{\"load\": \"missing\"}", "no scene named"},
      {"{\"autoplay\": true}", "level bot"},
      {"{\"tap\": [0, 0]}", "no camera"},
  };
  // Takes the place of the game's click and always refuses, giving its reason in `why`. The other
  // hooks stay unset, which is what the autoplay and tap cases run into.
  hooks.click = [](const std::string& p, std::string& why) {
    why = "no such object: " + p;
    return false;
  };
  for (auto& c : cases) {
    std::string err;
    auto r = ScriptRunner::parse(c.text, err);
    ASSERT_TRUE(r) << err;
    EXPECT_EQ(runToEnd(*r), ScriptRunner::Status::Failed) << c.text;
    EXPECT_NE(r->failure().find(c.fragment), std::string::npos) << r->failure();
  }
}

TEST_F(ScriptRun, PrefsStepsHandTheirKeysToTheGameAndRefuseNumbersTheStoreCannotHold) {
  loadScene("s", [](Scene&) {});
  std::vector<std::string> handed;
  int storedWhenHanded = -1;
  hooks.prefsWritten = [&](const std::vector<std::string>& keys) {
    handed = keys;
    // Read inside the hook, since only there can it show that the store was written before the
    // game was told.
    storedWhenHanded = engine->prefs().getInt("Gems");
  };
  std::string err;
  auto r = ScriptRunner::parse("{\"prefs\": {\"Gems\": 640, \"Lifes\": 3}}\n", err);
  ASSERT_TRUE(r) << err;
  EXPECT_EQ(runToEnd(*r), ScriptRunner::Status::Done) << r->failure();
  EXPECT_EQ(handed, (std::vector<std::string>{"Gems", "Lifes"}));
  EXPECT_EQ(storedWhenHanded, 640) << "the game is told once the store holds the values";

  // The first two numbers lie one beyond either end of a 32-bit int, and 1e300 is too large for a
  // float. The first script also holds a valid Gems value ahead of the bad one, so values must be
  // checked before any is written.
  for (const char* text : {"{\"prefs\": {\"Gems\": 1, \"Stars\": 2147483648}}", "{\"prefs\": {\"Gems\": -2147483649}}",
                           "{\"prefs\": {\"Music\": 1e300}}"}) {
    handed.clear();
    // A known value to find unchanged after the refused step.
    engine->prefs().setInt("Gems", 5);
    auto bad = ScriptRunner::parse(text, err);
    // Parsing accepts these numbers; the range is checked when the step runs.
    ASSERT_TRUE(bad) << err;
    EXPECT_EQ(runToEnd(*bad), ScriptRunner::Status::Failed) << text;
    EXPECT_NE(bad->failure().find("out of range"), std::string::npos) << bad->failure();
    EXPECT_EQ(engine->prefs().getInt("Gems"), 5) << "nothing of a refused step is written: " << text;
    EXPECT_TRUE(handed.empty());
  }
}

TEST_F(ScriptRun, DumpsListTheTextsOnScreenByTheirObjectPaths) {
  loadScene("s", [](Scene& s) {
    SceneObject& cv = s.createObject("Canvas");
    cv.addComponent<Canvas>();
    // Returns the new text so that single cases below can change its colour or switch its object
    // off.
    auto text = [&](const char* name, SceneObject& parent, Vec2 pos, const char* value) -> UIText& {
      UIRect& r = placeUI(createUIObject(s, name, &parent), {0.5f, 0.5f}, pos, {300, 80});
      auto& t = r.object().addComponent<UIText>();
      t.text = value;
      return t;
    };
    SceneObject& panel = placeUI(createUIObject(s, "Panel", &cv), {0.5f, 0.5f}, {0, 0}, {800, 800}).object();
    text("Timer", panel, {0, 200}, "14:05");
    text("Star", panel, {-200, 0}, "1");
    text("Star", panel, {200, 0}, "2");  // a namesake on the same path
    text("Empty", panel, {0, -100}, "");
    // Visible by its own settings, but placed outside the screen.
    text("Away", cv, {2000, 0}, "off screen");
    text("Clear", panel, {0, -200}, "invisible").color.a = 0.f;
    text("Hidden", panel, {0, -300}, "inactive").object().setActive(false);
    SceneObject& faded = placeUI(createUIObject(s, "Faded", &cv), {0.5f, 0.5f}, {0, 600}, {400, 200}).object();
    // The text below has full colour of its own; the group's zero alpha alone must keep it out of
    // the dump.
    faded.addComponent<CanvasGroup>().alpha = 0.f;
    text("Line", faded, {0, 0}, "faded out");
    SceneObject& shut = placeUI(createUIObject(s, "Shut", &cv), {0.5f, 0.5f}, {0, -600}, {400, 200}).object();
    shut.setLocalScale({0.f, 0.f});  // a popup not yet popped in
    text("Line", shut, {0, 0}, "closed");
    UIRect& field = placeUI(createUIObject(s, "Name", &cv), {0.5f, 0.5f}, {0, 800}, {400, 100});
    auto& input = field.object().addComponent<UIInputField>();
    input.placeholder = "Your name";
    // With a text set, the dump must show that text and not the placeholder, under the path of the
    // field itself.
    input.setText("Ann");
  });
  // These fields are merged into the top level of the event, next to "label" and "labels".
  hooks.dumpFields = [] { return nlohmann::ordered_json{{"Gems", 7}}; };
  nlohmann::ordered_json d = dumpEvent(*engine, "x", hooks);
  EXPECT_EQ(d["label"], "x");
  EXPECT_EQ(d["Gems"], 7);
  // A list of name and value pairs becomes a JSON object. ordered_json keeps insertion order, so
  // the order of the labels is compared too.
  nlohmann::ordered_json want = {{"Canvas/Panel/Timer", "14:05"},
                                 {"Canvas/Panel/Star", "1"},
                                 {"Canvas/Panel/Star#2", "2"},
                                 {"Canvas/Name", "Ann"}};
  EXPECT_EQ(d["labels"], want) << d["labels"].dump();
}

TEST_F(ScriptRun, TypeWritesIntoTheFieldBeingEditedAndALineBreakEndsTheEdit) {
  // Done before the scene is loaded, as the test needs working focus and text input.
  installUI(*engine);
  UIInputField* field = nullptr;
  loadScene("s", [&](Scene& s) {
    SceneObject& cv = s.createObject("Canvas");
    cv.addComponent<Canvas>();
    field = &placeUI(createUIObject(s, "Name", &cv), {0.5f, 0.5f}, {0, 0}, {400, 100}).object().addComponent<UIInputField>();
  });
  std::string err;
  auto early = ScriptRunner::parse("{\"type\": \"Ann\"}\n", err);
  ASSERT_TRUE(early) << err;
  // The field exists but has no focus, and the type step does not choose one by itself.
  EXPECT_EQ(runToEnd(*early), ScriptRunner::Status::Failed) << "nothing is being edited yet";
  EXPECT_NE(early->failure().find("no input field"), std::string::npos) << early->failure();

  std::vector<std::string> ended;
  field->onEndEdit.push_back([&](const std::string& t) { ended.push_back(t); });
  uiSetFocus(scene(), field);
  // The doubled backslashes leave the escapes for the JSON parser, which turns them into an
  // accented e and a line break. The line break ends the edit and does not become part of the
  // text.
  auto r = ScriptRunner::parse("{\"type\": \"Ann \\u00e9\\n\"}\n", err);
  ASSERT_TRUE(r) << err;
  EXPECT_EQ(runToEnd(*r), ScriptRunner::Status::Done) << r->failure();
  EXPECT_EQ(field->text(), "Ann \u00e9");
  EXPECT_FALSE(field->isFocused());
  // Exactly one call with the final text: the edit must not be ended a second time.
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann \u00e9"}));
}

TEST_F(ScriptRun, APauseStopsTheGameButTheScriptGoesOnInTheHostsTime) {
  loadScene("s", [&](Scene& s) { s.createObject("A").addComponent<pvtest::Recorder>(&log, "A"); });
  engine->registerScene("other", 1, [](Scene&) {});
  std::string err;
  // Nothing here asks for "other" to be loaded, so the last step can only time out. That shows
  // timeouts also run down during a pause.
  auto r = ScriptRunner::parse(
      "{\"pause\": true}\n{\"wait\": 2}\n{\"frames\": 30}\n{\"clock\": 100}\n{\"until\": {\"scene\": \"other\"}, "
      "\"timeout\": 0.5}\n",
      err);
  ASSERT_TRUE(r) << err;
  const Time before = engine->time();
  const double date = engine->deviceClock().now();
  log.clear();
  EXPECT_EQ(runToEnd(*r, 1000), ScriptRunner::Status::Failed) << "the until step timed out while paused";
  EXPECT_NE(r->failure().find("timed out"), std::string::npos) << r->failure();
  EXPECT_EQ(log, (std::vector<std::string>{"A:pause"}));
  EXPECT_EQ(engine->time().frameCount, before.frameCount);
  EXPECT_EQ(engine->time().time, before.time);
  const uint64_t hostFrames = engine->time().pausedFrames - before.pausedFrames;
  // The 2 s wait takes 120 host frames, the frames step 30 and the 0.5 s timeout another 30. Up to
  // three more are allowed for moving between steps.
  EXPECT_GE(hostFrames, 120u + 30u + 30u);
  EXPECT_LE(hostFrames, 120u + 30u + 30u + 3u);
  // The clock step adds 100 s and each host frame 1/60 s, so 180 frames give 103 s.
  EXPECT_NEAR(engine->deviceClock().now() - date, 100.0 + double(hostFrames) / 60.0, 1e-6);

  // Nothing can load or play while paused: those steps would wait for ever.
  for (const char* step : {"{\"load\": \"other\"}", "{\"autoplay\": true}"}) {
    auto stuck = ScriptRunner::parse(step, err);
    ASSERT_TRUE(stuck) << err;
    // They must fail with a message that names the pause instead of using up the frame limit.
    EXPECT_EQ(runToEnd(*stuck), ScriptRunner::Status::Failed) << step;
    EXPECT_NE(stuck->failure().find("paused"), std::string::npos) << stuck->failure();
  }

  auto resume = ScriptRunner::parse("{\"pause\": false}\n{\"frames\": 2}\n", err);
  ASSERT_TRUE(resume) << err;
  EXPECT_EQ(runToEnd(*resume), ScriptRunner::Status::Done) << resume->failure();
  // Counted from before the pause, so this also shows that no game frame slipped in while paused.
  EXPECT_EQ(engine->time().frameCount - before.frameCount, 2u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:frame"), 2);
}

// Works on an Input without an engine; beginFrame is what turns queued events into the state of
// one frame.
TEST(InputQueue, PressAndReleaseInOneFrameAreBothSeenAndASecondPressWaits) {
  Input in;
  in.pointerDown({1, 1});
  in.pointerUp({2, 2});
  // Joining this press to the first would lose it, as one frame reports a single press. It is held
  // back for the next frame, and so is the key queued behind it, which keeps events in order.
  in.pointerDown({3, 3});
  in.key("Escape");
  in.beginFrame();
  EXPECT_TRUE(in.pointerDownThisFrame());
  EXPECT_TRUE(in.pointerUpThisFrame());
  EXPECT_FALSE(in.keyDown("Escape")) << "events after the held-back press wait with it";
  in.beginFrame();
  EXPECT_TRUE(in.pointerDownThisFrame());
  EXPECT_FALSE(in.pointerUpThisFrame());
  // The second press has no release yet, so the pointer stays down, at that press's position.
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_TRUE(in.keyDown("Escape"));
  EXPECT_EQ(in.pointerScreen(), Vec2(3, 3));
}
