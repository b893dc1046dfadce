#pragma once
// The word filter (module 9): calls back at once, and once the client is ready loads the
// banned words of the text resource "WordFilter" (one a line, "\r\n" between lines). Until
// then, or when the resource is missing, Filter finds nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ModuleShell.h"
#include "platform/wordfilter/WordFilter.h"

namespace GameClient {

class WordFilterModule final : public ModuleShell {
 public:
  static constexpr const char* txtName = "WordFilter";

  std::string Name() const override { return "WordFilterModule"; }
  void Ready() override;
  void Destroy() override { alive_.reset(); }

  // See WordFilter::Filter.
  bool Filter(std::string_view content, std::string& result, int filterDeep = 0,
              bool checkOnly = false, bool bTrim = true, std::string_view replaceStr = "*") const {
    return filter_.Filter(content, result, filterDeep, checkOnly, bTrim, replaceStr);
  }
  // The banned words in file order; none until the resource has loaded.
  const std::optional<std::vector<std::string>>& FilterWords() const { return filterWords_; }

 private:
  std::optional<std::vector<std::string>> filterWords_;
  WordFilter filter_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
