// The whole program under a seeded random stream of user events: typing junk into every field,
// clicks on every control, presses and drags in every plot, scrolling, every menu command,
// windows shown, moved and closed, DRAW SAMPLES at every speed, Escape during a draw. After every
// event the invariants of program_invariants.h must hold and the event must have ended within
// 5 s.
//
// A failure prints the seed, the event number and the last 50 events (in the text form of
// random_events.h) and how to run them again:
//   ORVANE_RANDOM_UNTIL=N  stop each seed's stream after event N (with the gtest filter of
//                          one seed, this replays that seed up to the failing event)
//   ORVANE_RANDOM_VERBOSE=1  print every event before it is delivered
//   ORVANE_RANDOM_EVENTS=N   events per seed instead of the suite's number
//   ORVANE_RANDOM_KEEP_GOING=1  report a broken invariant and go on with the stream
//   ORVANE_RANDOM_SEED_BASE=B  seeds B+1.. instead of 1.., streams the suite does not run
//   ORVANE_RANDOM_SCRIPT=FILE with --gtest_also_run_disabled_tests and the filter
//                          RandomInputScript.DISABLED_RunScript: runs pasted events on a fresh
//                          program
// A crash, a sanitizer's report or an event that never ends prints the same trail.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "app/program_invariants.h"
#include "app/random_event_source.h"
#include "app/random_events.h"
#include "app/random_session.h"
#include "logic/core/program_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_totals_state.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace orvane::testing {
namespace {

constexpr int kTrailLength = 50;
// An action that keeps the program busy this long looks frozen on any machine. The limit is on the
// processor time of the program's thread, so a machine busy with other work does not stretch it;
// an action that waits instead of working is caught by the wall-clock limit.
constexpr auto kAnswerLimit = std::chrono::seconds(5);
constexpr auto kWaitLimit = std::chrono::seconds(30);
// An event still running after this long has hung: the run ends with the trail.
constexpr auto kHangLimit = std::chrono::seconds(120);

// The last events delivered, kept where a crash handler can still print them.
struct Trail {
  std::mutex lock;
  std::array<std::string, kTrailLength> events;
  long count = 0;  // events delivered so far
  std::uint32_t seed = 0;
  long seed_base = 0;
  double scale = 1.0;
  std::atomic<long> running_since_ms{0};  // 0 while no event runs

  void Push(const std::string& event) {
    std::lock_guard guard(lock);
    events[count % kTrailLength] = event;
    ++count;
  }
  // The replayable form: the scale, then the events oldest first.
  std::string Text() {
    std::ostringstream out;
    out << "scale " << scale << '\n';
    for (long i = std::max(0L, count - kTrailLength); i < count; ++i) {
      out << events[i % kTrailLength] << '\n';
    }
    return out.str();
  }
};

Trail g_trail;

// The suite's seeds are 1..ORVANE_RANDOM_SEEDS; ORVANE_RANDOM_SEED_BASE=B runs B+1..B+N instead
// (other streams, to look for faults the suite's seeds do not meet).
long SeedBase() {
  const char* text = std::getenv("ORVANE_RANDOM_SEED_BASE");
  return text != nullptr ? std::atol(text) : 0;
}

std::string Replay(std::uint32_t seed, long event) {
  std::ostringstream out;
  if (SeedBase() != 0) out << "ORVANE_RANDOM_SEED_BASE=" << SeedBase() << ' ';
  out << "ORVANE_RANDOM_UNTIL=" << event << " build/tests/random_input_tests --gtest_filter='*/Seed"
      << seed - SeedBase() << "'";
  return out.str();
}

std::string FailureReport(const std::string& what) {
  std::ostringstream out;
  out << "Random input, seed " << g_trail.seed << ", event " << g_trail.count << ": " << what
      << "\nThe last events (paste them into a file for ORVANE_RANDOM_SCRIPT):\n"
      << g_trail.Text() << "To run the seed up to this event again:\n  "
      << Replay(g_trail.seed, g_trail.count) << '\n';
  return out.str();
}

// For signal handlers and the watchdog: no locks, no allocation beyond what is there already.
void WriteTrailRaw(const char* what) {
  auto put = [](std::string_view s) { [[maybe_unused]] auto n = write(2, s.data(), s.size()); };
  put("\nRandom input: ");
  put(what);
  char line[160];
  std::snprintf(line, sizeof line, " at seed %u, event %ld; the last events:\nscale %g\n",
                g_trail.seed, g_trail.count, g_trail.scale);
  put(line);
  for (long i = std::max(0L, g_trail.count - kTrailLength); i < g_trail.count; ++i) {
    put(g_trail.events[i % kTrailLength]);
    put("\n");
  }
  std::snprintf(
      line, sizeof line,
      "Run again: ORVANE_RANDOM_SEED_BASE=%ld ORVANE_RANDOM_UNTIL=%ld, filter '*/Seed%ld'\n",
      g_trail.seed_base, g_trail.count, g_trail.seed - g_trail.seed_base);
  put(line);
}

#if !defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer its death callback writes the trail instead.
void OnFatalSignal(int signal) {
  WriteTrailRaw(strsignal(signal));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void InstallCrashReport() {
  static bool installed = false;
  if (installed) return;
  installed = true;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { WriteTrailRaw("the sanitizer stopped the program"); });
#else
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, OnFatalSignal);
#endif
}

