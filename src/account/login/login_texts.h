// The ids of the tips about accounts, shared by the replies' handlers and the forms that check what was typed.
#pragma once

namespace LoginText {

inline constexpr int kNoSuchAccount = 1007;
inline constexpr int kWrongPassword = 1008;
inline constexpr int kLoginFailed = 1009;
inline constexpr int kAccountBanned = 1010;
inline constexpr int kAccountExists = 1011;
inline constexpr int kMailSent = 1012;
inline constexpr int kBadAccount = 1013;
inline constexpr int kBadPassword = 1014;
inline constexpr int kTooOften = 1016;
inline constexpr int kUnknownError = 1017;
inline constexpr int kPasswordsDiffer = 1064;
inline constexpr int kEnterMailAddress = 1065;

}  // namespace LoginText
