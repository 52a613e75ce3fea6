/*
 * Answers the login requests against the accounts in the store, and finds the account behind a
 * cookie. Passwords, tokens and cookies are kept alike, as lists of salted hashes that Keep
 * extends and Holds searches, so the store gets no plain secret. A JsonData refers to shared data
 * here, so changing an account's lists changes the stored account. A failed check throws out of
 * the request through Require.
 */
#include "standin/login_server.h"

#include <algorithm>

#include "net/msg_id.h"
#include "platform/os/files.h"
#include "platform/os/strings.h"
#include "standin/rules.h"

namespace standin {
namespace {

// The login server has codes of its own, which the client maps to texts.
constexpr int kNoSuchAccount = 1;
constexpr int kWrongPassword = 2;
constexpr int kAccountExists = 3;
constexpr int kBadAddress = 4;
constexpr int kBadPassword = 5;

constexpr size_t kSecretBytes = 16;
// Counted in bytes, so three UTF-8 characters of two bytes each just reach the minimum.
constexpr size_t kMinPasswordBytes = 6;
constexpr size_t kMaxFieldBytes = 64;
// Older tokens and cookies lapse, so that a saved account does not grow with every start.
constexpr int kMaxSecrets = 8;
constexpr const char* kNotice =
    "Welcome to Lanternkeep!\n\nThe lanterns are lit and the gates are open. Gather your heroes, climb the tower and "
    "keep the night at bay.";

std::string NewSecret() { return ToHex(Digest::RandomBytes(kSecretBytes)); }

std::string Hash(const std::string& salt, const std::string& secret) { return ToHex(Digest::Sha256(salt + secret)); }

// Each entry has its own salt, so the secret is hashed anew for every entry until one matches. An
// empty list holds nothing.
bool Holds(const JsonData& hashes, const std::string& secret) {
  return std::ranges::any_of(
      hashes, [&secret](const JsonData& entry) { return entry["hash"] == Hash(entry["salt"].String(), secret); });
}

// Works on the caller's list although the parameter is a copy, since both refer to the same array.
// New entries go to the end, so when a ninth arrives, the one at index 0 is the oldest and drops
// out.
std::string Keep(JsonData hashes, const std::string& secret) {
  const std::string salt = NewSecret();
  hashes.Add({{"salt", salt}, {"hash", Hash(salt, secret)}});
  if (hashes.Count() > kMaxSecrets) hashes.RemoveAt(0);
  return secret;
}

// The credential may be a token from an earlier reply or the password itself, so one check serves
// both a saved login and a typed one.
JsonData Authenticate(const Store& store, const JsonData& name, const JsonData& credential) {
  const JsonData account = Pick(store.accounts(), "name", name, kNoSuchAccount);
  Require(Holds(account["tokens"], credential.String()) || Holds(account["password"], credential.String()),
          kWrongPassword);
  return account;
}

void RequireAddress(const std::string& address) {
  const size_t at = address.find('@');
  // Something must stand on both sides of the first "@": "a@b" passes with 2 < 3, while "a@" fails
  // with 2 < 2.
  Require(at != std::string::npos && at > 0 && at + 1 < address.size() && address.size() <= kMaxFieldBytes,
          kBadAddress);
}

JsonData RoleList(const JsonData& account) {
  JsonData roles = JsonData::Array();
  // The keys are server ids written as text, and std::stoi throws on one that does not start with
  // a number.
  for (const auto& [serverId, player] : account["players"].Members()) {
    const JsonData base = player["base"];
    roles.Add({{"sid", std::stoi(serverId)},
               {"name", base["name"]},
               {"level", base["level"]},
               {"hid", base["headid"]},
               {"time", player["lastPlayed"]}});
  }
  return roles;
}

JsonData Login(Store& store, const JsonData& serverList, const JsonData& request) {
  const JsonData account =
      request["account"] == "" ? store.AddGuest() : Authenticate(store, request["account"], request["token"]);
  const std::string offered = request["token"].String();
  // The first element of each server's entry is its id. An unknown "sid" falls back to the first
  // server, so the list must not be empty.
  const bool knownServer =
      std::ranges::any_of(serverList, [&request](const JsonData& server) { return server[0] == request["sid"]; });
  // A token that was offered and is still held goes back unchanged. After a login by password, or
  // for a new guest, a fresh one is made, so that the client does not have to save the password.
  return {{"account", account["name"]},
          {"password", Holds(account["tokens"], offered) ? offered : Keep(account["tokens"], NewSecret())},
          {"prefix_account", "local_" + account["name"].String()},
          {"cookie", Keep(account["cookies"], NewSecret())},
          {"serverlist", serverList},
          {"rolelist", RoleList(account)},
          {"sid", knownServer ? request["sid"] : serverList[0][0]},
          {"notice", kNotice}};
}

// Gives the account the request's "acc" and "pwd". Its earlier tokens stop working.
JsonData ChangeAccount(Store& store, const JsonData& currentName, const JsonData& request) {
  JsonData account = Authenticate(store, currentName, request["old_pwd"]);
  const std::string password = request["pwd"].String();
  if (request["acc"] != currentName) {
    RequireAddress(request["acc"].String());
    Require(!FindBy(store.accounts(), "name", request["acc"]), kAccountExists);
  }
  // The last check comes before the first change, so a refusal leaves the account as it was.
  Require(password.size() >= kMinPasswordBytes && password.size() <= kMaxFieldBytes, kBadPassword);

  account.Merge({{"name", request["acc"]}, {"password", JsonData::Array()}, {"tokens", JsonData::Array()}});
  // Looked up after the merge, so the hash lands in the new, empty list and the old password is
  // gone.
  Keep(account["password"], password);
  return {{"acc", account["name"]}, {"pwd", Keep(account["tokens"], NewSecret())}};
}

}  // namespace

JsonData AnswerLoginRequest(Store& store, const JsonData& serverList, const JsonData& request) {
  switch (request["_id"].Int()) {
    case LOGIN_MSG_ID_LOGIN: return Login(store, serverList, request);
    // ChangeAccount checks the address just when the name changes, so registering checks it here
    // in any case.
    case LOGIN_MSG_ID_REGISTER: RequireAddress(request["acc"].String()); [[fallthrough]];
    case LOGIN_MSG_ID_MODIFY_ACC: return ChangeAccount(store, request["old_acc"], request);
    case LOGIN_MSG_ID_MODIFY_PWD: return ChangeAccount(store, request["acc"], request);
    case LOGIN_MSG_ID_FIND_PWD:
      RequireAddress(request["acc"].String());
      Pick(store.accounts(), "name", request["acc"], kNoSuchAccount);
      return {};
    default: throw std::invalid_argument("unknown request");
  }
}

std::optional<JsonData> AccountWithCookie(const Store& store, const std::string& cookie) {
  for (const JsonData& account : store.accounts()) {
    if (Holds(account["cookies"], cookie)) return account;
  }
  return std::nullopt;
}

}  // namespace standin
