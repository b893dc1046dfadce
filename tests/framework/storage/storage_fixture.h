/*
 * Builds the storage layer from nothing for each test and takes it down again. SetUp makes a
 * random folder, loads the keys, then starts the save store and the preferences inside it;
 * TearDown shuts both down before it deletes the folder. The stores are static, so tests share
 * them within a process and rely on this order.
 */
#pragma once
// A fresh data folder per test, with the save store and the preferences pointed into it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/storage/CacheFile.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/PlayerPrefs.h"
#include "engine/platform/Paths.h"

namespace Framework {

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("data-layer-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(dataDir_);
    // Has to precede CacheFile::Init, which is handed the dereferenced SaveKey().
    ASSERT_TRUE(KeySettings::Load(Engine::Paths::SourceResourceDir().string() + "/Settings/Keys.json"));
    ASSERT_TRUE(CacheFile::Init(dataDir_, *KeySettings::SaveKey()));
    ASSERT_TRUE(PlayerPrefs::Init(dataDir_ / PlayerPrefs::kFileName));
  }
  void TearDown() override {
    CacheFile::Shutdown();
    PlayerPrefs::Shutdown();
    std::error_code ec;
    // With an error code, a file that cannot be deleted does not throw out of TearDown.
    std::filesystem::remove_all(dataDir_, ec);
  }

  static void WriteRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> FilesIn(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so names are sorted for comparison.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dataDir_;
};

}  // namespace Framework
