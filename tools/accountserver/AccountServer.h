#pragma once
// A stand-in for the publisher's account service, on loopback only (127.0.0.1): visitor login,
// registration and login by user name and password, login by session token, identity-card
// binding, and the password-reset, licence and user-centre pages. Tests run it in-process at an
// ephemeral port; the account_server tool runs it for a player.
//
//   AccountServer server(dataDir / AccountServer::kFileName);
//   server.Start(0);                       // false when the port cannot be bound
//   client config "TavroApiURL" = server.Url();
//
// Answers are {"code": 0 or an error, "msg": text, "data": {...}}; "data" of a login holds
// "username", "open_id", "token" and "id_card", never a password. The accounts file keeps per
// account only a salted hash of the password (PBKDF2-HMAC-SHA256), a hash of the current session
// token and whether a card was bound: no password, token, card holder's name or card number.

#include <filesystem>
#include <memory>
#include <string>

namespace AccountService {

class AccountServer {
 public:
  static constexpr const char* kFileName = "AccountServer.json";
  // Service refusals ("code").
  static constexpr int kBadRequest = 1000;
  static constexpr int kNameTaken = 1001;
  static constexpr int kWrongPassword = 1002;
  static constexpr int kBadToken = 1003;
  static constexpr int kBadCard = 1004;

  explicit AccountServer(std::filesystem::path accountsFile);
  ~AccountServer();
  AccountServer(const AccountServer&) = delete;
  AccountServer& operator=(const AccountServer&) = delete;

  // Listens on 127.0.0.1 at `port` (0: an ephemeral one) on its own thread.
  bool Start(int port = 0);
  void Stop();
  int Port() const;
  std::string Url() const;  // "http://127.0.0.1:<port>"
  // Tests: while silent, every request is held unanswered until the server stops.
  void SetSilent(bool silent);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace AccountService