long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Ends the run with the trail when an event does not come back.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long since = g_trail.running_since_ms;
            if (since != 0 && NowMs() - since > kHangLimit / std::chrono::milliseconds(1)) {
              WriteTrailRaw("the program does not answer");
              std::_Exit(3);
            }
          }
        }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atol(text) : fallback;
}

struct Totals {
  long events = 0;
  long delivered = 0;
  long draws = 0;
  long samples = 0;
  long messages = 0;
  double seconds = 0;
  // What the delivered events were and where they went.
  std::map<std::string, long> kinds;
  std::map<std::string, long> windows;
};

bool IsDrawClick(const RandomEvent& e) {
  if (e.kind != RandomEvent::Kind::kClick && e.kind != RandomEvent::Kind::kEscapeDraw) return false;
  for (const SeriesControls& c : kSeriesControls) {
    if (c.window == e.window && c.draw_samples == e.id) return true;
  }
  return false;
}

// Delivers one event with the checks around it; false (with a failure reported) when it broke
// something.
bool Deliver(RandomSession& session, const RandomEvent& event, Totals& totals, bool verbose) {
  const std::string text = ToText(event);
  g_trail.Push(text);
  if (verbose) std::printf("%ld: %s\n", g_trail.count, text.c_str());
  const int drawn_before = session.State().series_totals.samples_drawn;
  const long messages_before = session.MessageCount();
  const bool adding_before = session.State().series_mode.add_more_mode != 0;
  g_trail.running_since_ms = NowMs();
  const bool delivered = session.Apply(event);
  g_trail.running_since_ms = 0;
  const auto took = session.LongestAction();
  ++totals.events;
  totals.delivered += delivered;
  if (delivered) {
    ++totals.kinds[text.substr(0, text.find(' '))];
    if (event.kind != RandomEvent::Kind::kMenu) ++totals.windows[std::string(NameOf(event.window))];
  }
  totals.messages += session.MessageCount() - messages_before;
  if (delivered && IsDrawClick(event)) {
    ++totals.draws;
    const int drawn = session.State().series_totals.samples_drawn;
    totals.samples += adding_before && drawn >= drawn_before ? drawn - drawn_before : drawn;
  }
  const auto ms = [](std::chrono::nanoseconds t) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
  };
  if (took.processor > kAnswerLimit || took.wall > kWaitLimit) {
    ADD_FAILURE() << FailureReport("the program took " + ms(took.wall) + " ms (" +
                                   ms(took.processor) + " ms of the processor) to answer");
    return false;
  }
  const std::vector<std::string> findings = CheckProgram(session);
  if (findings.empty()) return true;
  // Looking for more than one fault at a time: each kind of finding (its text without the
  // numbers) is reported once, and the stream goes on.
  const bool keep_going = EnvNumber("ORVANE_RANDOM_KEEP_GOING", 0) != 0;
  static std::set<std::string> reported;
  std::string what;
  for (const std::string& f : findings) {
    std::string kind = f;
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    if (!keep_going || reported.insert(kind).second) what += "\n  " + f;
  }
  if (!what.empty()) ADD_FAILURE() << FailureReport(what);
  return keep_going;
}

