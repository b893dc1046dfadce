#pragma once
// Error lines fail the test that logged them, unless the test declared them. A screen test that
// passes while the log says a part is missing hides a button that does nothing; so every error
// line logged between a test's start and its end (set-up and tear-down included) fails the
// test, naming the line. A test that provokes an error on purpose declares it, by a piece of
// the line's text, before or after provoking it:
//
//   ::Testing::ExpectErrorLines({"missing child 'BtnGo'"});
//
// Each declared piece must then be in at least one error line of the test (so a declaration
// cannot outlive the error it names), and every error line must hold one of them. Warnings
// and lower levels never count. A test binary switches the check on with one file:
//
//   static const bool kFailOnErrorLines = ::Testing::FailOnErrorLines();
//
// (tests/<layer>/support/fail_on_error_lines.cpp; see docs/ui.md, "Error lines in tests").

#include <gtest/gtest.h>

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

class ErrorLineCheck final : public ::testing::EmptyTestEventListener {
 public:
  static ErrorLineCheck*& Current() {
    static ErrorLineCheck* current = nullptr;
    return current;
  }

  void Expect(std::initializer_list<std::string_view> pieces) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::string_view piece : pieces) expected_.emplace_back(piece);
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
    expected_.clear();
    recording_ = true;
    if (sinkId_ < 0) {
      sinkId_ = Engine::Log::AddSink([this](Engine::Log::Level level, std::string_view line) {
        if (level != Engine::Log::Level::Error) return;
        std::lock_guard<std::mutex> guard(mutex_);
        if (recording_) lines_.emplace_back(line);
      });
    }
  }

  // Listeners end a test in the reverse order of their adding, so this runs before the result
  // printer and its failures count for the test that is ending.
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::vector<std::string> lines, expected;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      recording_ = false;
      lines.swap(lines_);
      expected.swap(expected_);
    }
    std::vector<bool> seen(expected.size(), false);
    for (const std::string& line : lines) {
      bool declared = false;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        if (line.find(expected[i]) == std::string::npos) continue;
        declared = true;
        seen[i] = true;
      }
      if (!declared) {
        ADD_FAILURE() << "error line the test did not declare (::Testing::ExpectErrorLines): " << line;
      }
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (!seen[i]) ADD_FAILURE() << "declared error line never logged: " << expected[i];
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> expected_;
  bool recording_ = false;
  int sinkId_ = -1;
};

// Adds the check to this test binary's listeners (once; true).
inline bool FailOnErrorLines() {
  ErrorLineCheck*& current = ErrorLineCheck::Current();
  if (!current) {
    current = new ErrorLineCheck;  // owned by gtest's listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(current);
  }
  return true;
}

// Declares error lines the running test logs on purpose, each by a piece of its text.
inline void ExpectErrorLines(std::initializer_list<std::string_view> pieces) {
  if (ErrorLineCheck* check = ErrorLineCheck::Current()) check->Expect(pieces);
}

}  // namespace Testing
