// What start-up needs of the account feature, which the foundation may not include.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/net_base_manager.h"

class Sprite;

// The base of the login connection's manager.
class LoginConnection : public NetBaseManager {
 public:
  // Nothing connects until there is a request.
  void connectLogin(const std::string& host, int port) { init(host, port); }
  // Sends LOGIN.
  virtual void login() = 0;

 protected:
  using NetBaseManager::NetBaseManager;
};

// A second base of the component at the root of the login form.
class LoginForm {
 public:
  virtual void SetLogo(std::shared_ptr<Sprite> logo) = 0;
  // Starts the channel login. Not called on a change of server or language, where the form is only a backdrop.
  virtual void LoginGame() = 0;

 protected:
  ~LoginForm() = default;
};

// Handed to GameManager::Install before the first scene opens.
struct AccountServices {
  // Installs the channel connector; called once.
  std::function<void()> createChannel;
  // Called for every new game root.
  std::function<std::unique_ptr<LoginConnection>()> newLoginConnection;
};
