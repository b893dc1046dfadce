// The save writer: a post returns while the store is still busy with the write before it, a
// text posted behind another waiting one replaces it, every finished write reports its result
// in order, and Flush returns only when the file holds the newest text.
#include "client/core/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "client/core/SaveStore.h"

namespace GameClient {
namespace {

// A store whose writes wait until the test opens the gate; the third write fails.
class GatedStore final : public ISaveStore {
 public:
  std::optional<std::string> Read(const std::string& name) override {
    std::lock_guard lock(mutex_);
    auto it = files.find(name);
    return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Write(const std::string& name, const std::string& text) override {
    std::unique_lock lock(mutex_);
    ++started;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    written.push_back(text);
    if (written.size() == 3) return false;
    files[name] = text;
    return true;
  }
  std::string LastWriteError() const override { return "No space left on device"; }
  bool WritesInBackground() const override { return true; }
  bool Exists(const std::string& name) override { return Read(name).has_value(); }
  std::optional<std::string> ReadText(const std::string& name, std::string&) override { return Read(name); }
  bool Rename(const std::string&, const std::string&) override { return false; }

  void WaitForStart(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> written;
  int started = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

TEST(SaveWriter, PostsReturnAtOnceTheNewestWaitingTextWinsAndResultsComeBackInOrder) {
  GatedStore store;
  SaveWriter writer(store);
  writer.Post("SaveData", "first");
  store.WaitForStart(1);  // "first" is in flight and its store call is blocked
  writer.Post("SaveData", "second");
  writer.Post("SaveData", "third");  // replaces "second", which never began
  EXPECT_TRUE(writer.TakeResults().empty()) << "nothing has finished";
  store.Open();
  writer.Flush();
  EXPECT_EQ(store.written, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(*store.Read("SaveData"), "third");
  const std::vector<SaveWriter::Result> results = writer.TakeResults();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].written);
  EXPECT_TRUE(results[1].written);

  writer.Post("SaveData", "fourth");  // the store's third write fails
  writer.Flush();
  const std::vector<SaveWriter::Result> failed = writer.TakeResults();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_FALSE(failed[0].written);
  EXPECT_EQ(failed[0].error, "No space left on device");
  EXPECT_EQ(*store.Read("SaveData"), "third") << "the file keeps its last whole text";
}

TEST(SaveWriter, ItsEndFinishesWhatWasPosted) {
  GatedStore store;
  store.Open();
  {
    SaveWriter writer(store);
    writer.Post("SaveData", "last");
  }
  EXPECT_EQ(*store.Read("SaveData"), "last");
}

}  // namespace
}  // namespace GameClient
