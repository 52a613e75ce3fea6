// The client's copy of the mailbox, PlayerData::m_MailList. Only the server changes it, a mail's state included.
#pragma once

#include "core/state/social_records.h"

// The values of MailInfo::state.
enum MailState { kMailUnread, kMailUnclaimed, kMailFinished };
// The values of MailInfo::mailType that have a tab.
enum MailType { kSystemMail, kPlayerMail };

// The mail form's refresh codes. OneMailUI is followed by the changed mail.
enum class RefreshMail { MailUI, OneMailUI };

// The mails of one tab: system mail by state and then newest first, players' mail by id.
RecordList<MailInfo> GatherMails(const RecordList<MailInfo>& all, MailType type);

void AddMailHandlers();
