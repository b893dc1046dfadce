#pragma once
// A stand-in web server for tests: cpp-httplib on 127.0.0.1 at an ephemeral port, serving on
// its own thread from construction to destruction.
//
//   LoopbackServer server;
//   server.Http().Get("/a", [](const httplib::Request&, httplib::Response& r) { r.set_content("x", "text/plain"); });
//   HttpManager::Ins().SimpleGet(server.Url("/a"), ...);

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Framework::Testing {

class LoopbackServer {
 public:
  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    // One request a connection, so that shutting down never waits for an idle client.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    released_ = true;
    server_->stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Http() { return *server_; }
  int Port() const { return port_; }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  // `path` accepts requests and never answers while the server lives (register it before any
  // other handler that would match: the first match serves).
  void HoldForever(const std::string& path) {
    auto hold = [this](const httplib::Request&, httplib::Response&) { Hold(); };
    server_->Get(path, hold);
    server_->Post(path, hold);
  }
  // Inside a handler: returns only when the server shuts down.
  void Hold() {
    while (!released_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> released_{false};
  int port_ = 0;
  std::thread thread_;
};

}  // namespace Framework::Testing
