// The platform's window events as the engine sees them: a minimised window pauses the application
// (no game frame runs until it is restored) and a restored one resumes it and asks for a redraw.
#include <SDL.h>

#include <algorithm>

#include "engine/app/sdl_events.h"
#include "engine_fixture.h"

using namespace pv;
using pvtest::EngineFixture;
using pvtest::Recorder;

namespace sdl_events_fx {
struct SdlEvents : EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  static void pushWindowEvent(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
};
}  // namespace sdl_events_fx
using namespace sdl_events_fx;

TEST_F(SdlEvents, AMinimisedWindowPausesUntilItIsRestored) {
  loadScene("a", [&](Scene& s) { s.createObject("A").addComponent<Recorder>(&log, "A"); });
  SdlEventSink sink;
  int redraws = 0;
  sink.invalidate = [&] { ++redraws; };
  log.clear();
  const uint64_t frame0 = engine->time().frameCount;

  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(pumpSdlEvents(*engine, sink));
  EXPECT_TRUE(engine->paused());
  frames(30);
  EXPECT_EQ(engine->time().frameCount, frame0);
  EXPECT_EQ(log, (std::vector<std::string>{"A:pause"}));

  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(pumpSdlEvents(*engine, sink, 0.5));
  EXPECT_FALSE(engine->paused());
  EXPECT_EQ(redraws, 1);
  frames(1);
  EXPECT_EQ(engine->time().frameCount, frame0 + 1);
  EXPECT_EQ(log, (std::vector<std::string>{"A:pause", "A:resume", "A:frame", "A:late"}));

  // A restore without a minimise before it (a window un-maximised) resumes nothing it never paused.
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  pumpSdlEvents(*engine, sink);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:resume"), 1);
}
