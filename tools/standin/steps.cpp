#include "standin/steps.h"

#include <algorithm>
#include <map>
#include <span>

#include "net/game_messages.h"
#include "net/json_ext.h"
#include "platform/os/strings.h"
#include "standin/rules.h"
#include "standin/standin.h"

namespace standin {
namespace {

using Address = std::pair<Server, int>;

// Returns a copy of the value, so `choices` may be a temporary, as in ChoosePlayer.
template <class Map>
auto Named(const Map& choices, const std::string& name, const std::string& what) {
  const auto choice = choices.find(name);
  if (choice == choices.end()) throw std::invalid_argument("there is no " + what + " \"" + name + "\"");
  return choice->second;
}

// Tries a number first, then the game messages, then the launch and login ones. A number is taken
// as a game message id without being looked up, so an id that has no name can be used too.
Address AddressOf(const std::string& name) {
  static const std::map<std::string, Address> kOthers = {
      {"VERSION", {Server::Launch, LAUNCH_MSG_ID_VERSION}},
      {"LOG", {Server::Launch, LAUNCH_MSG_ID_LOG}},
      {"RECEIPT", {Server::Launch, LAUNCH_MSG_ID_RECEIPT}},
      {"TRANSLATE", {Server::Launch, LAUNCH_MSG_ID_TRANSLATE}},
      {"LOGIN", {Server::Login, LOGIN_MSG_ID_LOGIN}},
      {"REGISTER", {Server::Login, LOGIN_MSG_ID_REGISTER}},
      {"MODIFY_PWD", {Server::Login, LOGIN_MSG_ID_MODIFY_PWD}},
      {"MODIFY_ACC", {Server::Login, LOGIN_MSG_ID_MODIFY_ACC}},
      {"FIND_PWD", {Server::Login, LOGIN_MSG_ID_FIND_PWD}},
  };
  if (const std::optional<int> number = ParseNumber<int>(name)) return {Server::Game, *number};
  // The game messages may be written with or without their prefix; those in kOthers only as they
  // stand there.
  const std::string bare = ReplaceAll(name, "GAME_MSG_ID_", "");
  const auto message = std::ranges::find(kGameMessages, bare, &GameMessage::name);
  return message != std::end(kGameMessages) ? Address(Server::Game, message->id) : Named(kOthers, name, "message");
}

// Objects may have further members, at any depth.
bool Covers(const JsonData& actual, const JsonData& expected) {
  if (expected.IsNone()) return true;
  if (!expected.IsObject()) return actual == expected;
  return std::ranges::all_of(expected.Members(), [&actual](const JsonMember& member) {
    return actual.Contains(member.key) && Covers(actual[member.key], member.value);
  });
}

int CountReceived(const StandIn& standIn, const std::string& name, const JsonData& members) {
  const Address address = AddressOf(name);
  return static_cast<int>(std::ranges::count_if(standIn.received(), [&](const Received& received) {
    // Compares the server along with the id, so that equal ids on two servers are not mixed up.
    return Address(received.server, received.request["_id"].Int()) == address && Covers(received.request, members);
  }));
}

// The unnamed last parameter is there because all functions in kSteps share one signature.
bool ChoosePlayer(StandIn& standIn, const std::string& kind, const std::string&) {
  standIn.SetVeteran(Named(std::map<std::string, bool>{{"new", false}, {"veteran", true}}, kind, "player"));
  return true;
}

// Holds as soon as one matching request is among those received, however many others there are.
bool Sent(StandIn& standIn, const std::string& name, const std::string& json) {
  return CountReceived(standIn, name, JsonExt::Parse(json)) > 0;
}

bool Requests(StandIn& standIn, const std::string& name, const std::string& count) {
  // Waits until nothing is under way, since a request still on the wire could make the count wrong
  // a moment later. The count has to match exactly: with 2 asked for, neither 1 nor 3 will do.
  return !standIn.InFlight() && CountReceived(standIn, name, {}) == std::stoi(count);
}

bool Downloads(StandIn& standIn, const std::string& count, const std::string&) {
  return standIn.DeliveredBundles() == std::stoi(count);
}

// The tunables that a journey pushes change those of the stand-in, so that the others keep their values.
bool Push(StandIn& standIn, const std::string& name, const std::string& json) {
  const auto [server, id] = AddressOf(name);
  if (server != Server::Game) throw std::invalid_argument("only the game server pushes");
  JsonData message = JsonData{{"_id", id}}.Merge(JsonExt::Parse(json));
  if (id == GAME_MSG_ID_GAMECONFIG && message["gameConfig"].IsObject()) {
    message.Set("gameConfig", GameConfig().Clone().Merge(message["gameConfig"]));
  }
  // False while nobody is in the game, so the step is repeated until a player has entered.
  return standIn.Push(message);
}

// Most faults stay until the next such step, and "none" ends them; "drop" acts once. The seed
// matters for "mangle" and is 0 when left out; one that is not a number throws.
bool Misbehave(StandIn& standIn, const std::string& name, const std::string& seed) {
  static const std::map<std::string, Fault> kFaults = {{"none", Fault::None},
                                                       {"silent", Fault::Silent},
                                                       {"refuse", Fault::Refuse},
                                                       {"drop", Fault::Drop},
                                                       {"trickle", Fault::Trickle},
                                                       {"garbage", Fault::Garbage},
                                                       {"mangle", Fault::Mangle},
                                                       {"update", Fault::Update},
                                                       {"bad-download", Fault::BadDownload},
                                                       {"cut-download", Fault::CutDownload},
                                                       {"broken-table", Fault::BrokenTable},
                                                       {"unsafe-update", Fault::UnsafeUpdate},
                                                       {"app-update", Fault::AppUpdate},
                                                       {"pay-choice", Fault::PayChoice},
                                                       {"no-pay", Fault::NoPay},
                                                       {"no-servers", Fault::NoServers},
                                                       {"hold-receipts", Fault::HoldReceipts}};
  standIn.SetFault(Named(kFaults, name, "fault"), seed.empty() ? 0 : static_cast<unsigned>(std::stoul(seed)));
  return true;
}

// The words that a journey can use. A new step needs a function of this signature and an entry
// here.
const std::map<std::string, bool (*)(StandIn&, const std::string& first, const std::string& rest)> kSteps = {
    {"player", ChoosePlayer}, {"sent", Sent}, {"requests", Requests},
    {"downloads", Downloads}, {"push", Push}, {"fault", Misbehave}};

}  // namespace

bool RunStep(StandIn& standIn, const std::string& name, const std::string& first, const std::string& rest) {
  return Named(kSteps, name, "step")(standIn, first, rest);
}

std::string LatestRequests(const StandIn& standIn) {
  constexpr size_t kShown = 5;
  const std::vector<Received>& all = standIn.received();
  std::string lines;
  // The five latest are taken before the filter below, so fewer lines may come out: if two of them
  // are logins, three remain. The min is needed because asking a span for more than it holds is
  // undefined.
  for (const auto& [server, request] : std::span(all).last(std::min(kShown, all.size()))) {
    // The login requests and the entry carry credentials.
    if (server != Server::Game || request["_id"] == GAME_MSG_ID_ENTER_GAME) continue;
    lines += "\n  received " + JsonExt::Write(request);
  }
  return lines;
}

}  // namespace standin
