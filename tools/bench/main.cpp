// Measures the client against the floor (floor.cpp), at 1280 x 720, with frames unpaced and 1/60 s of game time each.
// Every measurement runs in a fresh process. The stand-in runs inside it, so its time and memory count against us.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>

#include "bench/figures.h"
#include "bench/probes.h"
#include "journey/session.h"
#include "platform/assets/json_writer.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Figures = std::map<std::string, double>;

// One line of the table. A value above its limit is marked OVER, one equal to it is not; the
// detail may be left out.
struct Result {
  std::string name;
  double value;
  double limit;
  std::string detail;
};

const fs::path kSources = SOURCE_FOLDER;
constexpr int kStarts = 5;

// The bench starts itself again for its measurements, so it needs its real path, wherever it was
// called from.
fs::path OwnFile() { return fs::read_symlink("/proc/self/exe"); }

// Runs a measuring process and gives what it reported, with "ready_at" counted from its start.
Figures Run(std::vector<std::string> command) {
  // These point into the words of command, which must stay unchanged until the child has been
  // started. posix_spawn expects a null at the end.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // With a file in place of a pipe, the child can write as much as it likes while this process
  // only waits. The file goes when it is closed.
  const std::unique_ptr<FILE, decltype(&std::fclose)> output(std::tmpfile(), &std::fclose);
  if (!output) throw std::runtime_error("cannot make a temporary file");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
  const double start = NowMs();
  pid_t child = 0;
  // Stays -1 if the child cannot be started, so that this ends in the same error as a child that
  // fails.
  int status = -1;
  if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (status != 0) throw std::runtime_error(fmt::format("failed: {}", fmt::join(command, " ")));

  Figures figures;
  // The child wrote through the same file position, which is now at the end.
  std::rewind(output.get());
  char name[128];
  // Stops at the first text that is not a name and a number. A name reported twice keeps its last
  // value.
  for (double value = 0; std::fscanf(output.get(), "%127s %lf", name, &value) == 2;) figures[name] = value;
  // Both processes read the same steady clock, so the difference is the time from the launch until
  // ready. If the child reported no ready_at, the result means nothing and must not be used.
  figures["ready_at"] -= start;
  return figures;
}

Figures Play(const fs::path& journey) { return Run({OwnFile(), "--play", journey}); }

Figures PlayOwn(const std::string& name) { return Play(kSources / "tools/bench" / (name + ".journey")); }

// The median of each figure over several runs.
Figures Steady(const std::function<Figures()>& run) {
  // Grouped by name, so that each figure gets its own median, and one run need not supply them
  // all.
  std::map<std::string, std::vector<double>> samples;
  for (int i = 0; i < kStarts; ++i) {
    for (const auto& [name, value] : run()) samples[name].push_back(value);
  }
  Figures medians;
  for (const auto& [name, values] : samples) medians[name] = Median(values);
  return medians;
}

// Plays the features' journeys, which between them open every form. A form counts with its median over the journeys.
std::pair<double, std::string> SlowestOpening() {
  std::map<std::string, std::vector<double>> times;
  for (const char* feature :
       {"account", "heroes", "adventure", "arenas", "guild", "social", "shop", "devtools", "ui"}) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(kSources / "tests" / feature)) {
      if (file.path().extension() != ".journey") continue;
      // A process for each journey, so that no form is already loaded from the journey before.
      for (const auto& [name, time] : Run({OwnFile(), "--openings", file.path()})) {
        if (name.starts_with("open:")) times[name.substr(name.find(':') + 1)].push_back(time);
      }
    }
  }
  std::pair<double, std::string> slowest;
  // Pairs compare by time first; the form's name only decides between equal times.
  for (const auto& [form, samples] : times) slowest = std::max(slowest, {Median(samples), form});
  return {slowest.first,
          fmt::format("{:.1f} ms, {}, the slowest of {} forms", slowest.first, slowest.second, times.size())};
}

