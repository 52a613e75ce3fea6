#include "standin/standin.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "core/game_data.h"
#include "net/net_clients.h"
#include "platform/assets/bundle.h"
#include "platform/os/files.h"
#include "platform/os/host.h"
#include "platform/os/web_request.h"
#include "standin/feature.h"
#include "standin/game_server.h"
#include "standin/rules.h"
#include "standin/steps.h"

namespace standin {
namespace {

using testing::ElementsAre;

std::vector<int> IdsOf(const Messages& messages) { return Column(messages, "_id").List<int>(); }

TEST(StandInRules, ChangedStateComesFirstAndTheReplyLast) {
  const JsonData document = CreatePlayer(1, false);
  Transaction transaction(document);
  Player& player = transaction.player();
  // Queued first, yet expected after the changed state, just before the reply.
  player.Push(GAME_MSG_ID_MAILLIST);
  player.Pay(kGold, 1);
  player.Grant(8, 2);
  player.RemoveHero(player.Heroes()[0]["heroId"].Long());
  player.GrantHero(HeroIds(5).front());
  auto ids = IdsOf(transaction.Commit(MakeMessage(GAME_MSG_ID_CALLHERO)));
  // The achievements that the new hero advances are among the pushes that follow a reply.
  while (ids.back() == GAME_MSG_ID_ACHIEVEONE) ids.pop_back();
  EXPECT_THAT(ids, ElementsAre(GAME_MSG_ID_Add_ONEITEM, GAME_MSG_ID_ONCEHERO, GAME_MSG_ID_DELETEHERO,
                               GAME_MSG_ID_HISTORYHEROIDLIST, GAME_MSG_ID_UPDATE_PLAYER_INFO, GAME_MSG_ID_MAILLIST,
                               GAME_MSG_ID_CALLHERO));
  // A transaction in which nothing happened has nothing to send, not even the player's state.
  EXPECT_THAT(Transaction(document).Commit(), testing::IsEmpty());
}

TEST(StandInRules, AVeteranIsStrongerThanMostCharacters) {
  const int power = Player(CreatePlayer(1, true)).AsCharacter().power;
  // The list is taken as strongest first, so a veteran ranks below the first character and above
  // the fourth; the two between are left open.
  EXPECT_GT(Characters().front().power, power);
  EXPECT_LT(Characters().at(3).power, power);
}

// How many of this process's open files are the package's table bundle.
int TableBundlesOpen() {
  namespace fs = std::filesystem;
  // The links in /proc/self/fd name resolved paths, so a bundle path with a link or ".." in it
  // would not compare equal.
  const fs::path bundle = fs::canonical(Host::PackageFolder() / "table");
  int open = 0;
  for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // With an error code, a link that cannot be read gives an empty path, which does not match,
    // instead of an exception.
    if (fs::read_symlink(descriptor.path(), error) == bundle) ++open;
  }
  return open;
}

// Tables that no request reads, so that the test reads them first whatever ran before it.
TEST(StandInRules, TablesReadTogetherShareOneOpeningOfTheirBundle) {
  const int before = TableBundlesOpen();
  {
    // The inner scope ends this guard before the last count, which must be back at the starting
    // value.
    const TablesKeptOpen tables;
    EXPECT_THAT(Table("PvpDaily"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(TableBundlesOpen(), before + 1);
    EXPECT_THAT(Table("PvpEndDrop"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(TableBundlesOpen(), before + 1);
  }
  EXPECT_EQ(TableBundlesOpen(), before);
}

// Tables that no request reads, so that the test reads them first whatever ran before it.
TEST(StandInRules, TablesReadSideBySideAreThoseThatTableThenGives) {
  // FriendReward is named twice to cover a repeat within one call.
  constexpr std::string_view kTables[] = {"FriendReward", "MapDes", "FriendReward"};
  const int before = TablesReadAlone();
  ReadTables(kTables);
  const std::vector<JsonData>& rows = Table("MapDes");
  ASSERT_THAT(rows, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(FindRow("MapDes", rows.back()["_id"].Long()), rows.back());
  EXPECT_THAT(Table("FriendReward"), testing::Not(testing::IsEmpty()));
  // Unchanged, so Table and FindRow above were served from what ReadTables had loaded.
  EXPECT_EQ(TablesReadAlone(), before);

  constexpr std::string_view kMissing[] = {"NoSuchTable"};
  EXPECT_THROW(ReadTables(kMissing), std::runtime_error);
}

// Making and entering a player is most of the start's work here, and most of that is parsing tables: each of them is
// read side by side with the others that its step needs, none alone when it is first asked for.
TEST(StandInRules, MakingAndEnteringAPlayerReadNoTableAlone) {
  const int before = TablesReadAlone();
  for (const bool veteran : {false, true}) Enter(CreatePlayer(1, veteran));
  EXPECT_EQ(TablesReadAlone(), before);
}

// Talks to the stand-in through the client's own sockets and codec.
class StandInTest : public testing::Test {
 protected:
  // The keys are set before any client is made, and the save file is deleted before the servers
  // start, so that no accounts from an earlier run are found.
  void SetUp() override {
    const gameconfig config = GameData::ReadConfig();
    NetSpecial::SetDefaults(config.sendKey, config.receiveKey);
    Files::Delete(saveFile);
    Start();
  }

  void TearDown() override { Files::Delete(saveFile); }

  void Start() {
    // emplace ends the servers that are running before it makes new ones on the same save file,
    // which turns a second call into a restart.
    servers.emplace(Options{.veteran = true, .saveFile = saveFile});
    launch = Open(servers->port());
    version = Ask(*launch, LAUNCH_MSG_ID_VERSION);
    login = Open(version["port"].Int());
  }

  std::unique_ptr<NetTCPClient> Open(int port) {
    auto client = std::make_unique<NetGameClient>();
    client->init("127.0.0.1", port);
    for (uint16_t id = 1; id <= GAME_MSG_ID_PETSKILLLEVELUP; ++id) client->registerDelegate(id, [](const JsonData&) {});
    // The capture refers to the client itself and not to the local pointer, which is moved from on
    // return. A message with a1 brings new keys, which the client takes over at once.
    client->msgEvent.push_back([this, &client = *client](const JsonData& message) {
      heard.push_back(message);
      if (!message.Contains("a1")) return;
      client.change_earr(NetSpecial::ReadKey(message["a1"]));
      client.change_darr(NetSpecial::ReadKey(message["a2"]));
    });
    client->connect();
    Settle(*client);
    return client;
  }

  // Relying on InFlight alone here is also its test.
  void Settle(NetTCPClient& client) {
    do {
      servers->Pump();
      client.tick();
    } while (servers->InFlight());
  }

  JsonData Ask(NetTCPClient& client, int id, JsonData request = {}) {
    heard.clear();
    client.sendmsg(request.Set("_id", id));
    Settle(client);
    // This is the last message heard, which is the reply only if no push follows it. A test that
    // needs an earlier message looks in heard, which holds those since this request.
    return heard.at(heard.size() - 1);
  }

  JsonData Login(const JsonData& account, const JsonData& token) {
    return Ask(*login, LOGIN_MSG_ID_LOGIN, {{"account", account}, {"token", token}, {"sid", 0}});
  }

  JsonData Enter(const JsonData& session, const JsonData& cookie) {
    game.reset();
    game = Open(session["serverlist"][0][3].Int());
    // These keys replace what Open left and must be in place before the request below is sent.
    game->change_earr(NetSpecial::ReadKey(version["sa1"]));
    game->change_darr(NetSpecial::ReadKey(version["sa2"]));
    return Ask(*game, GAME_MSG_ID_ENTER_GAME, {{"cookie", cookie}});
  }

  std::string Download(const std::string& name) {
    const WebRequest request(version["url"].String() + "/" + name + "?v=1");
    while (!request.IsDone()) WebRequest::PollAll();
    // Any status but 200 gives an empty string, the same as an empty file would.
    return request.ResponseCode() == 200 ? request.Body() : "";
  }

  // The process id keeps test processes that run side by side off each other's save.
  const Files::Path saveFile = testing::TempDir() + "standin-" + std::to_string(getpid());
  std::optional<StandIn> servers;
  std::unique_ptr<NetTCPClient> launch, login, game;
  JsonData version;
  Messages heard;
};

TEST_F(StandInTest, TheEntrySendsTheStateInOrderAndARefusalChangesNothing) {
  const JsonData session = Login("", "");
  EXPECT_EQ(Enter(session, "forged")["code"].Int(), 2);
  RunStep(*servers, "fault", "trickle");
  EXPECT_EQ(Enter(session, session["cookie"])["_id"].Int(), GAME_MSG_ID_ENTER_GAME);
  EXPECT_THAT(IdsOf({heard.begin(), heard.begin() + 5}),
              ElementsAre(GAME_MSG_ID_FIRST_CHANGE, GAME_MSG_ID_GAMECONFIG, GAME_MSG_ID_BASEINFO,
                          GAME_MSG_ID_INIT_ALL_ITEMLIST, GAME_MSG_ID_HEROLIST));
  // The check above puts GAME_MSG_ID_BASEINFO third, hence index 2.
  const int diamonds = heard[2]["diamond"].Int();

  // Renaming pays before it looks at the name.
  EXPECT_EQ(Ask(*game, GAME_MSG_ID_CHANGENAMEAGAIN, {{"name", " "}})["code"].Int(), kBadName);
  // Only the refusal arrives and no player update, so the payment made before it was not kept.
  EXPECT_EQ(heard.size(), 1u);
  Ask(*game, GAME_MSG_ID_CHANGENAMEAGAIN, {{"name", "Wick"}});
  // One cost is gone, not two: the refused attempt took nothing.
  EXPECT_EQ(Pick(heard, "_id", GAME_MSG_ID_UPDATE_PLAYER_INFO)["diamond"].Int(), diamonds - Config("namecost").Int());

  EXPECT_TRUE(RunStep(*servers, "sent", "CHANGENAMEAGAIN", R"({"name": "Wick"})"));
  EXPECT_FALSE(RunStep(*servers, "sent", "16", R"({"name": "Wax"})"));
}

TEST_F(StandInTest, ABoundAccountSurvivesARestartAndNoSecretIsStored) {
  const JsonData guest = Login("", "");
  Enter(guest, guest["cookie"]);
  const JsonData bound =
      Ask(*login, LOGIN_MSG_ID_REGISTER,
          {{"old_acc", guest["account"]}, {"old_pwd", guest["password"]}, {"acc", "a@b.c"}, {"pwd", "open sesame"}});
  for (const JsonData& secret : JsonData::Array({"open sesame", bound["pwd"], guest["cookie"]})) {
    // value() throws if there is no save file, so a missing file cannot pass for one without
    // secrets.
    EXPECT_EQ(Files::Read(saveFile).value().find(secret.String()), std::string::npos);
  }

  // The clients go before Start replaces the servers that they are connected to.
  game.reset();
  launch.reset();
  login.reset();
  Start();
  EXPECT_EQ(Login(guest["account"], guest["password"])["code"].Int(), 1);
  // The new account does not take the guest's password, only the typed one or the one that the
  // binding returned.
  EXPECT_EQ(Login("a@b.c", guest["password"])["code"].Int(), 2);
  EXPECT_EQ(Login("a@b.c", bound["pwd"])["rolelist"].Count(), 1);
  const JsonData typed = Login("a@b.c", "open sesame");
  EXPECT_NE(typed["password"].String(), "open sesame");
  EXPECT_EQ(Enter(typed, typed["cookie"])["code"].Int(), 0);
}

TEST_F(StandInTest, AnUpdateOffersBundlesThatMatchItsManifestUnlessTheyAreDamaged) {
  // Fetches the manifest anew on each call, so it gives the hash that is on offer at that moment.
  const auto tablesHash = [this] {
    return Bundle::FromBytes(Download("ab"), "ab")->Load<BundleManifest>(BundleManifest::kAssetPath)->Hash("table");
  };
  const std::string shipped = tablesHash();
  RunStep(*servers, "fault", "update");
  EXPECT_NE(tablesHash(), shipped);
  EXPECT_EQ(Bundle::HashOf(Download("table")), tablesHash());
  EXPECT_TRUE(Bundle::FromBytes(Download("table"), "table")->Contains("Assets/Table/Hero.bytes"));
  RunStep(*servers, "fault", "bad-download");
  // The second attempt shows that a retry gets a damaged bundle too.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_NE(Bundle::HashOf(Download("table")), tablesHash());
  // %2e%2e stands for "..", so this asks for a file outside the folder and must yield nothing.
  EXPECT_EQ(Download("%2e%2e/CMakeCache.txt"), "");
}

}  // namespace
}  // namespace standin
