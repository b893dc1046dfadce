#pragma once
// A map that keeps insertion order (the order of the table rows) with hashed lookup.

#include <unordered_map>
#include <utility>
#include <vector>

namespace GameClient {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Adds the entry at the end; false (nothing changes) when the key is present.
  bool Add(const Key& key, Value value) {
    if (index_.count(key) > 0) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Replaces the value in place, or adds at the end.
  void Set(const Key& key, Value value) {
    if (Value* found = Find(key)) {
      *found = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }
  bool Remove(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const Value* Find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // For pointer-like values (shared_ptr, unique_ptr): the pointee, or nullptr when the key is
  // absent.
  template <typename V = Value>
  auto Get(const Key& key) const -> decltype(std::declval<const V&>().get()) {
    const Value* found = Find(key);
    return found ? found->get() : nullptr;
  }
  bool Contains(const Key& key) const { return index_.count(key) > 0; }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<Entry> entries_;
  std::unordered_map<Key, std::size_t, Hash> index_;
};

}  // namespace GameClient
