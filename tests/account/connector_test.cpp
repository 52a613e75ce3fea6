// Both channel connectors against a host that records their calls, and the messages that drive them.
#include <gmock/gmock.h>

#include "account/account_handlers.h"
#include "account/channel/ferun.h"
#include "account/channel/oblin.h"
#include "account/channel/purchase_handlers.h"
#include "account/login/login_handlers.h"
#include "core/data_folder.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/launch_manager.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "net/json_ext.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Writes every creation and call as a line, marking those made on the UI thread.
class RecordingHost final : public HostApplication {
 public:
  std::shared_ptr<HostObject> Create(const std::string& className, const std::vector<HostValue>&) override {
    m_calls.push_back("new " + className);
    return std::make_shared<Recorder>(*this);
  }
  std::shared_ptr<HostObject> CurrentActivity() override { return std::make_shared<Recorder>(*this); }
  // Runs the work at once on the calling thread and keeps the mark just as long. A nested call
  // would clear the mark before the outer work ends.
  void RunOnUiThread(std::function<void()> work) override {
    m_thread = "ui: ";
    work();
    m_thread.clear();
  }
  Calls Take() { return std::exchange(m_calls, {}); }

  // Each recorded call returns this number, whatever the method. With 0 the connectors tested here
  // keep their own channel, such as 8002.
  int reportedChannel = 0;

 private:
  struct Recorder final : HostObject {
    explicit Recorder(RecordingHost& owner) : host(owner) {}
    HostValue Call(const std::string& method, const std::vector<HostValue>& arguments) override {
      std::string line = host.m_thread + method;
      for (const HostValue& argument : arguments) line += " " + Describe(argument);
      host.m_calls.push_back(line);
      return host.reportedChannel;
    }
    RecordingHost& host;
  };

  // Strings get quotes so that '42' and 42 can be told apart. A value that is neither text, number
  // nor object makes std::get throw.
  static std::string Describe(const HostValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::shared_ptr<HostObject>>(value) ? "object" : "null";
  }

  Calls m_calls;
  std::string m_thread;
};

// The store, host, link opener, game manager and language are static and outlive a test, so SetUp
// and TearDown set them anew. A test also has to Start a connector, because TearDown uses the "SDK
// Connector" node without checking that it was found.
class ConnectorTest : public testing::Test {
 protected:
  void SetUp() override {
    ProtectedStore::UseFileOnly();
    ProtectedStore::Forget();
    HostBridge::Install(host);
    Host::SetUrlOpener([this](const std::string& link) { links.push_back(link); });
    GameManager::Install({[] {}, MakeAccountServices().newLoginConnection});
    GameManager::Create();
    GameManager::GameData().loadconfig();
    GameManager::GameData().init();
  }

  void TearDown() override {
    // The opener from SetUp captures this fixture and must not stay installed once the fixture is
    // gone.
    Host::SetUrlOpener([](const std::string&) {});
    Global::CurrLanguage = Global::Language::English;
    for (const char* name : {"_GameManager", "SDK Connector"}) Scenes::Find(name)->Destroy();
    Engine::Step();
  }

  template <class Connector>
  SDK& Start() {
    // The start-up calls are moved aside, so that a later Take shows just what the test itself
    // caused.
    SDK::Adopt(std::make_unique<Connector>());
    startCalls = host->Take();
    return SDK::current();
  }

  static void Order(ZF_Type kind, const std::string& payinfo) {
    PayInfo::Execute({{"code", 0}, {"goodsid", "gems"}, {"payinfo", payinfo}, {"paytype", kind}, {"sum", 4.99}});
  }

