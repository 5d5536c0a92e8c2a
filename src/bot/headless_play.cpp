/*
 * Steps the engine in a plain loop while the autoplay reports that it is running, then measures
 * the run as differences from the frame, time and CPU counters read before the scene was loaded.
 */
#include "bot/headless_play.h"

#include <ctime>

#include "bot/autoplay.h"
#include "bot/level_bot.h"
#include "engine/app/engine.h"
#include "engine/store/pref_store.h"

namespace pv {

BotResult playLevelHeadless(Engine& e, int level, uint64_t maxFrames) {
  BotResult r;
  r.level = level;
  if (!e.hasScene("game")) {
    r.gaveUp = true;
    r.note = "the engine has no \"game\" scene";
    return r;
  }
  const std::clock_t cpu0 = std::clock();
  const uint64_t frame0 = e.time().frameCount;
  const double time0 = e.time().time;
  e.prefs().setInt("OpenLevel", level);
  e.loadScene("game");
  Autoplay autoplay;
  std::string why;
  if (!autoplay.start(e, why)) {
    r.gaveUp = true;
    r.note = why;
    return r;
  }
  uint64_t frames = 0;
  while (autoplay.running(e) && frames < maxFrames) {
    e.frame();
    ++frames;
  }
  if (LevelBot* bot = autoplay.bot(); bot && !bot->finished())
    bot->stop("the frame limit of " + std::to_string(maxFrames) + " frames was reached");
  // The bot's result replaces `r` whole, which is why level, frames and times are filled in after
  // this choice. Without a live bot, a last result whose level is 0 counts as no result.
  if (LevelBot* bot = autoplay.bot())
    r = bot->result();
  else if (autoplay.lastResult().level != 0)
    r = autoplay.lastResult();
  else {
    r.gaveUp = true;
    r.note = "the level scene did not come up";
  }
  r.level = level;
  r.frames = e.time().frameCount - frame0;
  r.gameSeconds = e.time().time - time0;
  r.cpuSeconds = double(std::clock() - cpu0) / double(CLOCKS_PER_SEC);
  return r;
}

}  // namespace pv
