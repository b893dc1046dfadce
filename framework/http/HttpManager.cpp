/*
 * Accepts web requests, passes them to a worker thread and answers them from a per-frame poll.
 * Start builds a transfer that is shared with the worker, and keeps the callbacks in a Request
 * that stays on this side. Poll takes each ended or expired Request out of the list before it runs
 * the callbacks, since a callback may start requests and so change the list. A refused address is
 * never submitted but goes through the same list, so its callbacks also run from Poll and not from
 * inside Get or Post.
 */
#include "framework/http/HttpManager.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/http/HttpWorker.h"
#include "framework/http/UrlText.h"

namespace Framework {

HttpManager& HttpManager::Ins() { return Engine::Runtime::Get().Service<HttpManager>(); }

// Right after the resource system (-1000), before the components' own updates.
HttpManager::HttpManager(Engine::Runtime& runtime)
    : hook_(runtime, Engine::FramePhase::Update, [this] { Poll(); }, -900) {}

// Defined here because deleting the worker needs the complete HttpWorker type, which the header
// only declares.
HttpManager::~HttpManager() = default;

// Made for the first accepted request, so a run without requests has no worker thread.
HttpWorker& HttpManager::Worker() {
  if (!worker_) worker_ = std::make_unique<HttpWorker>();
  return *worker_;
}

std::size_t HttpManager::FinishedCount() const {
  std::size_t count = 0;
  for (const Request& request : requests_) count += request.transfer->Done() ? 1 : 0;
  return count;
}

void HttpManager::Post(const std::string& url, const HttpForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut) {
  Start(true, url, form, std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimplePost(const std::string& url, const HttpForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
  Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress,
                      float timeOut) {
  Start(false, url, {}, std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
  Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

// The transfer is filled in before Submit, because from then on the worker reads its fields
// without a lock. The policy is copied, so SetPolicy affects later requests only. A timeOut of 20
// gives curl a limit of 25000 ms; 0 or less sets none.
void HttpManager::Start(bool post, const std::string& url, const HttpForm& form,
                        OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->url = url;
  transfer->post = post;
  transfer->policy = policy_;
  Request request{transfer, std::move(onResponse), std::move(onProgress),
                  Engine::Time::RealtimeSinceStartup(), timeOut, post ? "POST" : "GET"};
  const std::string refusal = UrlText::RefusalReason(url, policy_);
  if (!refusal.empty()) {
    transfer->Finish(refusal);  // logged and answered by the next poll
  } else {
    if (post) transfer->postBody = UrlText::EncodeForm(form);
    // curl's own limit only backs up the frame-clock time-out, so a stalled frame loop cannot
    // leave a transfer open for ever.
    if (timeOut > 0) transfer->totalTimeoutMs = static_cast<long>(std::ceil(timeOut * 1000.0f)) + 5000;
    Worker().Submit(transfer);
  }
  requests_.push_back(std::move(request));
}

// Goes by index, since a callback may append and reallocate the vector. After an erase the next
// request sits at the same `i`, which therefore moves on only past a request that stays. Requests
// started by a callback are reached in this same pass.
void HttpManager::Poll() {
  const double now = Engine::Time::RealtimeSinceStartup();
  for (std::size_t i = 0; i < requests_.size();) {
    Request& request = requests_[i];
    HttpTransfer& transfer = *request.transfer;
    // Tested before the time-out, so a transfer that has ended is answered with its result even
    // when it is also over its time.
    if (transfer.Done()) {
      Request finished = std::move(request);
      requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
      const HttpResponse& www = finished.transfer->response;
      if (!www.Ok()) {
        Engine::Log::Warning("[Http] ", finished.method, " ", UrlText::ForLog(www.url),
                             " failed: ", www.error);
      }
      if (finished.onDone) Engine::Guarded([&] { finished.onDone(www.error, www); }, [] { return "http response"; });
      if (finished.onProgress) Engine::Guarded([&] { finished.onProgress(www.progress); }, [] { return "http progress"; });
      continue;
    }
    if (request.timeOut > 0 && now - request.addTime >= request.timeOut) {
      Request expired = std::move(request);
      requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
      // This only asks for the abort: the worker may still be writing its response, so the answer
      // below is built in a separate HttpResponse from the url and the atomic counters.
      expired.transfer->cancelled.store(true);
      Engine::Log::Warning("[Http] ", expired.method, " ", UrlText::ForLog(expired.transfer->url),
                           " timed out after ", expired.timeOut, " s");
      HttpResponse www;
      www.url = expired.transfer->url;
      www.error = TIMEOUT_ERROR;
      www.progress = expired.transfer->Progress();
      if (expired.onDone) Engine::Guarded([&] { expired.onDone(www.error, www); }, [] { return "http response"; });
      if (expired.onProgress) Engine::Guarded([&] { expired.onProgress(www.progress); }, [] { return "http progress"; });
      continue;
    }
    if (request.onProgress) {
      const float progress = transfer.Progress();
      OnProgress callback = request.onProgress;  // the callback may start requests
      // `request` may dangle once the callback has run, so it must not be used after this line.
      Engine::Guarded([&] { callback(progress); }, [] { return "http progress"; });
    }
    ++i;
  }
}

}  // namespace Framework
