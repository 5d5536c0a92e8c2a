/*
 * Keeps the scheduled notifications in pending_, sorted by due time, and mirrors that list to a
 * JSON file. The constructor loads the file through parseNotificationFile, settles what came due
 * in the meantime and numbers the entries. After that add, cancelAll and poll change the list and
 * write it back through notificationFileText. sortAndTrim has to run after entries are added or
 * their due times move, because poll looks only at the front entry to decide whether there is
 * work. An empty path_ turns loading and saving into no-ops.
 */
#include "platform/notifications_desktop.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/files.h"

namespace pv {
namespace {
using notifyjson = nlohmann::json;

// Texts are cut to this length when scheduled, so the file stays below kNotifyMaxFileBytes even
// with every text full of escaped control bytes (64 × 5 × 4096 × 6 bytes); anything larger is not ours.
constexpr size_t kNotifyMaxTextBytes = 4096;
// 8 << 20 is 8,388,608 bytes and the worst case above is 7,864,320, which leaves about half a
// megabyte for keys, numbers and indentation. Raising kMaxPending or the text limit means raising
// this too.
constexpr size_t kNotifyMaxFileBytes = 8 << 20;

// Unix seconds of dates far outside a game's life (before 2000, after 2200) are damage, not dates.
constexpr double kNotifyEarliest = 946684800.0;
constexpr double kNotifyLatest = 7258118400.0;

// False marks the whole entry as damaged: the key is there but is no string, or its text is over
// the limit. An absent key leaves out as it was.
bool notifyReadText(const notifyjson& e, const char* key, std::string& out) {
  auto it = e.find(key);
  if (it == e.end()) return true;  // optional texts default to ""
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return out.size() <= kNotifyMaxTextBytes;
}

// At most kNotifyMaxTextBytes, cut before a UTF-8 sequence rather than inside it.
std::string notifyClip(const std::string& s) {
  if (s.size() <= kNotifyMaxTextBytes) return s;
  // s[n] is the first byte cut off, and it exists because s is longer than n. If a three-byte
  // character starts at 4095, s[4096] is a continuation byte, so n steps back to 4095 and the
  // character is dropped whole.
  size_t n = kNotifyMaxTextBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}
}  // namespace

// Returning true counts as shown, which keeps poll from logging the same notification a second
// time.
bool LogNotificationDisplay::show(const std::string& title, const std::string& text) {
  log::info("notification: {} — {}", title, text);
  return true;
}

std::vector<DesktopNotifications::Pending> parseNotificationFile(std::string_view text,
                                                                 std::vector<std::string>& problems) {
  std::vector<DesktopNotifications::Pending> out;
  if (text.size() > kNotifyMaxFileBytes) {
    problems.push_back("larger than 8 MiB");
    return out;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next check turns into
  // a problem message.
  notifyjson root = notifyjson::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    problems.push_back(root.is_discarded() ? "not valid JSON" : "the top level is not an object");
    return out;
  }
  auto list = root.find("pending");
  if (list == root.end() || !list->is_array()) {
    problems.push_back("no \"pending\" list");
    return out;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const notifyjson& e = (*list)[i];
    DesktopNotifications::Pending p;
    bool ok = e.is_object();
    if (ok) {
      auto title = e.find("title");
      auto due = e.find("due");
      auto repeat = e.find("repeat");
      ok = title != e.end() && title->is_string() && due != e.end() && due->is_number();
      // The title is known to be a string by now; reading it this way also applies the length
      // limit.
      ok = ok && notifyReadText(e, "title", p.title) && notifyReadText(e, "text", p.text) &&
           notifyReadText(e, "smallIcon", p.smallIcon) && notifyReadText(e, "largeIcon", p.largeIcon) &&
           notifyReadText(e, "data", p.customData);
      if (ok) {
        p.due = due->get<double>();
        ok = std::isfinite(p.due) && p.due >= kNotifyEarliest && p.due <= kNotifyLatest;
      }
      if (ok && repeat != e.end()) {
        ok = repeat->is_number();
        if (ok) p.repeat = repeat->get<double>();
        // A repeat is either exactly 0 or at least the scheduler's minimum. The code that moves
        // entries on divides by it, and a negative or tiny interval would break that step.
        ok = ok && std::isfinite(p.repeat) &&
             (p.repeat == 0 || (p.repeat >= NotificationScheduler::kMinRepeatSeconds && p.repeat <= kNotifyLatest));
      }
    }
    if (ok) {
      out.push_back(std::move(p));
    } else {
      // The index counts from 0 in the file's list, damaged entries included. The sound entries
      // around it are still returned.
      problems.push_back("entry " + std::to_string(i) + " is damaged and was left out");
    }
  }
  return out;
}

std::string notificationFileText(const std::vector<DesktopNotifications::Pending>& pending) {
  nlohmann::ordered_json root;
  root["version"] = 1;
  root["pending"] = nlohmann::ordered_json::array();
  for (const auto& p : pending) {
    nlohmann::ordered_json e;
    e["title"] = p.title;
    e["text"] = p.text;
    e["due"] = p.due;
    e["repeat"] = p.repeat;
    e["smallIcon"] = p.smallIcon;
    e["largeIcon"] = p.largeIcon;
    e["data"] = p.customData;
    root["pending"].push_back(std::move(e));
  }
  // Rival names come from scene data; a stray byte must not cost the whole file.
  return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

DesktopNotifications::DesktopNotifications(std::string dataDir, Clock clock,
                                           std::unique_ptr<NotificationDisplay> display)
    : path_(dataDir.empty() ? std::string() : joinPath(dataDir, "notifications.json")),
      clock_(std::move(clock)),
      display_(display ? std::move(display) : std::make_unique<LogNotificationDisplay>()) {
  // Loading calls now(), so clock_ must be set before this point.
  loadFile();
}

double DesktopNotifications::now() const { return clock_ ? clock_() : double(std::time(nullptr)); }

void DesktopNotifications::loadFile() {
  if (path_.empty()) return;
  auto text = readFile(path_);
  if (!text) return;  // none yet
  std::vector<std::string> problems;
  std::vector<Pending> loaded = parseNotificationFile(*text, problems);
  for (const auto& p : problems) log::warn("notifications: {}: {}", path_, p);
  if (!problems.empty() && loaded.empty())
    log::warn("notifications: {} could not be read; starting with no pending notifications", path_);

  double t = now();
  size_t before = loaded.size();
  std::vector<Pending> kept;
  for (auto& p : loaded) {
    if (p.due > t) {
      kept.push_back(std::move(p));
    } else if (p.repeat > 0) {
      // Lands strictly after t, in step with the old schedule. With due 1000, repeat 300 and t
      // 1650, floor(650 / 300) + 1 is 3, so due becomes 1900; at t 1600 exactly it is 1900 as
      // well.
      p.due += p.repeat * (std::floor((t - p.due) / p.repeat) + 1);
      kept.push_back(std::move(p));
    } else {
      log::info("notifications: \"{}\" came due while the game was closed; dropped", p.title);
    }
  }
  pending_ = std::move(kept);
  // Loaded entries get lower serials than those added later, so they go first when the list
  // overflows.
  for (auto& p : pending_) p.serial = nextSerial_++;
  sortAndTrim();
  // Repeating entries that merely moved on cause no write: the next load can work out their time
  // again from the old due.
  if (!problems.empty() || pending_.size() != before) saveFile();
}

void DesktopNotifications::saveFile() {
  if (path_.empty()) return;
  writeFileAtomic(path_, notificationFileText(pending_));  // logs its own failure
}

void DesktopNotifications::sortAndTrim() {
  // The stable sort leaves entries with equal due times in their existing order.
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  while (pending_.size() > kMaxPending) {
    // The victim is the lowest serial, not the earliest due: of serial 9 due at 500 and serial 2
    // due at 900, the second goes. Erasing keeps the rest sorted.
    auto oldest = std::min_element(pending_.begin(), pending_.end(),
                                   [](const Pending& a, const Pending& b) { return a.serial < b.serial; });
    log::warn("notifications: more than {} pending; \"{}\" dropped", kMaxPending, oldest->title);
    pending_.erase(oldest);
  }
}

void DesktopNotifications::add(const LocalNotification& n) {
  Pending p;
  // Each text is clipped to the limit that notifyReadText enforces; a longer one would make the
  // loader reject the entry.
  p.title = notifyClip(n.title);
  p.text = notifyClip(n.text);
  p.due = now() + n.delaySeconds;
  p.repeat = n.repeatSeconds;
  p.smallIcon = notifyClip(n.smallIcon);
  p.largeIcon = notifyClip(n.largeIcon);
  p.customData = notifyClip(n.customData);
  p.serial = nextSerial_++;
  pending_.push_back(std::move(p));
  sortAndTrim();
  saveFile();
}

void DesktopNotifications::cancelAll() {
  if (pending_.empty()) return;
  log::info("notifications: {} pending withdrawn", pending_.size());
  pending_.clear();
  saveFile();
}

void DesktopNotifications::poll() {
  if (pending_.empty()) return;
  double t = now();
  // The front is the earliest, so nothing else can be due, and a quiet poll neither rebuilds the
  // list nor touches the file.
  if (pending_.front().due > t) return;
  std::vector<Pending> kept;
  for (auto& p : pending_) {
    if (p.due > t) {
      kept.push_back(std::move(p));
      continue;
    }
    // A failed show is not retried: the entry is logged, then treated as if it had been shown.
    if (!display_->show(p.title, p.text)) log::info("notification (not shown): {} — {}", p.title, p.text);
    if (p.repeat > 0) {
      // Whole intervals: a clock moved by days shows it once, not once per missed interval.
      p.due += p.repeat * (std::floor((t - p.due) / p.repeat) + 1);
      // A repeating entry keeps its serial, so it still counts as old when the list is trimmed. A
      // one-shot entry is gone simply because it is not copied to kept.
      kept.push_back(std::move(p));
    }
  }
  pending_ = std::move(kept);
  sortAndTrim();
  saveFile();
}

}  // namespace pv
