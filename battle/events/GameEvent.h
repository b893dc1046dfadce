#pragma once
// A multicast event that remembers its handlers, so that a pooled owner can drop them all at
// once (RemoveAll) before it is reused.
//
//   GameEvent<MonsterBlock*, Arrow*> OnTriggerMonster;
//   OnTriggerMonster.Register({this, &SkillManager::OnArrowHit});
//   OnTriggerMonster.Trigger(monster, arrow);
//
// Handlers are compared by identity: a free function by its address, a bound member by object
// and member pointer, a lambda by the tag it was registered with. `funs` keeps the registration
// order; the combined list `e` is what Trigger calls. Remove drops the first occurrence from
// `funs` and the last from `e`, so after register A, B, A and remove A a trigger calls A, B.
// Trigger walks a snapshot of `e`: handlers added or removed by a handler take effect on the
// next trigger. A handler that throws stops the remaining ones; the exception reaches the caller.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Game {

// `GameEvent<>` has no arguments; the typed forms are `GameEvent<A>` to `GameEvent<A, B, C, D>`.
template <typename... Args>
  requires(sizeof...(Args) <= 4)
class GameEvent {
 public:
  class Handler {
   public:
    Handler() = default;
    // A free function (or a captureless lambda converted to one).
    Handler(void (*f)(Args...)) : fn_(f) {  // NOLINT(runtime/explicit): reads as Register(F)
      std::memcpy(key_.data(), &f, sizeof(f));
    }
    // A member function bound to an object: equal when object and member are equal.
    template <typename T>
    Handler(T* object, void (T::*member)(Args...))
        : fn_([object, member](Args... args) { (object->*member)(args...); }), target_(object) {
      static_assert(sizeof(member) <= sizeof(Key), "member pointer too large for a key");
      std::memcpy(key_.data(), &member, sizeof(member));
    }
    // Any callable, named by a tag that the owner keeps (usually `this` or a field's address).
    Handler(const void* tag, std::function<void(Args...)> fn) : fn_(std::move(fn)), target_(tag) {}

    bool operator==(const Handler& other) const {
      return target_ == other.target_ && key_ == other.key_;
    }
    void operator()(Args... args) const {
      if (fn_) fn_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

   private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    Key key_{};
  };

  void Register(Handler f) {
    funs_.push_back(f);
    e_.push_back(std::move(f));
  }

  void Remove(const Handler& f) {
    auto first = std::find(funs_.begin(), funs_.end(), f);
    if (first == funs_.end()) return;
    funs_.erase(first);
    auto last = std::find(e_.rbegin(), e_.rend(), f);
    if (last != e_.rend()) e_.erase(std::next(last).base());
  }

  void RemoveAll() {
    for (const Handler& f : funs_) {
      auto last = std::find(e_.rbegin(), e_.rend(), f);
      if (last != e_.rend()) e_.erase(std::next(last).base());
    }
    funs_.clear();
  }

  void Trigger(Args... args) const {
    if (e_.empty()) return;
    const std::vector<Handler> snapshot = e_;
    for (const Handler& f : snapshot) f(args...);
  }

  bool Empty() const { return funs_.empty(); }
  size_t Count() const { return funs_.size(); }
  // For tests: the registration list and the combined list.
  const std::vector<Handler>& Funs() const { return funs_; }
  const std::vector<Handler>& Combined() const { return e_; }

 private:
  std::vector<Handler> funs_;
  std::vector<Handler> e_;
};

}  // namespace Game
