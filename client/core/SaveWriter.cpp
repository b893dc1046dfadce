/*
 * Hands the newest posted text to one worker thread, which makes the store's writes one after
 * another. mutex_ guards pending_, busy_, stopping_ and results_; wake_ rouses the worker and
 * idle_ the callers of Flush. The worker looks at pending_ before it leaves, so destruction still
 * writes a waiting text.
 */
#include "client/core/SaveWriter.h"

#include "client/core/SaveStore.h"

namespace GameClient {

SaveWriter::SaveWriter(ISaveStore& store) : store_(store), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Post(std::string name, std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_.emplace(std::move(name), std::move(text));
  }
  wake_.notify_one();
}

void SaveWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping with nothing left
    std::pair<std::string, std::string> write = std::move(*pending_);
    pending_.reset();
    // Set before the lock is released: pending_ is already empty, and without busy_ Flush would
    // return in mid-write.
    busy_ = true;
    lock.unlock();
    Result result;
    result.written = store_.Write(write.first, write.second);
    if (!result.written) result.error = store_.LastWriteError();
    lock.lock();
    busy_ = false;
    results_.push_back(std::move(result));
    idle_.notify_all();
  }
}

}  // namespace GameClient
