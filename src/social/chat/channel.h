// The chat channels, and the blocks that the player has set on them for this device.
#pragma once

#include <string>

#include "core/player_prefs_keys.h"
#include "platform/os/stores.h"

// The values of ChatOne::m_type, and the order of the chat form's tabs.
enum ChatChannel { kWorldChannel, kGuildChannel, kRecruitChannel };

inline constexpr ChatChannel kChatChannels[] = {kWorldChannel, kGuildChannel, kRecruitChannel};

// It holds "1" while the channel is blocked, "0" once the block has been lifted, and nothing before.
inline std::string BlockKey(ChatChannel channel) {
  using namespace PlayerPrefsKeys;
  return channel == kWorldChannel ? shieldWorldChat : channel == kGuildChannel ? shieldGuildChat : shieldRecruitChat;
}

inline bool IsBlocked(ChatChannel channel) { return SettingsStore::GetString(BlockKey(channel)) == "1"; }
inline bool WasUnblocked(ChatChannel channel) { return SettingsStore::GetString(BlockKey(channel)) == "0"; }
inline void SetBlocked(ChatChannel channel, bool blocked) {
  SettingsStore::SetString(BlockKey(channel), blocked ? "1" : "0");
}
