#pragma once
// Writes the save file on a thread of its own, so that the file work of a write (scrambling,
// writing, fsync, rename: most of a large save's time) stays off the frame. The text is made
// on the caller's thread, so what is written is the state of the moment it was posted.
//
//   writer.Post("SaveData", root.ToString());   // returns at once
//   for (SaveWriter::Result& r : writer.TakeResults()) ...   // on the caller's thread
//   writer.Flush();                              // quit, pause, clearing: wait for the file
//
// A text posted while another waits replaces it (only the newest state matters); the one in
// flight is always finished. The store's own protocol (temporary file, fsync, rename, backup)
// is unchanged, so the file is whole or backed up at every instant, as with a direct write.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace GameClient {

class ISaveStore;

class SaveWriter {
 public:
  explicit SaveWriter(ISaveStore& store);
  ~SaveWriter();  // finishes what was posted
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Post(std::string name, std::string text);
  // Returns once nothing is waiting or in flight.
  void Flush();

  struct Result {
    bool written = false;
    std::string error;  // the store's reason when not written
  };
  // The results of the writes finished since the last call, oldest first.
  std::vector<Result> TakeResults();

 private:
  void Run();

  ISaveStore& store_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::pair<std::string, std::string>> pending_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<Result> results_;
  std::thread thread_;
};

}  // namespace GameClient
