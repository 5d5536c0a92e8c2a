/*
 * Turns JSON settings text into checked values laid over built-in defaults. Loading tests that the
 * file opens and is not too large, then hands its text to the parser, which reads field by field
 * through a `Reader`. A field that fails its check keeps the value it had, and the reason is
 * logged and collected in `problems`. Text that is not a JSON object gives the defaults and one
 * problem that says why. The restore time is taken as a unit, while ad rows are kept or dropped
 * one by one.
 */
#include "economy/economy_settings.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "level/level_state.h"
#include "platform/browser.h"

namespace pv {
// Named so that a unity batch of several files keeps these helpers apart.
namespace settingsfile {
namespace {

using json = nlohmann::json;

// Reads typed fields of JSON objects and reports what it refuses. It holds a view of the file name
// and a reference to the result, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view file, EconomySettingsLoad& out) : file_(file), out_(out) {}

  void problem(const std::string& what) {
    std::string line = fmt::format("{}: {}", file_, what);
    log::warn("settings: {}", line);
    out_.problems.push_back(std::move(line));
  }

  // Reads an int field in [lo, hi]; anything else keeps `target` and is reported.
  void readInt(const json& root, const char* key, int& target, int64_t lo, int64_t hi) {
    auto it = root.find(key);
    // An absent key is no error: the target keeps its value without a report.
    if (it == root.end()) return;
    if (!it->is_number_integer()) {
      problem(fmt::format("\"{}\" must be a whole number; keeping {}", key, target));
      return;
    }
    // Unsigned values above int64 would wrap in get<int64_t>: compare them as unsigned first.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(hi)) {
      problem(fmt::format("\"{}\" must be at most {}; keeping {}", key, hi, target));
      return;
    }
    int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) {
      problem(fmt::format("\"{}\" = {} is outside {}..{}; keeping {}", key, v, lo, hi, target));
      return;
    }
    // The narrowing loses nothing as long as callers keep `lo` and `hi` within 32 bits, as those
    // here do.
    target = int(v);
  }

  // Reads a float field (any JSON number) at or above 0 and below `hi`.
  bool readNonNegative(const json& root, const char* key, float& target, double hi) {
    auto it = root.find(key);
    // Absent counts as success, so a file may give just one or two of the three restore parts.
    if (it == root.end()) return true;
    if (!it->is_number()) {
      problem(fmt::format("\"{}\" must be a number; keeping {}", key, target));
      return false;
    }
    double v = it->get<double>();
    // Written as a negated test so that a NaN would fail it too; `hi` itself passes.
    if (!(v >= 0.0) || v > hi) {
      problem(fmt::format("\"{}\" = {} is outside 0..{}; keeping {}", key, v, hi, target));
      return false;
    }
    target = float(v);
    return true;
  }

