/*
 * Sends requests to the launch server and turns its first reply into launch data. do_start sends
 * VERSION, and Version::Execute fills GameData from the answer and hands over to
 * GameManager::FinishLaunch. Replies to later requests go to the handlers from LaunchHandlers.
 */
#include "core/launch_manager.h"

#include "core/channel_connector.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/utility.h"
#include "net/net_clients.h"
#include "platform/os/host.h"

namespace {

// Either the application must be updated, or the reply says where the other servers are.
struct Version {
  static void Execute(const JsonData& msg) {
    GameData& data = GameManager::GameData();
    // Any code but 0 means an update: only the flag and the address of the application are set.
    if (msg["code"].Int() != 0) {
      data.m_bupdate = true;
      data.m_updateurl = msg["appurl"].String();
    } else {
      data.m_game_earr = NetSpecial::ReadKey(msg["sa1"]);
      data.m_game_darr = NetSpecial::ReadKey(msg["sa2"]);
      data.m_loginip = msg["ip"].String();
      data.m_loginport = msg["port"].Int();
      data.m_downloadurl = msg["url"].String();
      data.m_downloadversion = msg["ver"].Int();
      data.m_server_type = msg["stype"].Int();
      data.m_reviewurl = msg["review"].String();
      data.m_reviewlv = msg["reviewlv"].Int();
      // Without "conf" an empty object is stored, so OpenGM and OpenPay read their defaults.
      data.m_conf = msg.Get("conf", JsonData::Object());
    }
    // Must stay last, since it reads the login address set above.
    GameManager::FinishLaunch();
  }
};

}  // namespace

LaunchManager::LaunchManager() : NetShortManager(std::make_unique<NetLaunchClient>()) {}

void LaunchManager::sendmsg(LAUNCH_MSG_ID id, JsonData request) {
  // The message id travels inside the request itself.
  m_client->sendmsg(request.Set(NetJsonHandler::msgid_key, id));
}

void LaunchManager::do_start() {
  sendmsg(LAUNCH_MSG_ID_VERSION,
          {{"ver", Utility::version()}, {"cid", Channel().m_channel}, {"os", Host::OperatingSystem()}});
}

void LaunchManager::RegisterAllDelegate() {
  m_client->registerDelegate(LAUNCH_MSG_ID_VERSION, Version::Execute);
  m_client->registerDelegates(LaunchHandlers());
}
