/*
 * Keeps events in numbered files, one of them current. Add writes to the current file, or to the
 * pending file during an upload; MergePending brings the pending events back. OldestBatch and
 * Uploaded work as a pair around an upload, the first reading a batch and the second removing just
 * those events. logList_ mirrors the current file and pendingList_ the pending one, so Open must
 * come first to load both and choose current_.
 */
#include "framework/backend/PeltoEventLog.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/storage/AtomicFile.h"

namespace Framework {
namespace fs = std::filesystem;
namespace {

// The whole name must be a non-negative number: "1700000000" counts, while "pending" and "12.tmp"
// give nothing and so stay out of uploads and deletion.
std::optional<std::int64_t> FileId(const fs::path& file) {
  const std::string name = file.filename().string();
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || end != name.data() + name.size() || name.empty() || name[0] == '-') return std::nullopt;
  return id;
}

}  // namespace

JArray ParseEvents(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '[') return JArray::OptParse(text);
  JArray events;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // A line cut short by a stop in mid-append fails to parse and is skipped, keeping the other
    // lines.
    if (const auto event = JObject::OptParse(text.substr(start, end - start), std::nullopt)) events.Add(*event);
    start = end + 1;
  }
  return events;
}

JArray ReadEvents(const fs::path& file) {
  const auto text = AtomicFile::ReadAll(file);
  return text ? ParseEvents(*text) : JArray();
}

std::vector<std::int64_t> PeltoEventLog::FileIds() const {
  std::vector<std::int64_t> ids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (const auto id = FileId(entry.path())) ids.push_back(*id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

void PeltoEventLog::Open(const fs::path& dir, std::int64_t now) {
  dir_ = dir;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  logList_ = JArray();
  const std::vector<std::int64_t> ids = FileIds();
  if (!ids.empty()) {
    JArray events = ReadEvents(FilePath(ids.back()));
    if (events.Count() < LOG_BATCH_LIMIT) {
      current_ = ids.back();
      logList_ = events;
    } else {
      ChooseNewFile(now);
    }
  } else {
    ChooseNewFile(now);
  }
  pendingList_ = ReadEvents(PendingPath());
  MergePending(now);
  // A pending file that held nothing readable goes too.
  fs::remove(PendingPath(), ec);
}

void PeltoEventLog::Add(const JObject& event, bool uploading, std::int64_t now) {
  if (uploading) {
    if (static_cast<std::size_t>(pendingList_.Count()) >= kMaxPendingEvents) {
      if (!pendingFullWarned_) Engine::Log::Warning("[PeltoCenter] pending events full; later ones are dropped");
      pendingFullWarned_ = true;
      return;
    }
    pendingList_.Add(event);
    if (!Engine::Paths::RefusesWrite(PendingPath())) {
      std::ofstream(PendingPath(), std::ios::binary | std::ios::app) << event.ToString() << '\n';
    }
    return;
  }
  RotateWhenFull(now);
  logList_.Add(event);
  WriteCurrent();
}

void PeltoEventLog::MergePending(std::int64_t now) {
  if (pendingList_.Count() == 0) return;
  RotateWhenFull(now);
  // All pending events go into one file, even past the limit: 45 + 20 makes 65, and OldestBatch
  // then splits that into 50 to send and 15 set aside.
  for (int i = 0; i < pendingList_.Count(); ++i) logList_.Add(pendingList_[i]);
  pendingList_ = JArray();
  pendingFullWarned_ = false;
  WriteCurrent();
  std::error_code ec;
  // After the write, so a stop between the two leaves the events in both files rather than in
  // neither.
  fs::remove(PendingPath(), ec);
  RotateWhenFull(now);
}

std::optional<PeltoEventLog::Batch> PeltoEventLog::OldestBatch() const {
  const std::vector<std::int64_t> ids = FileIds();
  if (ids.empty()) return std::nullopt;
  Batch batch;
  batch.fileId = ids.front();
  const JArray events = ids.front() == current_ ? logList_ : ReadEvents(FilePath(ids.front()));
  for (int i = 0; i < events.Count(); ++i) (i < LOG_BATCH_LIMIT ? batch.events : batch.setAside).Add(events[i]);
  return batch;
}

void PeltoEventLog::Uploaded(const Batch& batch, std::int64_t now) {
  std::error_code ec;
  if (batch.setAside.Count() > 0) {
    AtomicFile::Write(FilePath(batch.fileId), batch.setAside.ToString(), false);
  } else {
    fs::remove(FilePath(batch.fileId), ec);
  }
  // For the current file logList_ has to follow, or the next WriteCurrent would put the uploaded
  // events back on disk.
  if (batch.fileId != current_) return;
  if (batch.setAside.Count() > 0) {
    logList_ = batch.setAside.Copy();
  } else {
    logList_ = JArray();
    ChooseNewFile(now);
  }
}

void PeltoEventLog::RotateWhenFull(std::int64_t now) {
  if (logList_.Count() < LOG_BATCH_LIMIT) return;
  // Runs while current_ is still the full file, which is therefore spared.
  DeleteOldFiles(now);
  ChooseNewFile(now);
  logList_ = JArray();
}

void PeltoEventLog::DeleteOldFiles(std::int64_t now) {
  std::vector<std::int64_t> ids = FileIds();
  std::error_code ec;
  std::size_t kept = ids.size();
  // Ids ascend, so with 203 recent files the first three go and kept falls to 200; the current
  // file is counted but not deleted.
  for (const std::int64_t id : ids) {
    if (id == current_) continue;
    // Too old, or beyond the cap (the oldest go first).
    if (id <= now - kMaxAgeSeconds || kept > kMaxLogFiles) {
      fs::remove(FilePath(id), ec);
      --kept;
    }
  }
}

void PeltoEventLog::ChooseNewFile(std::int64_t now) {
  // The loop tests current_ too, because its file is not on disk until the first write and may
  // just have been deleted by Uploaded.
  std::int64_t id = now;
  std::error_code ec;
  while (id == current_ || fs::exists(FilePath(id), ec)) ++id;
  current_ = id;
}

void PeltoEventLog::WriteCurrent() {
  std::string error;
  if (!AtomicFile::Write(FilePath(current_), logList_.ToString(), false, &error) &&
      !Engine::Paths::RefusesWrite(FilePath(current_))) {
    Engine::Log::Error("[PeltoCenter] cannot write the event log: ", error);
  }
}

}  // namespace Framework
