#pragma once
// Task checkers count one kind of player action toward a goal. A checker keeps no count of its
// own: it reads and writes the counter of its kind and goal in its list's store. While enabled
// it listens through a TaskCounter, which turns each task event into at most one increment per
// store and counter key, whatever the number of checkers sharing that counter, and then lets
// every listening checker test its goal.
//
//   TaskCounter counter;  counter.Start();       // listens to the task events
//   auto checker = TaskChecker::Create(TaskType::Victory, 3, &store, &counter);
//   checker->onChange = [&] { record.CheckState(); };
//   checker->SetEnabled(true);
//   TaskEvents::EventOnVictory.Trigger();        // store "Victory_3" = 1

#include <memory>
#include <string>
#include <vector>

#include "client/core/ClientEvent.h"
#include "client/rows/TaskData.h"
#include "progression/task/TaskStat.h"

namespace GameClient {

class TaskCounter;

class TaskChecker : public std::enable_shared_from_this<TaskChecker> {
 public:
  // A kind outside the enumeration logs "TaskChecker <name> not found!" and gives a checker
  // that never completes. A null `store` counts nothing.
  static std::shared_ptr<TaskChecker> Create(TaskType type, int goal, TaskStat* store,
                                             TaskCounter* counter);
  ~TaskChecker();

  TaskType Type() const { return type_; }
  bool Known() const { return known_; }
  std::string Key() const;  // "KillEnemy_50"
  int TaskProgress() const;
  int TaskGoal() const { return known_ ? goal_ : 1; }
  // The smaller of progress and goal, "/", the goal: "2/5", "5/5" past the goal.
  std::string ProgressStr() const;
  TaskStat& Store() const { return *store_; }

  bool Completed() const { return completed_; }
  bool Enabled() const { return enabled_; }
  // Starts or stops listening; enabling then checks the goal.
  void SetEnabled(bool enabled);
  // Whether the goal is reached; a change either way runs onChange.
  bool Check();
  void SetAsCompleted();

  // The record's state test, run when the checker completes or drops below its goal again.
  std::function<void()> onChange;

 private:
  TaskChecker(TaskType type, int goal, TaskStat* store, TaskCounter* counter, bool known)
      : type_(type), goal_(goal), store_(store), counter_(counter), known_(known) {}
  void Listen(bool on);

  TaskType type_;
  int goal_;
  TaskStat* store_;
  TaskCounter* counter_;
  bool known_;
  bool enabled_ = false;
  bool completed_ = false;
};

// Listens to the 21 task events for the checkers enabled on it.
class TaskCounter {
 public:
  TaskCounter() = default;
  TaskCounter(const TaskCounter&) = delete;
  TaskCounter& operator=(const TaskCounter&) = delete;
  ~TaskCounter() { Stop(); }

  void Start();
  void Stop();
  void Add(const std::shared_ptr<TaskChecker>& checker);
  void Remove(const TaskChecker* checker);
  int ListeningCount() const;

  // The event a kind counts and whether it adds the event's argument (else 1).
  static ClientEvent* EventOf(TaskType type);
  static bool AddsArgument(TaskType type);

 private:
  void OnEvent(ClientEvent& evt, const EventArgs& args);

  bool started_ = false;
  std::vector<std::weak_ptr<TaskChecker>> listening_;
};

}  // namespace GameClient
