/*
 * Serves reads and writes from an in-memory map and remembers which keys changed, so that a save
 * can hand PrefDb the final state of each. A write updates values_ and marks the key in dirty_;
 * save() looks every marked key up again, turns a missing one into a delete, and commits the
 * batch. The marks are cleared only once the commit has succeeded. PrefStore::open picks the
 * backing, which decides whether save() commits, refuses, or just clears the marks and notifies
 * the observer.
 */
#include "engine/store/pref_store.h"

#include <set>

#include "engine/core/log.h"
#include "engine/store/pref_db.h"

namespace pv {
namespace {

class StoreImpl final : public PrefStore {
 public:
  StoreImpl(Backing backing, std::unique_ptr<PrefDb> db, PrefMap values)
      : backing_(backing), db_(std::move(db)), values_(std::move(values)) {}

  Backing backing() const override { return backing_; }

  int32_t getInt(std::string_view key, int32_t def) const override { return get<int32_t>(key, def); }
  float getFloat(std::string_view key, float def) const override { return get<float>(key, def); }
  std::string getString(std::string_view key, std::string_view def) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
  }

  void setInt(std::string_view key, int32_t v) override { put(key, Value(v)); }
  void setFloat(std::string_view key, float v) override { put(key, Value(v)); }
  void setString(std::string_view key, std::string_view v) override { put(key, Value(std::string(v))); }

  bool has(std::string_view key) const override { return values_.find(key) != values_.end(); }

  void deleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Marked even when absent: the file may hold a row for it that was not loadable.
    dirty_.emplace(key);
  }

  void deleteAll() override {
    values_.clear();
    // Earlier marks are covered by the delete-all, which the commit applies before the writes.
    // After setInt("a", 1), deleteAll(), setInt("b", 2) the batch is a clear plus the write of b.
    dirty_.clear();
    clearAll_ = true;
  }

  bool save() override {
    if (backing_ == Backing::MemoryFallback) {
      if (!warnedFallback_) log::warn("preferences are kept in memory only: this session's changes will be lost");
      warnedFallback_ = true;
      return false;
    }
    if (backing_ == Backing::File && hasPending()) {
      std::vector<PrefWrite> writes;
      writes.reserve(dirty_.size());
      for (const std::string& k : dirty_) {
        auto it = values_.find(k);
        // Each entry views a string in dirty_ and points into values_, so neither container may
        // change until commit returns.
        writes.push_back({k, it == values_.end() ? nullptr : &it->second});
      }
      if (!db_->commit(clearAll_, writes)) return false;
    }
    // The marks go before the observer runs, so it sees hasPending() as false. It is called even
    // when nothing was pending.
    dirty_.clear();
    clearAll_ = false;
    if (observer_) observer_();
    return true;
  }

  bool hasPending() const override { return clearAll_ || !dirty_.empty(); }

  std::vector<Entry> entries() const override {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back({k, v});
    return out;
  }

  void setSaveObserver(std::function<void()> obs) override { observer_ = std::move(obs); }

 private:
  template <class T>
  T get(std::string_view key, T def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
  }

  void put(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end())
      values_.emplace(std::string(key), std::move(v));
    else
      it->second = std::move(v);
    dirty_.emplace(key);
  }

  Backing backing_;
  std::unique_ptr<PrefDb> db_;
  PrefMap values_;
  // A set, so a key written three times between saves gives one write, with its last value.
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
  bool warnedFallback_ = false;
  std::function<void()> observer_;
};

}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path) { return open(path, PrefStoreOptions{}); }

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path, const PrefStoreOptions& opts) {
  if (path.empty()) return std::make_unique<StoreImpl>(Backing::Memory, nullptr, PrefMap{});
  PrefMap values;
  std::unique_ptr<PrefDb> db = PrefDb::open(path, opts, values);
  // Must be read before the next line moves db away; after that the pointer is null.
  Backing b = db ? Backing::File : Backing::MemoryFallback;
  return std::make_unique<StoreImpl>(b, std::move(db), std::move(values));
}

}  // namespace pv
