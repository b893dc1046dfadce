/*
 * Keeps the warning for a repeated next out of the header, so the loop template there needs no
 * logging include.
 */
#include "framework/util/AsyncExt.h"

#include "engine/core/Log.h"

namespace Framework::AsyncDetail {

void ReportRepeatedNext(std::size_t index) {
  Engine::Log::Warning("AsyncExt: next of item ", index,
                       " called again; ignored (each step calls next once)");
}

}  // namespace Framework::AsyncDetail
