// Fixture of the level-bot tests: the aiming-line fixture's headless engine and real "game" scene
// (grid, queue, controller, aiming line, HUD with the swap button), with a bot put on the level.
#pragma once
#include <string>

#include "aim/aim_fixture.h"
#include "bot/level_bot.h"
#include "engine/ui/event_system.h"

namespace bottest {

struct BotFixture : aimtest::AimFixture {
  /// Puts a bot on the running level; the caller plays frames.
  pv::LevelBot& addBot() {
    pv::SceneObject& o = scene().createObject("LevelBot");
    return o.addComponent<pv::LevelBot>();
  }
  /// Runs frames until the bot has finished (false if it has not within `limit` seconds).
  bool playOut(pv::LevelBot& bot, double limit = 600.0) {
    pv::Ref<pv::LevelBot> ref(&bot);
    return runUntil([&] { return !ref || ref->finished(); }, limit) && ref;
  }
};

}  // namespace bottest
