/*
 * Loads the word list asynchronously when the client is ready and builds the filter from it in the
 * callback.
 */
#include "platform/wordfilter/WordFilterModule.h"

#include "engine/core/Log.h"
#include "framework/update/UResources.h"

namespace GameClient {

void WordFilterModule::Ready() {
  // Destroy drops the module's shared owner, so a load finishing later finds the token expired and
  // leaves the module untouched.
  std::weak_ptr<bool> alive = alive_;
  Framework::UResources::LoadAsync(
      txtName,
      [this, alive](Framework::ResourcePtr resource) {
        if (alive.expired()) return;
        if (!resource || resource->extension != ".txt") {
          Engine::Log::Warning("[WordFilter] no text resource \"WordFilter\"; nothing is filtered");
          return;
        }
        filterWords_ = WordFilter::SplitList(resource->Text());
        filter_ = WordFilter(*filterWords_);
      },
      ".txt");
}

}  // namespace GameClient
