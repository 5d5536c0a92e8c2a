// The game session: parts made on first use, one per type, alive for the engine's life and gone with
// it, after the scene's components (which may still reach the session while they are destroyed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "session/game_session.h"

namespace sessiontest {

std::vector<std::string> events;

struct Counter {
  int value = 0;
};
struct Noisy {
  std::string name = "noisy";
  ~Noisy() { events.push_back("part " + name + " gone"); }
};
struct Other {
  ~Other() { events.push_back("part other gone"); }
};

// A component that reads the session while it is destroyed.
struct ReadsOnDestroy : pv::Component {
  void onDestroy() override {
    pv::GameSession& s = pv::GameSession::of(*this);
    events.push_back("component sees counter " + std::to_string(s.part<Counter>().value));
  }
};

pv::EngineConfig headless() {
  pv::EngineConfig cfg;
  cfg.virtualClock = true;
  return cfg;
}

TEST(GameSession, APartIsMadeOnceAndKeptUntilTheEngineGoesAfterItsScene) {
  events.clear();
  {
    pv::Engine engine(headless());
    engine.registerScene("s", 0, [](pv::Scene& sc) { sc.createObject("R").addComponent<ReadsOnDestroy>(); });
    engine.loadScene("s");
    engine.frame();
    pv::GameSession& session = pv::GameSession::of(engine);
    EXPECT_EQ(&session, &pv::GameSession::of(*engine.activeScene()));
    EXPECT_EQ(session.find<Counter>(), nullptr);
    Counter& c = session.part<Counter>();
    c.value = 5;
    EXPECT_EQ(&c, &pv::sessionPart<Counter>(engine));
    EXPECT_EQ(session.part<Counter>().value, 5);
    session.part<Noisy>();
    session.part<Other>();
    EXPECT_EQ(session.partCount(), 3u);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"component sees counter 5", "part other gone", "part noisy gone"}));
}

TEST(GameSession, ANewEngineStartsFromAFreshSession) {
  {
    pv::Engine first(headless());
    pv::sessionPart<Counter>(first).value = 9;
  }
  pv::Engine second(headless());
  EXPECT_EQ(pv::sessionPart<Counter>(second).value, 0);
}

}  // namespace sessiontest