  void readBool(const json& root, const char* key, bool& target) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_boolean()) {
      problem(fmt::format("\"{}\" must be true or false; keeping {}", key, target));
      return;
    }
    target = it->get<bool>();
  }

  // Gives a complete row or nothing. Unknown fields are reported without dropping the row, while a
  // bad or missing event, a wrong ad type or an unusable threshold drops it.
  std::optional<AdItem> readAdRow(const json& row, size_t index) {
    if (!row.is_object()) {
      problem(fmt::format("adsEvents[{}] is not an object; row left out", index));
      return std::nullopt;
    }
    for (auto it = row.begin(); it != row.end(); ++it)
      if (it.key() != "gameEvent" && it.key() != "adType" && it.key() != "callsTreshold" && it.key() != "comment")
        problem(fmt::format("adsEvents[{}]: unknown field \"{}\" ignored", index, it.key()));
    AdItem item;
    auto ev = row.find("gameEvent");
    if (ev == row.end()) {
      problem(fmt::format("adsEvents[{}] has no \"gameEvent\"; row left out", index));
      return std::nullopt;
    }
    // The event may be a state's name or its number, from 0 to `kLevelStateCount` - 1.
    if (ev->is_string()) {
      std::optional<LevelState> s = levelStateFromName(ev->get<std::string>());
      if (!s) {
        problem(fmt::format("adsEvents[{}]: unknown level state \"{}\"; row left out", index, ev->get<std::string>()));
        return std::nullopt;
      }
      item.gameEvent = int(*s);
    } else if (ev->is_number_integer() && ev->get<int64_t>() >= 0 && ev->get<int64_t>() < kLevelStateCount) {
      item.gameEvent = int(ev->get<int64_t>());
    } else {
      problem(fmt::format("adsEvents[{}]: \"gameEvent\" must be a level-state name; row left out", index));
      return std::nullopt;
    }
    if (auto t = row.find("adType"); t != row.end()) {
      // A missing ad type is accepted; when given, it must be the name or the number 0.
      bool ok = (t->is_string() && t->get<std::string>() == "Interstitial") ||
                (t->is_number_integer() && t->get<int64_t>() == 0);
      if (!ok) {
        problem(fmt::format("adsEvents[{}]: \"adType\" must be \"Interstitial\"; row left out", index));
        return std::nullopt;
      }
    }
    // `readInt` accepts 0 and up here, so -1 cannot come from the file and marks a missing or
    // refused threshold. A value of -5 is therefore reported twice, once for its range and once
    // for the dropped row.
    int threshold = -1;
    readInt(row, "callsTreshold", threshold, 0, std::numeric_limits<int32_t>::max());
    if (threshold < 0) {
      problem(fmt::format("adsEvents[{}] needs a \"callsTreshold\" of 0 or more; row left out", index));
      return std::nullopt;
    }
    item.callsThreshold = threshold;
    return item;
  }

 private:
  std::string_view file_;
  EconomySettingsLoad& out_;
};

// A new setting needs its key here as well as a read below, or it is reported as ignored even
// though it takes effect. "comment" is accepted and not read.
constexpr const char* kKnownKeys[] = {"comment", "CapOfLife", "TotalTimeForRestLifeHours", "TotalTimeForRestLifeMin",
                                      "TotalTimeForRestLifeSec", "FirstGems", "FirstShields", "FirstStars",
                                      "FailedCost", "ExtraFailedMoves", "CostIfRefill", "showPopupScores",
                                      "adsEvents", "WebsiteUrl"};

}  // namespace
}  // namespace settingsfile