  // Plays a successful login on server 1, which the list names twice and where the account already
  // has a role; tests below rely on both.
  static void AnswerLogin(const std::string& account, const std::string& token) {
    JsonData reply = JsonExt::Parse(R"({"code": 0, "prefix_account": "", "cookie": "c", "sid": 1, "notice": "",
      "serverlist": [[1, "First", "a", 10, 1], [1, "Again", "b", 20, 2]],
      "rolelist": [{"sid": 1, "name": "Ann", "level": 3, "hid": 5, "time": 7}]})");
    Login::Execute(reply.Merge({{"account", account}, {"password", token}}));
  }

  // What the next run would read.
  static std::pair<std::string, std::string> Stored() {
    // Drops what the store holds in memory, so that the reads show what was written.
    ProtectedStore::Forget();
    return {ProtectedStore::Get("acc"), ProtectedStore::Get("pwd")};
  }

  TemporaryDataFolder folder;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  Calls startCalls;
  std::vector<std::string> links;
};

TEST_F(ConnectorTest, OblinStartsItsLibraryOnce) {
  const SDK& sdk = Start<Oblin>();
  EXPECT_THAT(startCalls,
              ElementsAre("new com.mysdk", "init object 'SDK Connector' 'PaySuccessCallBack' 'PayFailedCallBack'"));
  EXPECT_EQ(std::tuple(sdk.m_channel, sdk.m_selectlanguage, sdk.m_currency), std::tuple(8002, true, "$"));

  // A second Init that reached the library would leave a call and could return 8004; the expected
  // 0 and the empty record show that it does not.
  host->reportedChannel = 8004;
  EXPECT_EQ(Scenes::Find("SDK Connector")->Get<OblinConnector>()->Init(), 0);
  EXPECT_THAT(host->Take(), IsEmpty());
}

TEST_F(ConnectorTest, TheLibraryMayReportItsOwnChannel) {
  // Has to be set before Start, because the channel comes from what the library's init call
  // returns.
  host->reportedChannel = 8004;
  EXPECT_EQ(Start<Oblin>().m_channel, 8004);
}

// For pay 2 both limits are inclusive: a player with level 10 and 100 of VIP experience just meets
// 10 and 100 and gets the web kind before the store, while 11 or 101 leaves the store alone. With
// pay 3, 4 or 5 the store is not offered.
TEST_F(ConnectorTest, OblinOffersTheKindsThatTheSwitchesAllow) {
  using enum ZF_Type;
  const std::pair<const char*, std::vector<ZF_Type>> cases[] = {
      {R"({})", {ZF_Google}},
      {R"({"pay": 2, "paylevel": 10, "payvip": 100})", {ZF_Lomuweb, ZF_Google}},
      {R"({"pay": 2, "paylevel": 11, "payvip": 100})", {ZF_Google}},
      {R"({"pay": 2, "paylevel": 10, "payvip": 101})", {ZF_Google}},
      {R"({"pay": 3, "payvip": 0})", {ZF_Lomuweb}},
      {R"({"pay": 4})", {ZF_Fexaweb}},
      {R"({"pay": 5})", {ZF_Lomuweb}},
  };
  SDK& sdk = Start<Oblin>();
  Player().m_level = 10;
  Player().m_vipExp = 100;
  for (const auto& [switches, kinds] : cases) {
    GameManager::GameData().m_conf = JsonExt::Parse(switches);
    // One connector serves all the cases, so each launch has to replace the kinds of the one
    // before instead of adding to them.
    sdk.FinishLaunch();
    EXPECT_EQ(sdk.GetZFType(), kinds) << switches;
  }
}

TEST_F(ConnectorTest, OblinForwardsOnlyMilestones) {
  SDK& sdk = Start<Oblin>();
  for (int event = 0; event <= 8; ++event) sdk.LogEvent(static_cast<LogEventType>(event), "unused");
  EXPECT_THAT(host->Take(), ElementsAre("logEvent 4", "logEvent 5", "logEvent 6", "logEvent 7", "logEvent 8"));
}

