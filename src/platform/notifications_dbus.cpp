/*
 * Shows notifications by calling the Notify method of the desktop's notification service through
 * libdbus, which is loaded at run time. The first show() loads the library, joins the session bus
 * and checks that the service is there; the outcome is kept in Impl's state, and later calls
 * either send at once or return false. Text goes through cleanUtf8 before it enters a message. A
 * failed setup or a lost connection is final for that display object, while the loaded library is
 * shared by the whole process.
 */
#include "platform/notifications_dbus.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "engine/core/log.h"

namespace pv {

// The few parts of libdbus's stable C interface (soname 3) that a notification needs. Declared
// here rather than taken from its headers, so that the game builds where the headers are absent and
// only uses D-Bus where the library is installed.
namespace dbusabi {
struct Error {
  const char* name;
  const char* message;
  unsigned int dummy;  // five one-bit fields in the library's declaration
  void* padding1;
};
// The library's iterator is 72 bytes on 64-bit systems; room to spare costs nothing.
struct alignas(8) Iter {
  unsigned char space[128];
};
constexpr int kTypeString = 's';
constexpr int kTypeUint32 = 'u';
constexpr int kTypeInt32 = 'i';
constexpr int kTypeArray = 'a';

// Each signature must match the library's C declaration, because the pointers come from dlsym
// without any type check; libdbus booleans are unsigned 32-bit values.
struct Functions {
  void (*error_init)(Error*);
  void (*error_free)(Error*);
  unsigned (*error_is_set)(const Error*);
  void* (*connection_open_private)(const char*, Error*);
  unsigned (*bus_register)(void*, Error*);
  void (*connection_set_exit_on_disconnect)(void*, unsigned);
  unsigned (*connection_get_is_connected)(void*);
  void (*connection_close)(void*);
  void (*connection_unref)(void*);
  unsigned (*bus_name_has_owner)(void*, const char*, Error*);
  void* (*message_new_method_call)(const char*, const char*, const char*, const char*);
  void (*message_set_no_reply)(void*, unsigned);
  void (*message_unref)(void*);
  void (*message_iter_init_append)(void*, Iter*);
  unsigned (*message_iter_append_basic)(Iter*, int, const void*);
  unsigned (*message_iter_open_container)(Iter*, int, const char*, Iter*);
  unsigned (*message_iter_close_container)(Iter*, Iter*);
  unsigned (*connection_send)(void*, void*, uint32_t*);
  void (*connection_flush)(void*);
};

// Loaded once per process and never unloaded: libdbus keeps process-wide state.
const Functions* dbusLibrary(std::string& why) {
  static Functions fns;
  static int state = 0;  // 0 untried, 1 loaded, 2 missing
  static std::string missing;
  if (state == 0) {
    // Marked missing before the attempt, so that a failure below sticks and later calls return the
    // stored reason without trying again.
    state = 2;
    void* lib = ::dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      missing = "libdbus-1.so.3 is not installed";
    } else {
      bool ok = true;
      // Resolves one function, taking the cast type from the slot itself. A missing symbol does
      // not stop the remaining lookups, but it keeps state at 2, so a partly filled table is never
      // handed out; the reason names the last one missing.
      auto sym = [&](auto& slot, const char* name) {
        void* p = ::dlsym(lib, name);
        if (!p) {
          ok = false;
          missing = std::string("libdbus has no ") + name;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
      };
      sym(fns.error_init, "dbus_error_init");
      sym(fns.error_free, "dbus_error_free");
      sym(fns.error_is_set, "dbus_error_is_set");
      sym(fns.connection_open_private, "dbus_connection_open_private");
      sym(fns.bus_register, "dbus_bus_register");
      sym(fns.connection_set_exit_on_disconnect, "dbus_connection_set_exit_on_disconnect");
      sym(fns.connection_get_is_connected, "dbus_connection_get_is_connected");
      sym(fns.connection_close, "dbus_connection_close");
      sym(fns.connection_unref, "dbus_connection_unref");
      sym(fns.bus_name_has_owner, "dbus_bus_name_has_owner");
      sym(fns.message_new_method_call, "dbus_message_new_method_call");
      sym(fns.message_set_no_reply, "dbus_message_set_no_reply");
      sym(fns.message_unref, "dbus_message_unref");
      sym(fns.message_iter_init_append, "dbus_message_iter_init_append");
      sym(fns.message_iter_append_basic, "dbus_message_iter_append_basic");
      sym(fns.message_iter_open_container, "dbus_message_iter_open_container");
      sym(fns.message_iter_close_container, "dbus_message_iter_close_container");
      sym(fns.connection_send, "dbus_connection_send");
      sym(fns.connection_flush, "dbus_connection_flush");
      if (ok) state = 1;
    }
  }
  if (state == 1) return &fns;
  why = missing;
  return nullptr;
}
}  // namespace dbusabi

namespace {
// D-Bus addresses escape every byte outside [-0-9A-Za-z_/.\*] as %XX.
std::string dbusEscapeValue(std::string_view v) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : v) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
                 c == '/' || c == '.' || c == '\\' || c == '*';
    if (plain) {
      out += char(c);
    } else {
      // c is unsigned, so both halves index the table within 0..15: ':' (0x3A) becomes "%3a".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
}  // namespace

// Makes text that libdbus accepts, which must be valid UTF-8. It decodes one sequence at a time;
// len stays 0 when the bytes at i form none, and then a single byte is replaced and decoding
// resumes at the next one.
std::string cleanUtf8(std::string_view s) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  // The bounds test comes first, so a sequence cut off at the end of the text counts as malformed
  // instead of being read past the end.
  auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      len = 1;
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF && cont(1)) {
      len = 2;
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
    } else if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
      len = 3;
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      // Refuses overlong forms and surrogates: E0 80 80 decodes to 0 and ED A0 80 to 0xD800. Each
      // of their three bytes is then replaced separately.
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) len = 0;
    } else if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
      len = 4;
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      if (cp < 0x10000 || cp > 0x10FFFF) len = 0;
    }
    // Older libdbus versions also refuse the non-characters.
    bool nonChar = len > 1 && ((cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE);
    if (len == 0 || nonChar) {
      out += kReplacement;
      // A malformed byte is skipped alone, but a non-character such as U+FFFE (EF BF BE) was
      // decoded whole and becomes one replacement.
      i += len == 0 ? 1 : len;
    } else {
      // NUL is dropped, since the text is later passed as a C string and would end there.
      if (cp != 0) out.append(s.substr(i, len));
      i += len;
    }
  }
  return out;
}

