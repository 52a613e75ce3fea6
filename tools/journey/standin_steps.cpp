// Runs the stand-in inside the journey's process, on its virtual clock, and offers the steps that speak to it.
#include <memory>

#include "journey/steps.h"
#include "net/json_ext.h"
#include "platform/engine.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/log.h"
#include "standin/standin.h"
#include "standin/steps.h"

namespace journey {
namespace {

// Far more than the largest entry takes at a byte a frame.
constexpr int kMostTimelessFrames = 1'000'000;

std::unique_ptr<standin::StandIn> g_standIn;

standin::StandIn& Servers() {
  if (!g_standIn) g_standIn = std::make_unique<standin::StandIn>(standin::Options{});
  return *g_standIn;
}

void PointAtStandIn(ClientOptions& options) {
  // A test scene needs no servers.
  if (options.scene != ClientOptions().scene) return;
  options.configFile = Host::DataFolder() / "standin.json";
  if (!Files::Write(options.configFile, JsonExt::Write({{"ip", "127.0.0.1"}, {"port", Servers().port()}}))) {
    throw StepFailure("cannot write " + options.configFile);
  }
}

// Frames in which no time passes, so that how busy the machine is never decides a time-out.
void FinishExchanges() {
  if (!g_standIn) return;
  for (int frames = 0; g_standIn->Pump(), g_standIn->InFlight(); ++frames) {
    if (frames == kMostTimelessFrames) throw StepFailure("the client and the stand-in never stop talking");
    Engine::Step(0);
  }
}

const Preparation kPreparation([](Driver& driver) {
  if (driver.IsRealTime()) return;
  driver.beforeStart.Add(Forever(), PointAtStandIn);
  driver.beforeFrame.Add(Forever(), FinishExchanges);
});

// Against other servers an optional step is passed over; the rest cannot be done there.
StepKind StandInStep(const std::string& name, bool optional, const std::string& obstacle = "") {
  return StepKind(name, [=](Driver& driver, const Words& words) {
    if (driver.IsRealTime() && optional)
      return Log::Warning("Passing over \"{}\": it needs the built-in stand-in", name);
    if (driver.IsRealTime()) throw StepFailure("the step needs the built-in stand-in");
    const std::string rest = words.Count() > 1 ? words.Text(1) : "";
    const auto done = [&] { return standin::RunStep(Servers(), name, words.Text(0), rest); };
    // The first try costs no frame, so that a player or a fault can be chosen before the client starts.
    if (!done()) driver.Await([&] { return done() ? "" : obstacle + standin::LatestRequests(Servers()); });
  });
}

const StepKind kSteps[] = {
    StandInStep("player", true),
    StandInStep("sent", true, "no such request came"),
    StandInStep("requests", true, "another number of them came"),
    StandInStep("downloads", false, "another number of bundles was downloaded"),
    StandInStep("push", false, "no player is in the game"),
    StandInStep("fault", false),
};

}  // namespace
}  // namespace journey
