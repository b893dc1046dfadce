// Web requests: answered on the main thread in start order, time-outs reported once, address
// policy (https only, plain http to loopback only when allowed), TLS verification, answer size
// limit, and log lines that never carry form fields, bodies or queries.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "framework/http/HttpManager.h"
#include "framework/http/UrlText.h"
#include "tests/framework/http/LoopbackServer.h"

namespace Framework {
namespace {
using Testing::LoopbackServer;

// Drives HttpManager against a loopback server and checks what its callbacks receive. Requests run
// in the background, and their callbacks fire only when the runtime is stepped, so a test starts
// requests, waits in real time for them to finish, then steps once. Record() keeps each answer
// with the thread that delivered it. Engine time moves only by the steps, which lets the time-out
// tests run without real waiting. The policy lives in the shared manager, so SetUp sets it before
// each fixture test. The remaining tests cover address checks, encoding and TLS.
struct Answer {
  std::string error;
  HttpResponse www;
  std::thread::id thread;
};

class HttpManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HttpPolicy policy;
    policy.allowLoopbackHttp = true;
    Http().SetPolicy(policy);
    server_.Http().Get("/hello", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("hello world", "text/plain");
    });
    server_.HoldForever("/hold");
  }
  HttpManager& Http() { return HttpManager::Ins(); }
  HttpManager::OnHttpResponse Record() {
    return [this](const std::string& error, const HttpResponse& www) {
      answers_.push_back({error, www, std::this_thread::get_id()});
    };
  }
  // Waits (real time) until every running request has finished, then polls once.
  void WaitAndPoll() {
    // Gives up after 1000 sleeps of 5 ms, about five seconds, without failing; the assertions
    // after the poll then report what is absent.
    for (int i = 0; i < 1000 && Http().FinishedCount() < Http().RunningCount(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    runtime_.Step(0.01);
  }

  // Members are destroyed in reverse order: the runtime first, then the server, which releases its
  // held handlers, and last this list, which the Record() callbacks write to.
  std::vector<Answer> answers_;
  LoopbackServer server_;
  Engine::Runtime runtime_;
};

TEST_F(HttpManagerTest, GetIsAnsweredOnTheMainThreadWithTheLastProgressAfterIt) {
  std::vector<std::string> events;
  Http().SimpleGet(server_.Url("/hello"), [&](const std::string& error, const HttpResponse& www) {
    events.push_back("done:" + error + ":" + www.body);
  }, [&](float progress) { events.push_back("progress:" + std::to_string(progress)); });
  WaitAndPoll();
  // Guards the size() - 2 below, which would wrap around on a shorter list. Earlier progress
  // events may come first, so only the last two are compared.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "done::hello world");
  EXPECT_EQ(events.back(), "progress:1.000000");
  EXPECT_EQ(Http().RunningCount(), 0u);
}

TEST_F(HttpManagerTest, AnswersComeInStartOrderEvenWhenTheLaterOneFinishedFirst) {
  server_.Http().Get("/slow", [](const httplib::Request&, httplib::Response& r) {
    // Long enough for /hello, started second, to finish first. WaitAndPoll waits for both, so a
    // single poll delivers them and the order seen is the manager's own.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    r.set_content("slow", "text/plain");
  });
  Http().SimpleGet(server_.Url("/slow"), Record());
  Http().SimpleGet(server_.Url("/hello"), Record());
  WaitAndPoll();
  ASSERT_EQ(answers_.size(), 2u);
  EXPECT_EQ(answers_[0].www.body, "slow");
  EXPECT_EQ(answers_[1].www.body, "hello world");
  EXPECT_EQ(answers_[0].thread, std::this_thread::get_id());
}

TEST_F(HttpManagerTest, PostSendsTheFormFieldsEncoded) {
  std::string seen;
  server_.Http().Post("/form", [&](const httplib::Request& request, httplib::Response& r) {
    seen = request.get_param_value("P") + "|" + request.get_param_value("name");
    r.set_content("{}", "application/json");
  });
  // The value holds &, = and +, which sent raw would end the field early or be read as a space;
  // the second field covers text outside ASCII.
  Http().SimplePost(server_.Url("/form"), {{"P", R"({"a":"x&y=z+1"})"}, {"name", "名 字"}}, Record());
  WaitAndPoll();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, "");
  EXPECT_EQ(seen, R"({"a":"x&y=z+1"}|名 字)");
}

