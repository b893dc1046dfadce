#pragma once
// A red-dot mark. Leaves are switched by their owner (a claimable task, an openable box);
// a parent is on while at least one of its children is on. A mark may count for several
// parents; changes propagate upward synchronously through any depth in one call.
//
//   NotifyMark tab, task;
//   task.SetParentNotify(&tab);
//   int id = tab.AddOnChange([](bool on) { ... });   // called at once with the current flag
//   task.ChangeNotify(true);                          // tab turns on
//   tab.RemoveOnChange(id);
//
// Parents are held by address: a mark must outlive the links to it, or be Reset() by its owner
// first (the modules own their trees for their whole life). Main thread only.

#include <functional>
#include <vector>

namespace GameClient {

class NotifyMark {
 public:
  using Listener = std::function<void(bool)>;

  NotifyMark() = default;
  NotifyMark(const NotifyMark&) = delete;
  NotifyMark& operator=(const NotifyMark&) = delete;

  bool IsNotify() const { return isNotify_; }
  int SubNotifyCount() const { return subNotifyCount_; }
  const std::vector<NotifyMark*>& ParentMarks() const { return parentMarks_; }
  explicit operator bool() const { return isNotify_; }

  void ChangeNotify(bool isNotify);
  void SetParentNotify(NotifyMark* parent);
  // Registers a listener and calls it once with the current flag; returns an id for removal.
  int AddOnChange(Listener listener);
  void RemoveOnChange(int id);
  void Reset();
  void CleanSub();
  void ChangeNotifyCount();
  void OnSubNotifyChange(bool notify);

 private:
  void Notify(bool value);

  bool isNotify_ = false;
  int subNotifyCount_ = 0;
  std::vector<NotifyMark*> parentMarks_;
  std::vector<std::pair<int, Listener>> onChange_;
  int nextListenerId_ = 1;
};

}  // namespace GameClient
