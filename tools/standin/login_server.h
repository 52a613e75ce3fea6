// The login server's requests, and the cookies that the game servers check.
#pragma once

#include <optional>
#include <string>

#include "net/json_data.h"
#include "standin/store.h"

namespace standin {

// The members of the reply. `serverList` is what LOGIN announces. A refusal throws Refusal, an unknown request an
// error.
JsonData AnswerLoginRequest(Store& store, const JsonData& serverList, const JsonData& request);

std::optional<JsonData> AccountWithCookie(const Store& store, const std::string& cookie);

}  // namespace standin
