// The messages of a purchase. Global::DoPay asks for an order; the channel connector has it paid; a store's receipt
// goes to the launch server until that confirms it; and the game server announces the credit.
#pragma once

#include "net/json_data.h"

// The order, for the channel connector.
struct PayInfo {
  static void Execute(const JsonData& msg);
};

// The goods on offer.
struct PayList {
  static void Execute(const JsonData& msg);
};

// The outcome. What was bought arrives with the player's values.
struct PayBack {
  static void Execute(const JsonData& msg);
};

// The launch server has the receipt.
struct Receipt {
  static void Execute(const JsonData& msg);
};
