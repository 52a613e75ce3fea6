#include "net/net_short_manager.h"

#include "net/net_tcp_client.h"
#include "platform/os/clock.h"
#include "ui/sys_dialog.h"

namespace {

constexpr int kLaunchServerUnreachable = 1099;

}  // namespace

NetShortManager::NetShortManager(std::unique_ptr<NetTCPClient> client) : m_client(std::move(client)) {}

NetShortManager::~NetShortManager() = default;

void NetShortManager::init(const std::string& host, int port) {
  m_client->disconnectEvent.push_back([this](const std::string&) { _disconnectDelegate(); });
  m_client->init(host, port);
  RegisterAllDelegate();
  start();
}

void NetShortManager::start() {
  m_startTime = Clock::NowMs();
  m_bfinish = false;
  m_sendTime.reset();
  m_sending = false;
}

void NetShortManager::tick() {
  if (!m_bfinish) {
    if (!m_startTime) return;
    const double now = Clock::NowMs();
    if (now - *m_startTime > maxTimeout) return TimeOut();
    if (!m_sending && (!m_sendTime || now - *m_sendTime > sendInterval)) {
      m_sending = true;
      m_sendTime = now;
      do_start();
    }
  }
  m_client->tick();
}

void NetShortManager::disconnect() { m_client->disconnect(); }

int NetShortManager::port() const { return m_client->port(); }

void NetShortManager::_disconnectDelegate() {
  if (!m_bfinish) m_sending = false;
}

void NetShortManager::TimeOut() {
  m_startTime.reset();
  m_client->do_disconnect("connect server timeout", true);
  SysDialog::ShowMsgBox1(kLaunchServerUnreachable, {this, &NetShortManager::start});
}
