#pragma once
// A stand-in account service on 127.0.0.1 that holds every request until the test opens its gate,
// then answers each with a successful login: for answers that must arrive after something else
// happened. Kept apart from the UI headers: the HTTP library's TLS headers name a type UI.
//
//   GatedAccountServer gated;              // config "TavroApiURL" = gated.Url()
//   ... send, destroy the caller ...
//   gated.Open();

#include <memory>
#include <string>

namespace GameClient::Testing {

class GatedAccountServer {
 public:
  GatedAccountServer();
  ~GatedAccountServer();
  std::string Url() const;
  void Open();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameClient::Testing
