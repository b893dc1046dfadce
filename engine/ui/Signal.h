#pragma once
// A list of listeners called in the order they were added (button clicks, value changes).
//
//   int id = button->onClick.AddListener([this] { OnClickStart(); });
//   button->onClick.RemoveListener(id);
//
// Invoke works on a copy of the list, so a listener may add or remove listeners (itself too)
// or destroy the widget; the change applies from the next Invoke.

#include <functional>
#include <utility>
#include <vector>

namespace UI {

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& [id, listener] : copy) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace UI
