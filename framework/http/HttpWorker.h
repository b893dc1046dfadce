#pragma once
// HttpWorker: one thread that runs every transfer of its owner through a curl multi handle.
// The main thread submits an HttpTransfer and later reads it once `Done()` is true; nothing
// else is shared. Cancelling a transfer (or destroying the worker) aborts it mid-way.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/http/HttpTypes.h"

namespace Framework {

struct HttpTransfer {
  // Set before submitting, read by the worker.
  std::string url;
  bool post = false;
  std::string postBody;
  long totalTimeoutMs = 0;  // curl's own limit; 0 = none
  HttpPolicy policy;

  // Written by the worker; the main thread reads `response` only after Done().
  HttpResponse response;
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> expected{0};
  std::atomic<bool> done{false};
  std::atomic<bool> cancelled{false};

  bool Done() const { return done.load(std::memory_order_acquire); }
  float Progress() const;
  // Worker side: publishes the response.
  void Finish(std::string error);
};

class HttpWorker {
 public:
  HttpWorker();
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(std::shared_ptr<HttpTransfer> transfer);

 private:
  void Run();

  void* multi_ = nullptr;  // CURLM*
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::shared_ptr<HttpTransfer>> incoming_;
  bool stop_ = false;
  std::thread thread_;
};

// Once per process, before the first transfer on any thread.
void EnsureCurlGlobalInit();

}  // namespace Framework
