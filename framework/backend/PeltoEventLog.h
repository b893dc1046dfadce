#pragma once
// The backend client's local event files under "<data>/pelto/event/": log files named by a
// time in whole seconds (at most LOG_BATCH_LIMIT events each) and the pending file of events
// recorded while an upload is in flight.
//
// Bounded on disk: on every rotation, log files 14 days old or older are deleted, and the
// oldest ones beyond kMaxLogFiles; the pending file holds at most kMaxPendingEvents (later
// ones are dropped with one warning). The pending file takes one compact JSON event a line,
// appended; reading also accepts the older form, one JSON array.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace Framework {

class PeltoEventLog {
 public:
  static constexpr int LOG_BATCH_LIMIT = 50;
  static constexpr std::int64_t kMaxAgeSeconds = 14 * 24 * 3600;
  static constexpr std::size_t kMaxLogFiles = 200;
  static constexpr std::size_t kMaxPendingEvents = 2000;
  static constexpr const char* kPendingName = "pending";

  // `dir`: the event folder (created when missing). Picks the current file and merges a
  // pending file left by an earlier run. `now`: whole seconds.
  void Open(const std::filesystem::path& dir, std::int64_t now);

  // While `uploading`, the event goes to the pending file; otherwise into the current file.
  void Add(const JObject& event, bool uploading, std::int64_t now);
  // Pending events into the log files (after an upload answered, and at start).
  void MergePending(std::int64_t now);

  // The lowest-numbered log file: its id and events; none when there is no log file.
  struct Batch {
    std::int64_t fileId = 0;
    JArray events;     // at most LOG_BATCH_LIMIT
    JArray setAside;   // the events behind them
  };
  std::optional<Batch> OldestBatch() const;
  // The upload of `batch` succeeded: the set-aside events are all that stay of its file.
  void Uploaded(const Batch& batch, std::int64_t now);

  std::vector<std::int64_t> FileIds() const;  // ascending
  std::int64_t CurrentFileId() const { return current_; }
  const JArray& CurrentEvents() const { return logList_; }
  const JArray& PendingEvents() const { return pendingList_; }
  std::filesystem::path PendingPath() const { return dir_ / kPendingName; }
  std::filesystem::path FilePath(std::int64_t id) const { return dir_ / std::to_string(id); }

 private:
  void RotateWhenFull(std::int64_t now);
  void DeleteOldFiles(std::int64_t now);
  void ChooseNewFile(std::int64_t now);
  void WriteCurrent();

  std::filesystem::path dir_;
  std::int64_t current_ = 0;
  JArray logList_;
  JArray pendingList_;
  bool pendingFullWarned_ = false;
};

// A log file's or the pending file's events; empty when missing or unreadable.
JArray ReadEvents(const std::filesystem::path& file);
// The same from the file's text: one JSON array, or one JSON object a line (others skipped).
JArray ParseEvents(std::string_view text);

}  // namespace Framework
