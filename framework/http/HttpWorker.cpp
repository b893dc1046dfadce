/*
 * Runs HTTP transfers on one thread through a curl multi handle. Submit queues a transfer under
 * the mutex and wakes the loop in Run, which gives it an easy handle, drives it together with the
 * others and has Complete turn curl's result into an error text. Finish then publishes the
 * response: its release store of `done` pairs with the acquire in Done(), which lets another
 * thread read the plain fields. While the thread runs, other threads may only wake the multi
 * handle, so the destructor joins the thread before it cleans that handle up.
 */
#include "framework/http/HttpWorker.h"

#include <curl/curl.h>

#include <map>

namespace Framework {
namespace {

// The user pointer of CollectBody. `tooLarge` records that the size limit ended the transfer,
// which curl's write error alone would not tell.
struct WriteTarget {
  HttpTransfer* transfer;
  bool tooLarge = false;
};

// curl calls this for each piece of the body. The limit is checked before appending, so a body of
// exactly maxBodyBytes passes and one byte more fails.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  auto* target = static_cast<WriteTarget*>(user);
  const size_t bytes = size * count;
  std::string& body = target->transfer->response.body;
  if (body.size() + bytes > target->transfer->policy.maxBodyBytes) {
    target->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  body.append(data, bytes);
  return bytes;
}

// A non-zero result makes curl abort the transfer, which is how `cancelled` takes effect.
// `expected` is 0 while the length is unknown, and Progress then answers 0. Relaxed order is
// enough, as these values guard no other data.
int OnTransferInfo(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<HttpTransfer*>(user);
  transfer->expected.store(expected, std::memory_order_relaxed);
  transfer->received.store(received, std::memory_order_relaxed);
  return transfer->cancelled.load(std::memory_order_relaxed) ? 1 : 0;
}

// One easy handle with its write target; owned by the worker loop.
struct Running {
  std::shared_ptr<HttpTransfer> transfer;
  // On the heap so that the address given to curl stays the same when the entry is moved into the
  // map.
  std::unique_ptr<WriteTarget> target;
};

// The handle keeps pointers to `transfer` and `target`, so both must live as long as it can still
// run.
CURL* MakeEasy(HttpTransfer& transfer, WriteTarget& target) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return nullptr;
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, transfer.policy.allowLoopbackHttp ? "http,https" : "https");
  // Redirects never leave https (a loopback test server is not redirected).
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Otherwise curl may use a signal to time out name lookups, which does not suit a process with
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, transfer.policy.connectTimeoutSeconds);
  if (transfer.totalTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transfer.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
  // curl calls the progress function only with this switched off; without it neither progress nor
  // cancelling would work.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (transfer.post) {
    // The size has to come first, because curl copies that many bytes when it gets the fields.
    // Setting the fields also makes the request a POST.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.postBody.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, transfer.postBody.c_str());
  }
  return curl;
}

// The size limit is tested first, since curl reports it as a mere write error. A status of 400 or
// more counts as success for curl, so it is turned into an error here: 404 gives "HTTP 404".
void Complete(CURL* curl, Running& running, CURLcode code) {
  HttpTransfer& transfer = *running.transfer;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  std::string error;
  if (running.target->tooLarge) {
    error = "answer too large";
  } else if (code != CURLE_OK) {
    error = curl_easy_strerror(code);
  } else if (transfer.response.status >= 400) {
    error = "HTTP " + std::to_string(transfer.response.status);
  }
  transfer.Finish(std::move(error));
}

}  // namespace

void EnsureCurlGlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

float HttpTransfer::Progress() const {
  if (Done()) return 1.0f;
  const auto total = expected.load(std::memory_order_relaxed);
  const auto got = received.load(std::memory_order_relaxed);
  return total > 0 ? static_cast<float>(got) / static_cast<float>(total) : 0.0f;
}

// `done` must be stored last, and nothing may write to the response afterwards. A failed transfer
// keeps no partial body and still reports progress 1.
void HttpTransfer::Finish(std::string error) {
  response.url = url;
  response.error = std::move(error);
  if (!response.error.empty()) response.body.clear();
  response.progress = 1.0f;
  done.store(true, std::memory_order_release);
}

HttpWorker::HttpWorker() {
  EnsureCurlGlobalInit();
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // Both wake-ups are needed: the thread waits on the condition variable when idle and in
  // curl_multi_poll when transfers run.
  wake_.notify_one();
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  thread_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Submit(std::shared_ptr<HttpTransfer> transfer) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(transfer));
  }
  wake_.notify_one();
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, Running> running;
  std::vector<std::shared_ptr<HttpTransfer>> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // Sleeps only when nothing runs; otherwise the loop just picks up new transfers and goes on
      // driving the old ones.
      if (running.empty()) wake_.wait(lock, [this] { return stop_ || !incoming_.empty(); });
      if (stop_) break;
      batch.swap(incoming_);
    }
    for (auto& transfer : batch) {
      Running entry{std::move(transfer), std::make_unique<WriteTarget>()};
      entry.target->transfer = entry.transfer.get();
      CURL* curl = MakeEasy(*entry.transfer, *entry.target);
      if (curl == nullptr) {
        entry.transfer->Finish("curl_easy_init failed");
        continue;
      }
      curl_multi_add_handle(multi, curl);
      running.emplace(curl, std::move(entry));
    }
    batch.clear();

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message is not valid after curl_multi_remove_handle, so the handle and the result are
      // read before that call.
      CURL* curl = message->easy_handle;
      auto found = running.find(curl);
      if (found != running.end()) {
        Complete(curl, found->second, message->data.result);
        running.erase(found);
      }
      curl_multi_remove_handle(multi, curl);
      curl_easy_cleanup(curl);
    }
    // The 100 ms cap brings the loop back to curl_multi_perform even without network activity, so
    // a cancelled transfer is noticed soon.
    if (!running.empty()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  for (auto& [curl, entry] : running) {
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    entry.transfer->Finish("cancelled");
  }
}

}  // namespace Framework
