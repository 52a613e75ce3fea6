/*
 * Keeps the player's mailbox in step with the server and tells the mail form what to redraw. A
 * full list replaces the mailbox, a single mail is swapped in or added, and a deletion removes one
 * entry. When mails come or go, the form is told to gather its lists again; when a known mail
 * changes, it gets just that mail and keeps its order. GatherMails gives the form a filtered and
 * sorted copy, so the order of the mailbox itself does not matter.
 */
#include "social/mail/mailbox.h"

#include <tuple>

#include "core/sound_manager.h"
#include "core/state/player_data.h"
#include "core/state/record_readers.h"
#include "core/state/refresh_codes.h"
#include "net/handlers.h"
#include "ui/floating_tips.h"
#include "ui/ui_manager.h"

namespace {

void RedrawMailForm() { UIManager::RefreshUIForms(UIFormConst::MailPanel, {RefreshMail::MailUI}); }

// The whole mailbox.
struct MailList {
  static void Execute(const JsonData& msg) {
    RecordList<MailInfo> mails;
    for (const JsonData& entry : msg["mailList"]) mails.push_back(Utility::JsonMailInfoInfo(entry));
    // Replaced as a whole: mails missing from the message are gone, and an empty mailList empties
    // the mailbox.
    Player().m_MailList = std::move(mails);
    RedrawMailForm();
  }
};

// A new or changed mail.
struct MailOneInfo {
  static void Execute(const JsonData& msg) {
    const std::shared_ptr<MailInfo> mail = Utility::JsonMailInfoInfo(msg["mailInfo"]);
    RecordList<MailInfo>& mails = Player().m_MailList;
    if (const auto known = std::ranges::find(mails, mail->mailId, &MailInfo::mailId); known != mails.end()) {
      *known = mail;
      // The record travels with the code, because the form has to swap it into lists of its own.
      // Returning here avoids the full redraw, which would sort again and move the selection.
      return UIManager::RefreshUIForms(UIFormConst::MailPanel, {RefreshMail::OneMailUI, mail});
    }
    mails.push_back(mail);
    RedrawMailForm();
    // The mail form refreshes this point too when it redraws, but the point must not depend on
    // that form.
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::MailRedPoint});
  }
};

// The new state comes as a push.
struct MailRead {
  static void Execute(const JsonData&) {}
};

// The attachments of one mail.
struct MailReceive {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    // Item ids and numbers match by position, with one tip for each pair. The sound plays once for
    // all of them, and an empty reply gives neither tip nor sound.
    const JsonData ids = msg["itemId"];
    for (int i = 0; i < ids.Count(); ++i) GetTips::ShowGetTips(ids[i].Int(), msg["itemNum"][i].Int());
    if (ids.Count() > 0 && SoundManager::Active) SoundManager::Active->PlaySoundEffect("reward");
  }
};

using MailAllRec = MailReceive;

// Names the mail that has gone.
struct MailDel {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    RecordList<MailInfo>& mails = Player().m_MailList;
    const auto mail = std::ranges::find(mails, msg["mailId"].Long(), &MailInfo::mailId);
    // If the mail is already gone, nothing is redrawn, and the form keeps its selection.
    if (mail == mails.end()) return;
    mails.erase(mail);
    RedrawMailForm();
  }
};

// What is left comes as a push.
struct MailAllDel {
  static void Execute(const JsonData&) {}
};

}  // namespace

RecordList<MailInfo> GatherMails(const RecordList<MailInfo>& all, MailType type) {
  RecordList<MailInfo> mails;
  std::ranges::copy_if(all, std::back_inserter(mails), [type](const auto& mail) { return mail->mailType == type; });
  std::ranges::stable_sort(mails, [type](const auto& a, const auto& b) {
    if (type == kPlayerMail) return a->mailId < b->mailId;
    // Lower states come first. Within a state `time` is compared the other way round, so the
    // newest leads, and the id settles ties. For example, state 1 at time 50, state 1 at time 80
    // and state 0 at time 10 end up as 10, 80, 50. The numeric order of the state constants
    // therefore decides which group is on top.
    return std::tie(a->state, b->time, a->mailId) < std::tie(b->state, a->time, b->mailId);
  });
  return mails;
}

void AddMailHandlers() {
  AddHandler(GAME_MSG_ID_MAILLIST, MailList::Execute);
  AddHandler(GAME_MSG_ID_MAILONE, MailOneInfo::Execute);
  AddHandler(GAME_MSG_ID_MAILREAD, MailRead::Execute);
  AddHandler(GAME_MSG_ID_MAILRECEIVE, MailReceive::Execute);
  AddHandler(GAME_MSG_ID_MAILDEL, MailDel::Execute);
  // Claiming a whole tab is answered in the same form as claiming one mail, so both share a
  // handler.
  AddHandler(GAME_MSG_ID_MAILALLREC, MailAllRec::Execute);
  AddHandler(GAME_MSG_ID_MAILALLDEL, MailAllDel::Execute);
}
