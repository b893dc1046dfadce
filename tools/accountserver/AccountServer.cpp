/*
 * Runs a small HTTP account service on loopback that creates accounts, checks logins and hands out
 * session tokens. Construction loads the accounts file and registers the routes; Start then binds
 * the port and serves from a separate thread. A POST handler takes the mutex before it touches the
 * shared account table, and successful logins end in LoginAnswer, which replaces the session
 * token, saves the table and builds the JSON reply. Later requests are matched to their account
 * through the hash of that token.
 */
#include "tools/accountserver/AccountServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/storage/AtomicFile.h"
#include "framework/update/Digest.h"

namespace AccountService {

namespace {

// The accounts file does not record this count, so changing it makes the password hashes already
// stored there stop matching.
constexpr int kHashRounds = 60000;

// Writes two digits per byte, high half first: 0x3c gives "3c", and 32 bytes give 64 characters.
std::string Hex(const unsigned char* bytes, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  // Throws rather than hand back the zero-filled buffer, since salts, open ids and session tokens
  // are all made here.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

// The salt goes in as its hex text, not decoded to bytes; Register and Login must both pass the
// same stored text to get the same hash.
std::string PasswordHash(const std::string& password, const std::string& salt) {
  unsigned char out[32];
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()),
                    static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), sizeof out, out);
  return Hex(out, sizeof out);
}

// Compares without an early exit, so the time taken says nothing about the stored hash.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // XOR is zero only for equal bytes, and OR keeps any difference seen so far until the end.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

bool IsUserName(const std::string& name) {
  if (name.size() < 6 || name.size() > 16) return false;
  for (char c : name) {
    // The cast is needed because isalnum is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::string Answer(int code, const std::string& msg, const Framework::JObject& data = {}) {
  Framework::JObject answer;
  answer.Set("code", code);
  answer.Set("msg", msg);
  answer.Set("data", data);
  return answer.ToString();
}

std::string Page(const std::string& title, const std::string& body) {
  return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body><h1>" + title + "</h1><p>" + body + "</p></body></html>";
}

}  // namespace

struct AccountServer::State {
  std::filesystem::path file;
  httplib::Server http;
  std::thread thread;
  int port = 0;
  // Both flags are set from the owner's thread and read in request handlers, hence atomic.
  std::atomic<bool> silent{false};
  std::atomic<bool> stopping{false};
  std::mutex mutex;           // guards accounts
  Framework::JObject accounts;  // user name -> {salt, hash, open_id, token_hash, id_card, visitor}

  // Called by the constructor before any handler can run, so it takes no lock. An unreadable file
  // leaves the table empty.
  void Load() {
    if (auto text = Framework::AtomicFile::ReadAll(file)) {
      accounts = Framework::JObject::OptParse(*text)["accounts"].OptObject();
    }
  }
  // Callers hold the mutex while the whole table is written. A failed write is only logged, so the
  // request still succeeds from memory.
  void Save() {
    Framework::JObject root;
    root.Set("accounts", accounts);
    std::string error;
    if (!Framework::AtomicFile::Write(file, root.ToString(), false, &error)) {
      Engine::Log::Error("[AccountServer] cannot write the accounts file: " + error);
    }
  }

  // A fresh session token for `name`: the answer carries it, the file keeps its hash.
  std::string LoginAnswer(const std::string& name, Framework::JObject account) {
    // Called with the mutex held. Replacing the stored hash ends the previous session, so an
    // account has one valid token at a time.
    const std::string token = RandomHex(32);
    account.Set("token_hash", Framework::Digest::Sha256Hex(token));
    Save();
    Framework::JObject data;
    data.Set("username", name);
    data.Set("open_id", account["open_id"].OptString());
    data.Set("token", token);
    data.Set("id_card", account["id_card"].OptBool(false));
    return Answer(0, "ok", data);
  }

  // The caller holds the mutex and has checked that the name is free. The open_id is set here and
  // later logins leave it alone.
  Framework::JObject NewAccount(const std::string& name) {
    Framework::JObject account;
    account.Set("open_id", RandomHex(16));
    account.Set("id_card", false);
    accounts.Set(name, account);
    return account;
  }

  std::string Visitor(const httplib::Request& req) {
    const std::string device = req.get_param_value("device");
    if (device.empty()) return Answer(kBadRequest, "缺少设备标识");
    // The same device yields the same name. At 8 + 12 = 20 characters it exceeds the 16 that
    // IsUserName allows, so no registered name can collide with it.
    const std::string name = "visitor_" + Framework::Digest::Sha256Hex(device).substr(0, 12);
    std::lock_guard lock(mutex);
    Framework::JObject account = accounts[name].OptObject();
    if (!accounts.Contains(name)) {
      account = NewAccount(name);
      account.Set("visitor", true);
    }
    return LoginAnswer(name, account);
  }

  std::string Register(const httplib::Request& req) {
    const std::string name = req.get_param_value("username");
    const std::string password = req.get_param_value("pwd");
    if (!IsUserName(name) || password.size() < 6 || password.size() > 16) {
      return Answer(kBadRequest, "用户名或密码格式不正确");
    }
    // One lock covers both the name check and the insertion, so two simultaneous requests cannot
    // both register a name.
    std::lock_guard lock(mutex);
    if (accounts.Contains(name)) return Answer(kNameTaken, "用户名已存在");
    Framework::JObject account = NewAccount(name);
    const std::string salt = RandomHex(16);
    account.Set("salt", salt);
    account.Set("hash", PasswordHash(password, salt));
    return LoginAnswer(name, account);
  }