// Looks for a bus that is already there: the environment variable first, then the socket in the
// runtime directory. An empty result means none was found, and open() reports it as "no session
// bus".
std::string sessionBusAddress() {
  const char* env = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (env && *env) {
    std::string a = env;
    // An autolaunch address makes libdbus start a bus of its own; the game starts nothing.
    if (a.find("autolaunch:") != std::string::npos) return {};
    return a;
  }
  const char* run = std::getenv("XDG_RUNTIME_DIR");
  if (!run || !*run) return {};
  std::string socket = std::string(run) + "/bus";
  struct stat st {};
  if (::stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  return "unix:path=" + dbusEscapeValue(socket);
}

// Holds the connection and its one-way state: open() turns Untried into Ready or Unavailable, and
// notify() can still turn Ready into Unavailable.
struct DbusNotificationDisplay::Impl {
  std::string app, address;
  enum class State { Untried, Ready, Unavailable } state = State::Untried;
  const dbusabi::Functions* f = nullptr;
  void* conn = nullptr;

  void unavailable(const std::string& why) {
    log::info("no desktop notification service is running ({}); notifications are written to the log", why);
    state = State::Unavailable;
    closeConnection();
  }

  void closeConnection() {
    if (conn && f) {
      f->connection_close(conn);
      f->connection_unref(conn);
    }
    conn = nullptr;
  }

  void open() {
    std::string why;
    f = dbusabi::dbusLibrary(why);
    if (!f) return unavailable(why);
    std::string addr = address.empty() ? sessionBusAddress() : address;
    if (addr.empty()) return unavailable("no session bus");
    dbusabi::Error err{};
    f->error_init(&err);
    conn = f->connection_open_private(addr.c_str(), &err);
    if (conn) {
      // With this switched on, libdbus ends the process when the bus disconnects; a lost bus must
      // cost only the notifications.
      f->connection_set_exit_on_disconnect(conn, 0);
      // A failed registration leaves conn null with err still set, so the branch below handles it
      // together with a failed connect.
      if (!f->bus_register(conn, &err)) closeConnection();
    }
    if (!conn) {
      std::string msg = f->error_is_set(&err) && err.message ? err.message : "cannot connect to the session bus";
      f->error_free(&err);
      return unavailable(msg);
    }
    bool owned = f->bus_name_has_owner(conn, "org.freedesktop.Notifications", &err);
    // A false answer can also mean that the question itself failed, which is why err is examined
    // before owned.
    if (f->error_is_set(&err)) {
      std::string msg = err.message ? err.message : "the bus did not answer";
      f->error_free(&err);
      return unavailable(msg);
    }
    if (!owned) return unavailable("nothing owns org.freedesktop.Notifications");
    state = State::Ready;
    log::info("desktop notifications go to org.freedesktop.Notifications");
  }

  bool notify(const std::string& title, const std::string& text) {
    if (!f->connection_get_is_connected(conn)) {
      unavailable("the session bus went away");
      return false;
    }
    void* msg = f->message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                           "org.freedesktop.Notifications", "Notify");
    if (!msg) return false;
    std::string appName = cleanUtf8(app), summary = cleanUtf8(title), body = cleanUtf8(text);
    // libdbus takes the address of each value, for a string the address of its char pointer, so
    // these have to be named variables.
    const char* appC = appName.c_str();
    const char* iconC = "";
    const char* summaryC = summary.c_str();
    const char* bodyC = body.c_str();
    uint32_t replaces = 0;
    int32_t expire = -1;  // the service's default
    dbusabi::Iter it{}, actions{}, hints{};
    f->message_iter_init_append(msg, &it);
    // The order and types follow the Notify signature: application name, id to replace (0 for a
    // new notification), icon, summary, body, actions, hints, timeout. Both arrays are opened and
    // closed at once because they must be present even when empty.
    bool ok = f->message_iter_append_basic(&it, dbusabi::kTypeString, &appC) &&
              f->message_iter_append_basic(&it, dbusabi::kTypeUint32, &replaces) &&
              f->message_iter_append_basic(&it, dbusabi::kTypeString, &iconC) &&
              f->message_iter_append_basic(&it, dbusabi::kTypeString, &summaryC) &&
              f->message_iter_append_basic(&it, dbusabi::kTypeString, &bodyC) &&
              f->message_iter_open_container(&it, dbusabi::kTypeArray, "s", &actions) &&
              f->message_iter_close_container(&it, &actions) &&
              f->message_iter_open_container(&it, dbusabi::kTypeArray, "{sv}", &hints) &&
              f->message_iter_close_container(&it, &hints) &&
              f->message_iter_append_basic(&it, dbusabi::kTypeInt32, &expire);
    if (ok) {
      // No reply wanted: nothing waits on the service, and no replies pile up unread.
      f->message_set_no_reply(msg, 1);
      ok = f->connection_send(conn, msg, nullptr);
      if (ok) f->connection_flush(conn);
    }
    // Sending takes its own reference, so this one is released whether or not the message went
    // out.
    f->message_unref(msg);
    return ok;
  }
};

DbusNotificationDisplay::DbusNotificationDisplay(std::string appName, std::string busAddress)
    : impl_(std::make_unique<Impl>()) {
  impl_->app = std::move(appName);
  impl_->address = std::move(busAddress);
}

// Also runs for a display that never connected; closeConnection() then has nothing to close.
DbusNotificationDisplay::~DbusNotificationDisplay() { impl_->closeConnection(); }

bool DbusNotificationDisplay::connected() const { return impl_->state == Impl::State::Ready; }

bool DbusNotificationDisplay::show(const std::string& title, const std::string& text) {
  if (impl_->state == Impl::State::Untried) impl_->open();
  if (impl_->state != Impl::State::Ready) return false;  // the caller logs it
  return impl_->notify(title, text);
}

}  // namespace pv