std::vector<Result> MeasureAll() {
  const Figures floor = Steady([] { return Run({OwnFile().replace_filename("bench_floor")}); });
  // Dividing by a time taken on the same machine lets one limit serve for fast and slow ones.
  const auto ratio = [](const std::string& name, double ours, double theirs, double limit) {
    return Result{name, ours / theirs, limit, fmt::format("{:.2f} ms against {:.2f} ms", ours, theirs)};
  };
  const Figures city = Steady([] { return PlayOwn("city"); });
  // Played once each, unlike the city, whose start time is measured too and is taken over five
  // runs.
  const Figures battle = PlayOwn("battle"), list = PlayOwn("hero_list"), soak = PlayOwn("soak");
  const double tourPeak = Play(kSources / "tests/app/tour.journey").at("peak_mb");
  const auto [opening, slowestForm] = SlowestOpening();
  return {
      ratio("start_ratio", city.at("ready_at"), floor.at("ready_at"), 5),
      ratio("city_frame_ratio", city.at("frame_ms"), floor.at("frame_ms"), 2),
      ratio("battle_frame_ratio", battle.at("frame_ms"), floor.at("frame_ms"), 5),
      {"city_draw_calls", city.at("draw_calls"), 20},
      {"battle_draw_calls", battle.at("draw_calls"), 150, "the most in any frame"},
      {"open_ratio", opening / floor.at("frame_ms"), 15, slowestForm},
      {"idle_allocations", city.at("allocations"), 0},
      ratio("list_ratio", list.at("list_ms_1000"), list.at("list_ms_50"), 2),
      {"decode_ratio", Run({OwnFile(), "--decode"}).at("decode_ratio"), 2},
      {"memory_mb", tourPeak - floor.at("peak_mb"), 150, fmt::format("above the floor's {:.0f}", floor.at("peak_mb"))},
      {"soak_growth_mb", soak.at("after") - soak.at("before"), 5},
  };
}

void Print(const std::vector<Result>& results, bool json) {
  JsonWriter writer;
  writer.BeginObject();
  if (!json) fmt::print("{:<20}{:>9}{:>9}\n", "", "measured", "at most");
  for (const auto& [name, value, limit, detail] : results) {
    // Rounded for the JSON only. The table compares the exact value, so 2.004 against a limit of 2
    // is printed as 2.00 and still marked OVER.
    writer.Name(name).Number(std::round(value * 100) / 100);
    if (!json) fmt::print("{:<20}{:>9.2f}{:>9}  {:<5}{}\n", name, value, limit, value > limit ? "OVER" : "", detail);
  }
  if (json) fmt::print("{}\n", writer.EndObject().Text());
}

int PlayMeasured(const std::string& file, void (*prepare)(journey::Driver&)) {
  journey::Session session({.shotFolder = OwnFile().parent_path().parent_path() / "shots/bench"});
  // Comes before the journey starts, so that the driver is set up from its first step.
  prepare(session.driver());
  // Pictures are no part of the game, and would count towards its time and memory.
  const journey::StepKind noShots("shot", [](journey::Driver& driver, const journey::Words&) { driver.Wait(0.5f); });
  // A failed journey reports no peak, and its status makes the parent's Run() throw.
  if (!session.Play(file)) return 1;
  // Read at the end, as the peak covers the whole life of the process.
  Report("peak_mb", MemoryMb("VmHWM:"));
  return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  bool json = false, decode = false;
  std::string played, watched;
  CLI::App command("Measures speed and memory");
  command.add_flag("--json", json, "Print one JSON object in place of the table");
  command.add_option("--play", played, "Only play this journey, drawing every frame, and print its raw figures");
  command.add_option("--openings", watched, "Only play this journey, and print how long its forms take to open");
  command.add_flag("--decode", decode, "Only measure the decoder");
  CLI11_PARSE(command, argc, argv);

  try {
    // The first mode given wins, in the order --play, --openings, --decode. Without one, this
    // process measures everything through child processes that use these modes.
    if (!played.empty()) return bench::PlayMeasured(played, bench::DrawEveryFrame);
    if (!watched.empty()) return bench::PlayMeasured(watched, bench::WatchOpenings);
    // A figure over its limit does not change the exit status; only a measurement that fails does.
    decode ? bench::MeasureDecoding() : bench::Print(bench::MeasureAll(), json);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
