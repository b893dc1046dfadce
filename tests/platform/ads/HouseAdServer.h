#pragma once
// The stand-in house-ad service for tests, on 127.0.0.1 at an ephemeral port: "/api/Adv/get_adv",
// "/api/Adv/get_adv_reward" (form POSTs answered with the texts set here) and "/pic.png" (a
// 4 x 4 PNG). Kept apart from the UI headers: the HTTP library's TLS headers name a type UI.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameClient::Testing {

class HouseAdServer {
 public:
  HouseAdServer();
  ~HouseAdServer();
  std::string Url(const std::string& path) const;

  void SetAdAnswer(std::string json);
  void SetRewardAnswer(std::string json);
  int AdRequests() const;
  int RewardRequests() const;
  int PictureRequests() const;
  // The form fields of the last ad request, in the order received.
  std::vector<std::pair<std::string, std::string>> LastAdForm() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameClient::Testing
