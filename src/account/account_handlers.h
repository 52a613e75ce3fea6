// What start-up wires in from the account feature.
#pragma once

#include "core/account_services.h"

void AddAccountHandlers();
// The build's channel connector and the login connection, for GameManager::Install.
AccountServices MakeAccountServices();