// A folder of the run's own for the files the student saves, emptied first.
std::string ScratchFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::path(ORVANE_RANDOM_TOTALS_DIR).parent_path() / "random_input_files" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Seeds run at the display scales students use, so that rounding at other scales is covered too.
double ScaleOfSeed(std::uint32_t seed) {
  static constexpr double kScales[] = {1.0, 1.0, 1.5, 1.0, 0.75};
  return kScales[seed % 5];
}

void WriteTotals(std::uint32_t seed, const Totals& t, const RandomSession& session) {
  auto list = [](const std::map<std::string, long>& counts) {
    std::string out;
    for (const auto& [name, count] : counts) {
      out += (out.empty() ? "" : ", ") + name + " " + std::to_string(count);
    }
    return out;
  };
  std::printf(
      "Random input, seed %u, events by kind: %s; by window: %s; %ld modal dialogs, %ld "
      "popup menus\n",
      seed, list(t.kinds).c_str(), list(t.windows).c_str(), session.ModalCount(),
      session.PopupCount());
  std::printf(
      "Random input, seed %u: %ld events (%ld reached the program), %ld draws of %ld samples, "
      "%ld message boxes, %.1f s\n",
      seed, t.events, t.delivered, t.draws, t.samples, t.messages, t.seconds);
  std::filesystem::create_directories(ORVANE_RANDOM_TOTALS_DIR);
  std::ofstream out(std::string(ORVANE_RANDOM_TOTALS_DIR) + "/seed" + std::to_string(seed));
  out << t.events << ' ' << t.delivered << ' ' << t.draws << ' ' << t.samples << ' ' << t.messages
      << ' ' << t.seconds << '\n';
}

class RandomInput : public ::testing::TestWithParam<int> {};

TEST_P(RandomInput, EveryEventKeepsTheProgramSound) {
  const auto seed = static_cast<std::uint32_t>(SeedBase() + GetParam());
  const long events = EnvNumber("ORVANE_RANDOM_UNTIL",
                                EnvNumber("ORVANE_RANDOM_EVENTS", ORVANE_RANDOM_EVENTS_PER_SEED));
  const bool verbose = EnvNumber("ORVANE_RANDOM_VERBOSE", 0) != 0;
  InstallCrashReport();
  g_trail.seed = seed;
  g_trail.seed_base = SeedBase();
  g_trail.scale = ScaleOfSeed(seed);
  Watchdog watchdog;
  RandomSession session(g_trail.scale, ScratchFolder("seed" + std::to_string(seed)));
  RandomEventSource source(seed);
  Totals totals;
  const auto start = std::chrono::steady_clock::now();
  bool sound = true;
  while (sound && totals.events < events)
    sound = Deliver(session, source.Next(session), totals, verbose);
  totals.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (sound) WriteTotals(seed, totals, session);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Range(1, ORVANE_RANDOM_SEEDS + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

// Runs the events of the file ORVANE_RANDOM_SCRIPT (a failure's trail, pasted) on a fresh program.
TEST(RandomInputScript, DISABLED_RunScript) {
  const char* path = std::getenv("ORVANE_RANDOM_SCRIPT");
  ASSERT_NE(path, nullptr) << "ORVANE_RANDOM_SCRIPT names no file";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot read " << path;
  std::vector<std::string> lines;
  double scale = 1.0;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("scale ")) {
      scale = std::atof(line.c_str() + 6);
    } else {
      lines.push_back(line);
    }
  }
  InstallCrashReport();
  g_trail.scale = scale;
  RandomSession session(scale, ScratchFolder("script"));
  Totals totals;
  for (const std::string& line : lines) {
    const std::optional<RandomEvent> event = ParseEvent(line);
    if (!event) continue;
    if (!Deliver(session, *event, totals, true)) return;
  }
}

}  // namespace
}  // namespace orvane::testing
