// Start-up time of the program, two ways:
// - ProcessStartToFirstPaint spawns the development tool, the program with a way to report its
//   first paint (`orvane_tool --benchmark-startup`, offscreen platform), and measures from just
//   before the spawn to the moment the child has painted the main frame with the Population window
//   (the child reports that steady-clock time); process creation, loading, toolkit and font set-up,
//   the sample store and the start-up sequence are all inside; the child's exit is not.
// - InProcessStartUp builds the application object and its frame in an already running toolkit,
//   lets the first paint happen and tears everything down again: the program's own share.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "framework/application.h"

extern char** environ;

namespace {

// The tool sits in tools/ beside the benchmarks' folder in the build tree.
std::filesystem::path ProgramPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
         "orvane_tool";
}

// Runs the program once; the time from spawn to its first paint, or a negative value on failure.
double SpawnUntilPainted(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char arg0[] = "orvane_tool";
  char arg1[] = "--benchmark-startup";
  char* argv[] = {arg0, arg1, nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  long long painted_ns = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(output.c_str(), "painted %lld", &painted_ns) != 1) {
    return -1;
  }
  const long long start_ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  return static_cast<double>(painted_ns - start_ns) * 1e-9;
}

void ProcessStartToFirstPaint(benchmark::State& state) {
  const std::filesystem::path program = ProgramPath();
  if (!std::filesystem::exists(program)) {
    state.SkipWithError("the orvane_tool executable is not built");
    return;
  }
  for (auto _ : state) {
    const double seconds = SpawnUntilPainted(program.string());
    if (seconds < 0) {
      state.SkipWithError("orvane_tool --benchmark-startup failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.SetLabel("goal: real_time < 300 ms");
}
BENCHMARK(ProcessStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void InProcessStartUp(benchmark::State& state) {
  for (auto _ : state) {
    orvane::COrvaneApp app;
    app.InitInstance();
    orvane::fw::ProcessPendingEvents();
  }
}
BENCHMARK(InProcessStartUp)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  orvane::fw::Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
