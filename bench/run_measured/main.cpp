// Runs a program as its child and prints the child's own peak resident set when it ends:
//
//   run_measured build/game --headless --until-home ...
//   ... the program's own output ...
//   peak memory 61234 KiB
//
// The boot benchmark starts the game through this: a process started straight from the
// benchmark would report the benchmark's peak when that is higher (the kernel carries a
// parent's peak over into the child it starts), while a child of this small program starts
// from this program's peak of a few hundred KiB. Exits with the child's status.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_measured PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "run_measured: %s could not be started\n", argv[1]);
    return 127;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 127;
  std::printf("peak memory %ld KiB\n", usage.ru_maxrss);
  std::fflush(stdout);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
