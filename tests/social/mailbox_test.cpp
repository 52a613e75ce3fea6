/*
 * Checks which mails GatherMails picks for a tab and in what order, by comparing the ids of its
 * result with a written list.
 */
#include "social/mail/mailbox.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<MailInfo> Mail(int64_t id, int type, int state, int64_t time) {
  return std::make_shared<MailInfo>(MailInfo{.mailId = id, .time = time, .state = state, .mailType = type});
}

GuidList Ids(const RecordList<MailInfo>& mails) {
  GuidList ids;
  for (const auto& mail : mails) ids.push_back(mail->mailId);
  return ids;
}

TEST(Mailbox, EachTabHasItsOwnOrder) {
  constexpr int kUnknownType = 2;
  const RecordList<MailInfo> all = {
      Mail(1, kSystemMail, kMailFinished, 90), Mail(9, kPlayerMail, kMailUnread, 90),
      Mail(4, kSystemMail, kMailUnread, 10),   Mail(2, kSystemMail, kMailUnclaimed, 80),
      Mail(3, kSystemMail, kMailUnread, 10),   Mail(8, kPlayerMail, kMailFinished, 10),
      Mail(5, kSystemMail, kMailUnread, 20),   Mail(7, kUnknownType, kMailUnread, 10),
  };
  // Unread mails lead, the larger time first; 3 and 4 tie at 10 and go by id. Unclaimed 2 and
  // finished 1 follow.
  EXPECT_EQ(Ids(GatherMails(all, kSystemMail)), (GuidList{5, 3, 4, 2, 1}));
  // Finished 8 precedes unread 9, so being unread gives no lead here.
  EXPECT_EQ(Ids(GatherMails(all, kPlayerMail)), (GuidList{8, 9}));
}

}  // namespace