// The store order goes to the library on the UI thread with the goods id and payinfo; the web
// kinds open payinfo as a link instead. A file address opens nothing, and neither does a reply
// with code 1.
TEST_F(ConnectorTest, OblinPaysInTheStoreOrOnAWebPage) {
  Start<Oblin>();
  Order(ZF_Type::ZF_Google, "order-1");
  Order(ZF_Type::ZF_Lomuweb, "https://pay.example/1");
  Order(ZF_Type::ZF_Fexaweb, "https://pay.example/2");
  Order(ZF_Type::ZF_Lomuweb, "file:///etc/passwd");
  PayInfo::Execute({{"code", 1}});
  EXPECT_THAT(host->Take(), ElementsAre("ui: pay 'gems' 'order-1'"));
  EXPECT_THAT(links, ElementsAre("https://pay.example/1", "https://pay.example/2"));
}

TEST_F(ConnectorTest, AReceiptIsKeptWhole) {
  Start<Oblin>();
  GameManager::Launch().init("127.0.0.1", 1);
  HostBridge::Post("SDK Connector", "PaySuccessCallBack", "no separator");
  HostBridge::Post("SDK Connector", "PayFailedCallBack", "order-0#cancelled");
  // Split at the first #: order-1 is the id and a#b the receipt. The message without a # and the
  // failed payment leave nothing to send.
  HostBridge::Post("SDK Connector", "PaySuccessCallBack", "order-1#a#b");
  HostBridge::Deliver();

  std::vector<std::string> pending;
  // A second GameData reads the same folder as a new run would, and its tick hands the stored
  // receipt to this sender.
  GameData nextRun(
      [&](const JsonData& sent) { pending.push_back(sent["payid"].String() + " " + sent["receipt"].String()); });
  nextRun.loadconfig();
  nextRun.init();
  nextRun.tick();
  EXPECT_THAT(pending, ElementsAre("order-1 a#b"));
}

TEST_F(ConnectorTest, FerunStartsInChineseWithoutAChoice) {
  SDK& sdk = Start<Ferun>();
  EXPECT_THAT(startCalls, ElementsAre("new com.mysdk", "init object"));
  EXPECT_EQ(std::tuple(sdk.m_channel, sdk.m_selectlanguage, sdk.m_currency), std::tuple(9002, false, "¥"));
  EXPECT_EQ(Global::CurrLanguage, Global::Language::ChineseSimplified);
  EXPECT_THAT(sdk.GetZFType(), ElementsAre(ZF_Type::ZF_My, ZF_Type::ZF_Rvq));
}

// A wallet object is created and initialised by the first order of its kind. Order 2 goes to the
// one that order 1 made, while order 3, of the other kind, gets its own.
TEST_F(ConnectorTest, FerunMakesEachWalletOnce) {
  Start<Ferun>();
  Order(ZF_Type::ZF_Rvq, "1");
  Order(ZF_Type::ZF_Rvq, "2");
  Order(ZF_Type::ZF_My, "3");
  const std::string init = "ui: init object 'SDK Connector' 'PayCallBack'";
  EXPECT_THAT(host->Take(), ElementsAre("new com.paysdk.weixin.WXpay", init, "ui: pay '1'", "ui: pay '2'",
                                        "new com.paysdk.alipay.Alipay", init, "ui: pay '3'"));
}

TEST_F(ConnectorTest, FerunReportsNewRolesAndCreditedPurchases) {
  SDK& sdk = Start<Ferun>();
  Player().m_gid = 42;
  sdk.LogEvent(LogEventType::Enter);
  EXPECT_THAT(host->Take(), ElementsAre("logEvent 1 '42'"));

  // The reply lists a role on server 1, so the Enter that follows is no longer that of a new role
  // and is not reported.
  AnswerLogin("guest", "token");
  Order(ZF_Type::ZF_My, "1");
  host->Take();
  for (const auto event : {LogEventType::Enter, LogEventType::Levelup, LogEventType::VIP6}) sdk.LogEvent(event);
  PayBack::Execute({{"diamond", 0}, {"vipexp", 0}, {"code", 1}});
  EXPECT_THAT(host->Take(), IsEmpty());
  // The reported 4.99 is the sum of the order placed above, as the credit itself names no price.
  PayBack::Execute({{"diamond", 300}, {"vipexp", 300}, {"code", 0}});
  EXPECT_THAT(host->Take(), ElementsAre("logEvent 3 '4.99'"));
}