  std::string Login(const httplib::Request& req) {
    const std::string name = req.get_param_value("username");
    const std::string password = req.get_param_value("pwd");
    std::lock_guard lock(mutex);
    Framework::JObject account = accounts[name].OptObject();
    const std::string salt = account["salt"].OptString();
    // An empty salt means an unknown name or a visitor account, which has no password; both get
    // the same reply as a wrong password.
    if (salt.empty() || !SameText(PasswordHash(password, salt), account["hash"].OptString())) {
      return Answer(kWrongPassword, "用户名或密码错误");
    }
    return LoginAnswer(name, account);
  }

  // The account whose session token is `token`, or none.
  std::optional<std::pair<std::string, Framework::JObject>> ByToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    const std::string hash = Framework::Digest::Sha256Hex(token);
    // The table is keyed by user name, so finding a token means scanning it; callers hold the
    // mutex.
    for (const Framework::JMember& member : accounts) {
      Framework::JObject account = member.Value.OptObject();
      if (SameText(account["token_hash"].OptString(), hash)) return std::pair{member.Name, account};
    }
    return std::nullopt;
  }

  std::string TokenLogin(const httplib::Request& req) {
    std::lock_guard lock(mutex);
    auto found = ByToken(req.get_param_value("token"));
    if (!found || found->first != req.get_param_value("username")) {
      return Answer(kBadToken, "登录已过期，请重新登录");
    }
    // Logging in by token also issues a new one, so the client must keep the token from this
    // reply.
    return LoginAnswer(found->first, found->second);
  }

  std::string BindCard(const httplib::Request& req) {
    const std::string name = req.get_param_value("cardname");
    const std::string number = req.get_param_value("cardid");
    std::lock_guard lock(mutex);
    auto found = ByToken(req.get_param_value("token"));
    if (!found) return Answer(kBadToken, "登录已过期，请重新登录");
    // Only the length of the number is checked, 15 or 18 characters. The session token stays
    // unchanged.
    if (name.empty() || (number.size() != 15 && number.size() != 18)) {
      return Answer(kBadCard, "实名认证失败");
    }
    // Only the fact of the binding is kept.
    found->second.Set("id_card", true);
    Save();
    return Answer(0, "ok");
  }

  void Route() {
    auto post = [this](const char* path, std::string (State::*handler)(const httplib::Request&)) {
      http.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
        // Read once as a request arrives, so turning silence off does not release requests already
        // held.
        if (silent) {
          while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return;
        }
        res.set_content((this->*handler)(req), "application/json; charset=utf-8");
      });
    };
    post("/ucenter/user/login_with_visitor", &State::Visitor);
    post("/ucenter/user/register_with_username", &State::Register);
    post("/ucenter/user/login_with_username", &State::Login);
    post("/ucenter/user/login_with_token", &State::TokenLogin);
    post("/ucenter/user/bind_card", &State::BindCard);
    auto page = [this](const char* path, std::string title, std::string body) {
      // Title and body are captured by copy because the handler outlives this call.
      http.Get(path, [title, body](const httplib::Request&, httplib::Response& res) {
        res.set_content(Page(title, body), "text/html; charset=utf-8");
      });
    };
    page("/ucenter/user/reset_password.html", "找回密码", "这是本地账号服务：请重新注册一个账号。");
    page("/ucenter/user/license.html", "用户协议", "本地账号服务的用户协议。");
    page("/user/my.html", "用户中心", "本地账号服务的用户中心。");
  }
};

AccountServer::AccountServer(std::filesystem::path accountsFile) : state_(std::make_unique<State>()) {
  state_->file = std::move(accountsFile);
  state_->Load();
  state_->Route();
  // One request a connection, so that stopping never waits for an idle client.
  state_->http.set_keep_alive_max_count(1);
}

// Destroying a std::thread that is still joinable would terminate the process.
AccountServer::~AccountServer() { Stop(); }

bool AccountServer::Start(int port) {
  // A running server keeps its current port, whatever port is asked for.
  if (state_->thread.joinable()) return true;
  if (port == 0) {
    state_->port = state_->http.bind_to_any_port("127.0.0.1");
  } else {
    state_->port = state_->http.bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (state_->port <= 0) return false;
  // Binding came first, so a port failure is reported to the caller before any thread exists.
  state_->thread = std::thread([this] { state_->http.listen_after_bind(); });
  while (!state_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void AccountServer::Stop() {
  if (!state_->thread.joinable()) return;
  // Must be set before the join: held requests wait for this flag, and the server thread cannot
  // finish while they do.
  state_->stopping = true;
  state_->http.stop();
  state_->thread.join();
}

// Zero before Start and negative after a failed bind, so Url is usable only once Start has
// returned true.
int AccountServer::Port() const { return state_->port; }

std::string AccountServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(state_->port);
}

void AccountServer::SetSilent(bool silent) { state_->silent = silent; }

}  // namespace AccountService
