// account_server: the stand-in account service on 127.0.0.1 for playing without the
// publisher's service. Start it, then the game with --account-server PORT.
//
//   account_server PORT [DATA_FOLDER]     (accounts in DATA_FOLDER/AccountServer.json; default:
//                                          the game's data folder)

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/platform/Paths.h"
#include "tools/accountserver/AccountServer.h"

namespace {
volatile std::sig_atomic_t stop = 0;
}

int main(int argc, char** argv) {
  if (argc < 2 || std::atoi(argv[1]) <= 0 || std::atoi(argv[1]) > 65535) {
    std::fprintf(stderr, "usage: account_server PORT [DATA_FOLDER]\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  if (!Engine::Paths::Configure(argc > 2 ? argv[2] : "", argv[0])) return 1;
  AccountService::AccountServer server(std::filesystem::path(Engine::Paths::DataDir()) /
                                       AccountService::AccountServer::kFileName);
  if (!server.Start(port)) {
    std::fprintf(stderr, "account_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::printf("account service on %s (accounts in %s); Ctrl+C stops it\n", server.Url().c_str(),
              (std::filesystem::path(Engine::Paths::DataDir()) /
               AccountService::AccountServer::kFileName).c_str());
  std::fflush(stdout);
  std::signal(SIGINT, [](int) { stop = 1; });
  std::signal(SIGTERM, [](int) { stop = 1; });
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