TEST_F(ConnectorTest, ASwitchStoresNothingUntilItHasLoggedIn) {
  SDK& sdk = Start<Oblin>();
  AnswerLogin("guest", "token");
  EXPECT_TRUE(sdk.IsGuest());
  EXPECT_EQ(GameManager::GameData().m_serverinfo.at(1).name, "Again");

  sdk.SwitchAccount("ann@example.com", "typed");
  // After the refused login the switch stays open, and m_switch_account and m_switch_token hold
  // the guest's pair, which is also still the stored one.
  Login::Execute({{"code", 2}});
  EXPECT_TRUE(sdk.m_switch);
  EXPECT_EQ(std::pair(sdk.m_switch_account, sdk.m_switch_token), Stored());
  EXPECT_THAT(Stored(), testing::Pair("guest", "token"));

  AnswerLogin("ann@example.com", "new token");
  EXPECT_FALSE(sdk.m_switch || sdk.IsGuest());
  EXPECT_THAT(Stored(), testing::Pair("ann@example.com", "new token"));

  // A reply without a token must not wipe the stored one.
  AnswerLogin("ann@example.com", "");
  EXPECT_THAT(Stored(), testing::Pair("ann@example.com", "new token"));
}

// A single request receives three results, since its callback stays registered after the first
// answer. The mistyped token gives way to the one that logged in.
TEST_F(ConnectorTest, TheLoggedInAccountNeedsNoSecondLogin) {
  SDK& sdk = Start<Oblin>();
  AnswerLogin("guest", "token");
  std::vector<bool> results;
  sdk.Login({Forever(), [&](bool succeeded) { results.push_back(succeeded); }});
  sdk.m_token = "mistyped";
  sdk.LoginCallback();
  sdk.FinishLogin(false);
  EXPECT_THAT(results, ElementsAre(true, true, false));
  EXPECT_EQ(sdk.m_token, "token");
}

TEST_F(ConnectorTest, TheGoodsListSetsTheCardTerms) {
  Start<Oblin>();
  // Scaling the amounts by one number shows which row a term came from: the later row of type 1
  // wins with price 3, base 30 and 6 a day, while type 0 sets no card.
  const auto good = [](int type, int scale) -> JsonData {
    return {{"ID", 1},        {"Type", type},   {"Rmb", scale},   {"BaseDiamond", 10 * scale},
            {"Value1", 30},   {"VipExp", 0},    {"ChannelID", 0}, {"Value2", 2 * scale},
            {"GoodCode", ""}, {"Icon", "icon"}, {"Name", 0}};
  };
  PayList::Execute({{"paylist", JsonData::Array({good(1, 1), good(2, 2), good(1, 3), good(0, 4)})}});
  const PlayerData& player = Player();
  EXPECT_EQ(player.mPayItems.size(), 4u);

  // An empty list clears the items but leaves the card terms of the list before.
  PayList::Execute({{"paylist", JsonData::Array()}});
  EXPECT_THAT(player.mPayItems, IsEmpty());
  EXPECT_EQ(std::tuple(player.mSmallCardPrice, player.mSmallCardAwardBase, player.mSmallCardAwardEveryDay),
            std::tuple(3, 30, 6));
  EXPECT_EQ(std::tuple(player.mBigCardPrice, player.mBigCardAwardBase, player.mBigCardAwardEveryDay),
            std::tuple(2, 20, 4));
  EXPECT_EQ(player.mCardDayNum, 30);
}

}  // namespace
