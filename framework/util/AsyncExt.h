#pragma once
// A sequential asynchronous loop: runs an asynchronous step over the items of a list strictly
// one after another; each item starts only when the previous step calls its "next".
//
//   Framework::AsyncExt::ForEachAsync<Module*>(modules,
//       [](Module* m, std::function<void()> next) { m->Init(std::move(next)); },
//       [] { Engine::Log::Info("all modules ready"); });
//
// The first item starts inside ForEachAsync. A step may call next at once (the calls nest, so
// the whole list and done run before ForEachAsync returns) or later (from a callback or a
// routine). An empty list calls done inside ForEachAsync. A step that never calls next stops
// the loop; done never runs. Each step's next acts once: a second call of the same next is
// ignored and logged, so later steps never overlap and done runs at most once. Exceptions from
// a step or from done reach the caller of next (or of ForEachAsync). The loop keeps its own
// copy of the list. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Framework {

namespace AsyncDetail {
void ReportRepeatedNext(std::size_t index);
}

template <typename T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
 public:
  using Step = std::function<void(const T&, std::function<void()>)>;

  explicit AsyncLoop(std::vector<T> items) : items_(std::move(items)) {}

  // Advances the position and runs the step of the next item, or done past the last one.
  void ForEach(Step step, std::function<void()> done) {
    auto self = this->shared_from_this();
    ++position_;
    if (position_ >= static_cast<std::ptrdiff_t>(items_.size())) {
      if (done) done();
      return;
    }
    const std::size_t index = static_cast<std::size_t>(position_);
    auto used = std::make_shared<bool>(false);
    std::function<void()> next = [self, step, done, used, index] {
      if (*used) {
        AsyncDetail::ReportRepeatedNext(index);
        return;
      }
      *used = true;
      self->ForEach(step, done);
    };
    step(items_[index], std::move(next));
  }

  std::ptrdiff_t Position() const { return position_; }

 private:
  std::vector<T> items_;
  std::ptrdiff_t position_ = -1;  // before the first item
};

class AsyncExt {
 public:
  template <typename T>
  static void ForEachAsync(std::vector<T> list, typename AsyncLoop<T>::Step step,
                           std::function<void()> done) {
    auto loop = std::make_shared<AsyncLoop<T>>(std::move(list));
    loop->ForEach(std::move(step), std::move(done));
  }
};

}  // namespace Framework
