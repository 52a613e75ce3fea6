// The messages by which teams are listed, founded, joined, ordered and left. None of them changes the player's own
// team: the server pushes that before it replies.
#pragma once

// The refresh codes of the forms.
enum class RefreshOpenTeams { Listed = 1, Applied, ApplicationRefused };
enum class RefreshOwnTeam { Redraw = 1 };
enum class RefreshTeamOrder { Listed = 1, Saved };
enum class RefreshFriendInvite { Listed = 1, Invited, InvitationRefused };
enum class RefreshInvitations { Close = 1, OneRemoved, AllRemoved, Listed };
// It may be followed by the id of an applicant who has been accepted.
enum class RefreshApplications { Redraw = 1 };

// The "type" with which the order form asks for the own team's formations.
inline constexpr int kOwnTeamDetail = 2;
// The first argument of the form that shows a team's formations.
inline constexpr int kShowTeamContent = 1;

void AddTeamMembershipHandlers();
