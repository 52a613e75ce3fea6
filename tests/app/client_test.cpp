// The wiring of the features to the foundation.
#include "app/client.h"

#include <gtest/gtest.h>

#include "net/game_messages.h"
#include "net/handlers.h"

TEST(Features, HandleEveryGameMessage) {
  AddFeatures();
  for (const GameMessage& message : kGameMessages) {
    // The connection itself takes the change of its scrambler arrays.
    if (message.id == GAME_MSG_ID_FIRST_CHANGE) continue;
    EXPECT_TRUE(GameHandlers().contains(static_cast<uint16_t>(message.id))) << message.name;
  }
}
