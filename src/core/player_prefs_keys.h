// The keys of everything that the client keeps between runs.
#pragma once

namespace PlayerPrefsKeys {

// Device-wide integers.
inline constexpr char enableMusic[] = "enableMusic";
inline constexpr char enableSF[] = "enableSF";
inline constexpr char enableHD[] = "enableHD";
inline constexpr char enablePowerSave[] = "enablePowerSave";
inline constexpr char enableAdapt[] = "enableAdapt";
inline constexpr char lang[] = "language";
inline constexpr char lastsid[] = "lastsid";
inline constexpr char review[] = "review";  // 1 once the player has been asked for a rating

// Device-wide texts. A chat channel is blocked while its key holds "1".
inline constexpr char abMD5[] = "abMD5";
inline constexpr char shieldWorldChat[] = "shieldWorldChat";
inline constexpr char shieldGuildChat[] = "shieldGuildChat";
inline constexpr char shieldRecruitChat[] = "shieldRecruitChat";

// In the protected storage only. `password` holds the login token, never a password.
inline constexpr char account[] = "acc";
inline constexpr char password[] = "pwd";

// Per player (see Utility::PlayerKey): the last team of a fight mode, as hero guids joined by "!".
inline constexpr char climbTowerTeam[] = "climbTowerTeam";
inline constexpr char crystalArenaDefTeam[] = "crystalArenaDefTeam";
inline constexpr char challengFightDefTeam[] = "challengFightDefTeam";
inline constexpr char friendBossDefTeam[] = "friendBossDefTeam";
inline constexpr char guildboss[] = "guildbossformtion";

// Per player: the last pet of a fight mode, as a decimal text.
inline constexpr char climbTowerPetId[] = "climbTowerPetId";
inline constexpr char crystalArenaPetId[] = "crystalArenaPetId";
inline constexpr char challengePetId[] = "challengePetId";
inline constexpr char friendBossPetId[] = "friendBossPetId";
inline constexpr char guildbossPetId[] = "guildbossPetId";

// Per player: blocked player ids joined by "!", and the battle speed level (an integer).
inline constexpr char shieldFriendChat[] = "shieldFriendChat";
inline constexpr char speed[] = "speed";

}  // namespace PlayerPrefsKeys
