/*
 * Serves canned ad answers over a loopback HTTP server and records what the client asked for. The
 * handlers run on the server's threads while a test sets answers and reads counts from its own, so
 * one mutex in Impl covers both sides. A test sets an answer, lets the client request Url(path),
 * then reads the counts; an answer not yet set goes out as an empty body.
 */
#include "tests/platform/ads/HouseAdServer.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "tests/framework/http/LoopbackServer.h"

namespace GameClient::Testing {

namespace {

// IMG_SavePNG writes to a path, so the picture goes through a temporary file that is deleted once
// read. The process id in its name keeps test programs running side by side off each other's file.
std::string SmallPng() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF3366CC);
  const auto path = std::filesystem::temp_directory_path() / ("house-ad-" + std::to_string(getpid()) + ".png");
  IMG_SavePNG(surface, path.string().c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

}  // namespace

struct HouseAdServer::Impl {
  Framework::Testing::LoopbackServer server;
  mutable std::mutex mutex;
  std::string adAnswer;
  std::string rewardAnswer;
  int adRequests = 0;
  int rewardRequests = 0;
  int pictureRequests = 0;
  std::vector<std::pair<std::string, std::string>> lastForm;
  std::string png = SmallPng();
};

HouseAdServer::HouseAdServer() : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.server.Http().Post("/api/Adv/get_adv", [&impl](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(impl.mutex);
    ++impl.adRequests;
    // Replaces the earlier form, so only the latest ad request is kept; reward requests leave it
    // alone.
    impl.lastForm.assign(request.params.begin(), request.params.end());
    response.set_content(impl.adAnswer, "application/json");
  });
  impl.server.Http().Post("/api/Adv/get_adv_reward", [&impl](const httplib::Request&, httplib::Response& response) {
    std::lock_guard lock(impl.mutex);
    ++impl.rewardRequests;
    response.set_content(impl.rewardAnswer, "application/json");
  });
  impl.server.Http().Get("/pic.png", [&impl](const httplib::Request&, httplib::Response& response) {
    std::lock_guard lock(impl.mutex);
    ++impl.pictureRequests;
    response.set_content(impl.png, "image/png");
  });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
HouseAdServer::~HouseAdServer() = default;

std::string HouseAdServer::Url(const std::string& path) const { return impl_->server.Url(path); }

void HouseAdServer::SetAdAnswer(std::string json) {
  std::lock_guard lock(impl_->mutex);
  impl_->adAnswer = std::move(json);
}
void HouseAdServer::SetRewardAnswer(std::string json) {
  std::lock_guard lock(impl_->mutex);
  impl_->rewardAnswer = std::move(json);
}
int HouseAdServer::AdRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->adRequests;
}
int HouseAdServer::RewardRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->rewardRequests;
}
int HouseAdServer::PictureRequests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->pictureRequests;
}
// Returns a copy, which stays valid when a later request replaces the stored form.
std::vector<std::pair<std::string, std::string>> HouseAdServer::LastAdForm() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->lastForm;
}

}  // namespace GameClient::Testing
