/*
 * Drives one connection as a small state machine over m_waiting, m_connecting and two time stamps.
 * A request goes straight out when connected; otherwise it is parked in m_waitmsg while tick
 * starts attempts and watches the time limits. Client events come back through the three
 * delegates, which restart the clock, release the parked request or end the wait. The events are
 * hooked up in init, so it has to run before the rest.
 */
#include "net/net_base_manager.h"

#include <limits>
#include <utility>

#include "core/game_manager.h"
#include "net/net_tcp_client.h"
#include "net/net_wait.h"
#include "platform/os/clock.h"
#include "ui/sys_dialog.h"

namespace {

constexpr int kCannotConnect = 1001;

// Throws JsonError when the member is missing, and keeps only the low 16 bits of the number.
uint16_t IdOf(const JsonData& msg) { return msg[NetJsonHandler::msgid_key].As<uint16_t>(); }

}  // namespace

NetBaseManager::NetBaseManager(std::unique_ptr<NetTCPClient> client) : m_client(std::move(client)) {}

NetBaseManager::~NetBaseManager() = default;

// A second call would hook each event twice. The two registration methods are virtual and run here
// because a call from the base constructor would not reach the derived class.
void NetBaseManager::init(const std::string& host, int port) {
  m_client->connectEvent.push_back([this] { _connecDelegate(); });
  m_client->disconnectEvent.push_back([this](const std::string&) { _disconnectDelegate(); });
  m_client->msgEvent.push_back([this](const JsonData& msg) { _msgDelegate(msg); });
  m_client->init(host, port);
  RegisterAllDelegate();
  RegisterAllWaitid();
}

void NetBaseManager::tick() {
  m_client->tick();
  if (m_waiting != Waiting::Yes) return;

  const double now = Clock::NowMs();
  if (connected()) {
    if (now - m_waittime <= m_waittimeout) return;
    // The restarted clock gives the reconnect its full time: a request sent at 0 is dropped after
    // 15000 ms, and attempts then go on until about 45000 with the default limit. m_waiting stays
    // Yes, so later ticks reconnect, but the request has already left m_waitmsg and is not sent
    // again.
    m_waittime = now;
    m_client->do_disconnect("waiting timeout", true);
  } else if (m_connecttimeout && now - m_waittime > *m_connecttimeout) {
    // Set before doWhenTimeout, which may start a new wait that must not be overwritten. In this
    // state tick makes no attempts and send still drops requests.
    m_waiting = Waiting::GivenUp;
    m_client->do_disconnect("connecting timeout", true);
    doWhenTimeout();
  } else if (!m_connecting && (!m_connecttime || now - *m_connecttime > connectInterval)) {
    // Set before the call, so that an event fired during connect can clear it. The interval runs
    // from start to start: an attempt that fails after 300 ms is followed by another about 1700 ms
    // later.
    m_connecting = true;
    m_connecttime = now;
    m_client->connect();
  }
}

void NetBaseManager::send(JsonData request) {
  if (m_waiting != Waiting::No) return;
  if (connected()) {
    m_waitmsg = std::move(request);
    sendwaitmsg();
  } else {
    // The caller may go on using its tree while the request waits.
    m_waitmsg = request.Clone();
    connect();
  }
}

void NetBaseManager::connect() {
  // Without a last attempt on record, the next tick need not sit out the interval.
  m_connecttime.reset();
  setwaiting(true);
}

void NetBaseManager::disconnect() {
  // No event will come to clear the flag. m_waiting is left alone, so a manager that is still
  // waiting connects again from tick.
  m_connecting = false;
  m_client->disconnect();
}

bool NetBaseManager::connected() const { return m_client->connected(); }

int NetBaseManager::port() const { return m_client->port(); }

void NetBaseManager::doWhenTimeout() { AskToRetry(kCannotConnect); }

bool NetBaseManager::sendwaitmsg() {
  // The queue is emptied before sending, so a later connection cannot send the same request twice.
  // With nothing queued, or an id that was not registered, the wait ends here.
  const std::optional<JsonData> request = std::exchange(m_waitmsg, std::nullopt);
  if (request) m_client->sendmsg(*request);
  const bool waiting = request && m_ids.contains(IdOf(*request));
  setwaiting(waiting);
  return waiting;
}

void NetBaseManager::setwaiting(bool waiting) {
  m_waiting = waiting ? Waiting::Yes : Waiting::No;
  if (waiting) m_waittime = Clock::NowMs();
  NetWait::ShowNetWait(waiting, std::numeric_limits<float>::max());
}

void NetBaseManager::AskToRetry(int textId) {
  SysDialog::ShowMsgBox2(textId, {this, &NetBaseManager::connect}, {this, _back});
}

void NetBaseManager::_back() {
  NetWait::ShowNetWait(false);
  GameManager::GotoUpdate(false);
}

void NetBaseManager::_connecDelegate() {
  m_connecting = false;
  // The answer's time limit counts from the connection. Otherwise one that took 20 s to come up
  // would already be past the 15 s limit and be dropped on the next tick.
  m_waittime = Clock::NowMs();
  doWhenConnected();
}

void NetBaseManager::_disconnectDelegate() {
  m_connecting = false;
  doWhenDisconnect();
}

void NetBaseManager::_msgDelegate(const JsonData& msg) {
  // While a request is still queued, other messages must not lower the wait screen. Once it is
  // sent, whichever message arrives first ends the wait, without a comparison of ids.
  if (!m_waitmsg) setwaiting(false);
  doWhenMsg(IdOf(msg));
}