EconomySettingsLoad parseEconomySettings(std::string_view text, std::string_view file) {
  EconomySettingsLoad out;
  using settingsfile::json;
  // With exceptions off, a syntax error gives a discarded value, which the next test turns into a
  // problem.
  json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    std::string line = fmt::format("{}: {}; using the built-in settings", file,
                                   root.is_discarded() ? "not valid JSON" : "the top level must be an object");
    log::error("settings: {}", line);
    out.problems.push_back(std::move(line));
    return out;
  }
  // Set before the fields are read: it means the text was a JSON object, not that its fields were
  // accepted.
  out.fileRead = true;
  settingsfile::Reader r(file, out);
  EconomySettings& s = out.settings;
  for (auto it = root.begin(); it != root.end(); ++it) {
    bool known = false;
    for (const char* k : settingsfile::kKnownKeys) known = known || it.key() == k;
    if (!known) r.problem(fmt::format("unknown field \"{}\" ignored", it.key()));
  }
  // A cap of 0 would start the player with no lives and let none be added, so 1 is the lowest
  // value.
  r.readInt(root, "CapOfLife", s.lifeCap, 1, 1000);
  {
    // The three parts make one restore time: take them together or not at all.
    EconomySettings parts = s;
    constexpr double kMax = kMaxLifeRestoreSeconds;
    bool ok = r.readNonNegative(root, "TotalTimeForRestLifeHours", parts.totalTimeForRestLifeHours, kMax / 3600);
    // The read stands to the left of `&& ok`, so a failed part does not stop the next from being
    // checked and reported.
    ok = r.readNonNegative(root, "TotalTimeForRestLifeMin", parts.totalTimeForRestLifeMin, kMax / 60) && ok;
    ok = r.readNonNegative(root, "TotalTimeForRestLifeSec", parts.totalTimeForRestLifeSec, kMax) && ok;
    // Parts absent from the file count with their built-in values. 1 h, 30 min and 0 s give 3600 +
    // 1800 + 0 = 5400 s. The sum needs its own test, as three parts at their limits would make
    // three times the maximum.
    double total = double(parts.totalTimeForRestLifeHours) * 3600 + double(parts.totalTimeForRestLifeMin) * 60 +
                   double(parts.totalTimeForRestLifeSec);
    if (ok && (total < 1.0 || total > kMaxLifeRestoreSeconds)) {
      r.problem(fmt::format("the life restore time of {} s must be between 1 s and {} s; keeping {}:{}:{}", total,
                            kMaxLifeRestoreSeconds, s.totalTimeForRestLifeHours, s.totalTimeForRestLifeMin,
                            s.totalTimeForRestLifeSec));
      ok = false;
    }
    if (ok) {
      s.totalTimeForRestLifeHours = parts.totalTimeForRestLifeHours;
      s.totalTimeForRestLifeMin = parts.totalTimeForRestLifeMin;
      s.totalTimeForRestLifeSec = parts.totalTimeForRestLifeSec;
    }
  }
  // Amounts may run up to the largest `int`; a negative one is refused, so the player cannot start
  // in debt.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  r.readInt(root, "FirstGems", s.firstGems, 0, kMax);
  r.readInt(root, "FirstShields", s.firstShields, 0, kMax);
  r.readInt(root, "FirstStars", s.firstStars, 0, kMax);
  r.readInt(root, "FailedCost", s.failedCost, 0, kMax);
  r.readInt(root, "ExtraFailedMoves", s.extraFailedMoves, 0, 1000);
  r.readInt(root, "CostIfRefill", s.costIfRefill, 0, kMax);
  r.readBool(root, "showPopupScores", s.showPopupScores);
  if (auto url = root.find("WebsiteUrl"); url != root.end()) {
    // The type is tested first because `get<std::string>` throws on other JSON types.
    std::string why;
    if (!url->is_string())
      r.problem("\"WebsiteUrl\" must be a text; no website");
    else if (!isSafeWebAddress(url->get<std::string>(), &why))
      r.problem(fmt::format("\"WebsiteUrl\": {}; no website", why));
    else
      s.websiteUrl = url->get<std::string>();
  }
  if (auto ads = root.find("adsEvents"); ads != root.end()) {
    if (!ads->is_array()) {
      r.problem("\"adsEvents\" must be a list; no interstitials");
    } else {
      // A refused row leaves no gap: if the second of three is bad, the first and third are stored
      // next to each other in file order.
      for (size_t i = 0; i < ads->size(); ++i)
        if (auto row = r.readAdRow((*ads)[i], i)) s.adsEvents.push_back(*row);
    }
  }
  return out;
}

EconomySettingsLoad loadEconomySettings(const std::string& path) {
  // Binary mode makes the position at the end equal the size in bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    EconomySettingsLoad out;
    std::string line = fmt::format("{}: cannot open the settings file; using the built-in settings", path);
    log::error("settings: {}", line);
    out.problems.push_back(std::move(line));
    return out;
  }
  // Settings are a few hundred bytes; refuse anything absurd rather than reading it whole.
  constexpr std::streamoff kMaxBytes = 1 << 20;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // Back to the start, or the copy below would begin at the end and read nothing.
  in.seekg(0, std::ios::beg);
  // A failed `tellg` gives -1 and is refused here too; a file of exactly 1048576 bytes still
  // passes.
  if (size < 0 || size > kMaxBytes) {
    EconomySettingsLoad out;
    std::string line = fmt::format("{}: the settings file is larger than 1 MiB; using the built-in settings", path);
    log::error("settings: {}", line);
    out.problems.push_back(std::move(line));
    return out;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // The temporary string lives until the call returns, long enough for the view the parser takes.
  // An empty file gets this far and comes back as invalid JSON with the built-in settings.
  return parseEconomySettings(ss.str(), path);
}

}  // namespace pv