TEST_F(HttpManagerTest, ATimedOutRequestReportsTimeOutOnceAndNeverItsLaterEnd) {
  int progressCalls = 0;
  // The limit of 1.0 is counted in stepped time: 0.5 is still below it, and 0.5 + 0.6 = 1.1 is
  // past it. Each of the two steps also reports progress once.
  Http().Get(server_.Url("/hold"), Record(), [&](float) { ++progressCalls; }, 1.0f);
  runtime_.Step(0.5);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(progressCalls, 1);
  runtime_.Step(0.6);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, HttpManager::TIMEOUT_ERROR);
  EXPECT_EQ(progressCalls, 2);
  // The server still holds the request, yet further frames bring neither a second answer nor more
  // progress.
  runtime_.StepFrames(5, 1.0);
  EXPECT_EQ(answers_.size(), 1u);
  EXPECT_EQ(progressCalls, 2);
  EXPECT_EQ(Http().RunningCount(), 0u);
}

TEST_F(HttpManagerTest, ARequestWithoutTimeOutKeepsWaiting) {
  // A negative limit switches the time-out off, so even ten frames of 100 seconds leave the
  // request running.
  Http().Get(server_.Url("/hold"), Record(), {}, -1.0f);
  runtime_.StepFrames(10, 100.0);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(Http().RunningCount(), 1u);
}

TEST_F(HttpManagerTest, FailuresAreLoggedWithoutFormFieldsBodiesOrQuery) {
  server_.Http().Post("/login", [](const httplib::Request&, httplib::Response& r) {
    r.status = 500;
    r.set_content("server secret body", "text/plain");
  });
  // Starts capturing before the request, so that a line written at any point of it is seen.
  Engine::Log::Capture log;
  Http().SimplePost(server_.Url("/login?uid=u-123"), {{"password", "hunter2"}}, Record());
  WaitAndPoll();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, "HTTP 500");
  EXPECT_EQ(answers_[0].www.body, "");
  // The logged address ends at the path; the query part with the uid is cut off.
  EXPECT_TRUE(log.Contains("[Http] POST " + server_.Url("/login") + " failed: HTTP 500")) << log.Text();
  EXPECT_FALSE(log.Contains("hunter2"));
  EXPECT_FALSE(log.Contains("u-123"));
  EXPECT_FALSE(log.Contains("server secret body"));
}

TEST_F(HttpManagerTest, AnAnswerAboveTheSizeLimitFails) {
  // Starts from the current policy to keep allowLoopbackHttp; a default one would refuse the
  // address before the size mattered. The body "hello world" has 11 bytes against a limit of 4.
  HttpPolicy policy = Http().Policy();
  policy.maxBodyBytes = 4;
  Http().SetPolicy(policy);
  Http().SimpleGet(server_.Url("/hello"), Record());
  WaitAndPoll();
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, "answer too large");
  EXPECT_EQ(answers_[0].www.body, "");
}

TEST_F(HttpManagerTest, RefusedAddressesAreAnsweredOnTheNextPollWithoutARequest) {
  int hits = 0;
  server_.Http().Get("/count", [&](const httplib::Request&, httplib::Response&) { ++hits; });
  Http().SetPolicy(HttpPolicy{});  // plain http no longer allowed, not even to loopback
  Http().SimpleGet(server_.Url("/count"), Record());
  // The refusal is not reported from inside SimpleGet; it waits for the next step like other
  // answers.
  EXPECT_TRUE(answers_.empty());
  runtime_.Step(0.01);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, "plain http is refused (https only)");
  EXPECT_EQ(hits, 0);
}

