#pragma once
// HttpManager: web requests run on a worker thread and answered on the main thread.
//
//   Framework::HttpManager::Ins().SimpleGet(url, [](const std::string& error,
//                                                   const Framework::HttpResponse& www) {
//     if (error.empty()) Use(www.body);
//   });
//
// Once per frame (Update phase, before the components) the running requests are walked in start
// order: a finished one leaves the list and gets its response callback (error empty on success)
// and then a last progress call; one older than its time-out (real-time clock, seconds; 0 or
// less = never) gets "TimeOut" once, is aborted and never reports again; the others get a
// progress call (0..1). Two requests finishing in one frame are answered in start order.
//
// Addresses: https with peer and host verification; plain http only to a loopback host when
// the policy allows it (tests). A refused address is answered with its reason on the next poll.
// Log lines carry the method, the address without its query, and the error; never form fields
// or bodies.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FramePhases.h"
#include "framework/http/HttpTypes.h"

namespace Engine {
class Runtime;
}

namespace Framework {

class HttpWorker;
struct HttpTransfer;

class HttpManager {
 public:
  static constexpr float DEFAUT_TIMEOUT = 20.0f;
  static constexpr const char* TIMEOUT_ERROR = "TimeOut";

  using OnHttpResponse = std::function<void(const std::string& error, const HttpResponse& www)>;
  using OnProgress = std::function<void(float progress)>;

  // The current Runtime's manager, created on first use.
  static HttpManager& Ins();

  explicit HttpManager(Engine::Runtime& runtime);
  ~HttpManager();
  HttpManager(const HttpManager&) = delete;
  HttpManager& operator=(const HttpManager&) = delete;

  void Post(const std::string& url, const HttpForm& form, OnHttpResponse onResponse,
            OnProgress onProgress, float timeOut);
  void SimplePost(const std::string& url, const HttpForm& form, OnHttpResponse onResponse,
                  OnProgress onProgress = {});
  void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
  void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {});

  void SetPolicy(const HttpPolicy& policy) { policy_ = policy; }
  const HttpPolicy& Policy() const { return policy_; }
  // Requests started and not yet answered.
  std::size_t RunningCount() const { return requests_.size(); }
  // Of those, the ones whose transfer ended and that the next poll answers.
  std::size_t FinishedCount() const;

  // The per-frame walk (the frame hook calls it; tests may too).
  void Poll();

 private:
  struct Request {
    std::shared_ptr<HttpTransfer> transfer;
    OnHttpResponse onDone;
    OnProgress onProgress;
    double addTime = 0;
    float timeOut = 0;
    std::string method;
  };
  void Start(bool post, const std::string& url, const HttpForm& form, OnHttpResponse onResponse,
             OnProgress onProgress, float timeOut);
  HttpWorker& Worker();

  HttpPolicy policy_;
  std::vector<Request> requests_;
  std::unique_ptr<HttpWorker> worker_;
  Engine::PhaseHook hook_;
};

}  // namespace Framework
