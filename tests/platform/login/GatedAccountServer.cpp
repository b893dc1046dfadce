/*
 * Runs an HTTP server with one catch-all POST handler that polls an atomic flag and, once it is
 * set, sends a fixed login answer.
 */
#include "tests/platform/login/GatedAccountServer.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/framework/http/LoopbackServer.h"

namespace GameClient::Testing {

struct GatedAccountServer::Impl {
  std::atomic<bool> open{false};
  Framework::Testing::LoopbackServer server;  // last: stopped before `open` goes
};

GatedAccountServer::GatedAccountServer() : impl_(std::make_unique<Impl>()) {
  impl_->server.Http().Post(".*", [impl = impl_.get()](const httplib::Request&, httplib::Response& answer) {
    while (!impl->open) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    answer.set_content(R"({"code":0,"msg":"","data":{"token":"t","open_id":"o"}})", "application/json");
  });
}

// Releases a handler still polling. Members go after this body, so the server is stopped with the
// flag already set.
GatedAccountServer::~GatedAccountServer() { Open(); }

std::string GatedAccountServer::Url() const { return impl_->server.Url(""); }

void GatedAccountServer::Open() { impl_->open = true; }

}  // namespace GameClient::Testing