TEST(UrlTextTest, AddressPolicy) {
  HttpPolicy loopbackAllowed;
  loopbackAllowed.allowLoopbackHttp = true;
  struct Case {
    const char* url;
    bool allowedByDefault;
    bool allowedWithLoopback;
  };
  const Case cases[] = {
      {"https://updates.example/api", true, true},
      {"HTTPS://updates.example/api", true, true},
      {"http://updates.example/api", false, false},
      {"http://127.0.0.1:8080/api", false, true},
      {"http://localhost/api", false, true},
      {"http://[::1]:9/api", false, true},
      {"http://127.0.0.1@updates.example/api", false, false},
      {"http://127.0.0.1.updates.example/api", false, false},
      {"ftp://127.0.0.1/a", false, false},
      {"file:///etc/passwd", false, false},
      {"not an address", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    // An empty reason means that the address is allowed.
    EXPECT_EQ(UrlText::RefusalReason(c.url, HttpPolicy{}).empty(), c.allowedByDefault) << c.url;
    EXPECT_EQ(UrlText::RefusalReason(c.url, loopbackAllowed).empty(), c.allowedWithLoopback) << c.url;
  }
}

TEST(UrlTextTest, PercentEncodingKeepsOnlyUnreservedBytes) {
  EXPECT_EQ(UrlText::PercentEncode("aZ09-._~"), "aZ09-._~");
  EXPECT_EQ(UrlText::PercentEncode("a b&c=d?e/f#g+"), "a%20b%26c%3Dd%3Fe%2Ff%23g%2B");
  // Encoding works on UTF-8 bytes, so this one character becomes three escapes.
  EXPECT_EQ(UrlText::PercentEncode("名"), "%E5%90%8D");
  // A space becomes %20, not +, and an empty value still keeps its "=".
  EXPECT_EQ(UrlText::EncodeForm({{"a b", "1&2"}, {"c", ""}}), "a%20b=1%262&c=");
  EXPECT_EQ(UrlText::ForLog("https://h/p?uid=1#x"), "https://h/p");
}

// A TLS server on loopback whose certificate nobody trusts: the request must fail.
class SelfSignedTls {
 public:
  // Writes a fresh key and certificate as PEM files, because the SSL server is constructed from
  // file paths.
  SelfSignedTls() {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("tls_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This points into the certificate itself: entries added to it change the subject directly,
    // and it must not be freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signed last, since the signature covers the fields set above. Issuer and subject are the
    // same name and the key is its own, which makes it self-signed.
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(CertPath().c_str(), "w");
    PEM_write_X509(out, cert);
    // Closing flushes the file, so it is complete before the server loads it.
    std::fclose(out);
    out = std::fopen(KeyPath().c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  ~SelfSignedTls() { std::filesystem::remove_all(dir_); }
  std::string CertPath() const { return (dir_ / "cert.pem").string(); }
  std::string KeyPath() const { return (dir_ / "key.pem").string(); }

 private:
  std::filesystem::path dir_;
};

TEST(HttpTlsTest, AnUntrustedCertificateIsRefused) {
  std::vector<std::string> errors;
  int hits = 0;
  {
    // Declared before the server so that the files outlive it; the results stand outside the block
    // and outlive all three objects.
    SelfSignedTls tls;
    LoopbackServer server(std::make_unique<httplib::SSLServer>(tls.CertPath().c_str(), tls.KeyPath().c_str()));
    server.Http().Get("/x", [&](const httplib::Request&, httplib::Response& r) {
      ++hits;
      r.set_content("x", "text/plain");
    });
    Engine::Runtime runtime;
    HttpManager::Ins().SimpleGet(server.Url("/x", "https"),
                                 [&](const std::string& error, const HttpResponse&) { errors.push_back(error); });
    for (int i = 0; i < 1000 && HttpManager::Ins().FinishedCount() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    runtime.Step(0.01);
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("certificate"), std::string::npos) << errors[0];
  // The handshake fails first, so the handler never runs.
  EXPECT_EQ(hits, 0);
}

}  // namespace
}  // namespace Framework
