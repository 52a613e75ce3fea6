/*
 * Builds records from JSON objects, one function for each kind. Most take a new record from
 * NewRecord, fill it field by field and return it shared. Chat lines and task progress first pass
 * through a template that reads their common fields, after which the caller adds its own.
 * Json2Role instead overwrites a record that the caller holds, and JsonPubOneInfo also reaches
 * into the player state to set a countdown.
 */
#include "core/state/record_readers.h"

#include "core/object_pool.h"
#include "core/state/player_data.h"
#include "core/state/shop_records.h"
#include "core/state/social_records.h"
#include "resources/rows/hero_rows.h"

namespace {

// Finished tasks are listed before running ones.
int PubSortKey(int state) {
  // Swaps 1 and 2 and keeps other states, so ascending keys give not started (0), finished (1),
  // running (2).
  if (state == PubState::kRunning) return PubState::kFinished;
  return state == PubState::kFinished ? PubState::kRunning : state;
}

HeroInfo ReadHeroInfo(const JsonData& data) {
  return {.m_tabId = data["tabId"].Int(),
          .level = data["level"].Int(),
          .m_glevel = data["glevel"].Int(),
          .m_power = data["power"].Int(),
          .m_attr = data["attr"].List<int>()};
}

// What channel lines and friend lines have in common.
template <class Line>
std::shared_ptr<Line> ReadChatLine(const JsonData& data) {
  // Works for both line types because they name these members alike; a renamed member must change
  // in both.
  auto line = NewRecord<Line>();
  line->m_gid = data["gid"].Long();
  line->m_name = data["name"].String();
  line->m_level = data["level"].Int();
  line->m_vip = data["vip"].Int();
  line->m_headId = data["headId"].Int();
  line->m_chatText = data["chatText"].String();
  line->m_time = data["time"].String();
  return line;
}

// What daily tasks and achievement steps have in common.
template <class Task>
std::shared_ptr<Task> ReadTaskProgress(const JsonData& data) {
  auto task = NewRecord<Task>();
  task->m_tabId = data["tabId"].Int();
  task->m_actualNum = data["actualNum"].Int();
  task->m_state = data["state"].Int();
  return task;
}

}  // namespace

void Utility::Json2Role(const JsonData& data, S_Role& role, bool isMirror) {
  // Everything is read into a local record and moved over the old one at the end, so a throw
  // halfway leaves the caller's record intact. It also means that a field not set here falls back
  // to its default instead of keeping its old value.
  S_Role read;
  read.m_guid = data["heroId"].Long();
  read.m_tabId = data["tabId"].Int();
  // Points at the table's own row.
  read.m_heroData = &TableWrapper<HeroData>::At(read.m_tabId);
  read.m_roleLevel = data["level"].Int();
  read.m_roleGradLevel = data["gradeLevel"].Int();
  const JsonData worn = data["equipList"];
  // The message counts from 0 and the slots from 1, so slot 1 is read from worn[0]. Max itself is
  // not a slot.
  for (int slot = ToInt(enumWearEquipPosType::Weapon); slot < ToInt(enumWearEquipPosType::Max); ++slot) {
    read.m_equipDic[static_cast<enumWearEquipPosType>(slot)] = worn[slot - 1].Int();
  }
  read.m_crystalId = data["crystalId"].Int();
  read.m_crystalAttrType = data["crystalAttrType"].Int();
  read.m_crystalAttrVal = data["crystalAttrNum"].Float();
  read.m_power = data["power"].Int();
  int key = 0;
  // The values carry no keys: their position is the HeroAttrType, so the first goes to type 0, and
  // the order must match that enum.
  for (const JsonData& value : data["attr"]) read.m_attrVals[static_cast<HeroAttrType>(key++)] = value.Float();
  read.m_lock = data["lock"].Int();
  read.m_isMirror = isMirror;
  // The selection is not part of the message, so it is carried over from the old record before the
  // move replaces it.
  read.m_IsSelect = role.m_IsSelect;
  role = std::move(read);
}

std::shared_ptr<PubOneInfo> Utility::JsonPubOneInfo(const JsonData& data) {
  auto task = NewRecord<PubOneInfo>();
  task->m_pubId = data["pubId"].Long();
  task->m_tabId = data["tabId"].Int();
  for (const JsonData& condition : data["condition"]) {
    task->m_condition.push_back({.m_Class = condition["class"].Int(), .m_Type = condition["type"].Int()});
  }
  task->m_seconds = data["seconds"].Long();
  task->m_Desc = data["desc"].Int();
  task->m_state = data["state"].Int();
  // Derived here once; code that later changes m_state must renew m_state1 too, or the two
  // disagree.
  task->m_state1 = PubSortKey(task->m_state);
  task->m_islock = data["islock"].Int();
  task->m_itemId = data["itemId"].Int();
  task->m_itemNum = data["itemNum"].Int();
  for (const JsonData& hero : data["heroList"]) {
    task->m_HeroList.push_back({.m_heroId = hero["heroId"].Long(),
                                .m_level = hero["level"].Int(),
                                .m_tabId = hero["tabId"].Int(),
                                .m_group = hero["group"].Int()});
  }
  // Comes last, so that a message that fails to parse leaves the countdown alone. If one with this
  // id exists, its callback stays and may run at once, before the caller has received the record.
  Player().m_TimerManager.SetTimer(task->m_pubId, task->m_seconds);
  return task;
}

std::shared_ptr<MailInfo> Utility::JsonMailInfoInfo(const JsonData& data) {
  auto mail = NewRecord<MailInfo>();
  mail->mailId = data["mailId"].Long();
  mail->tabId = data["tabId"].Int();
  mail->createTime = data["createTime"].String();
  // Kept as sent; unlike a pub task, a mail sets no countdown here.
  mail->time = data["time"].Long();
  mail->state = data["state"].Int();
  mail->mailType = data["mailType"].Int();
  mail->itemId = data["itemId"].List<int>();
  mail->itemNum = data["itemNum"].List<int>();
  mail->mailFrom = data["mailFrom"].String();
  mail->mailTitle = data["mailTitle"].String();
  mail->mailContex = data["mailContex"].String();
  mail->param = data["param"].Int();
  return mail;
}

std::shared_ptr<ChatOne> Utility::JsonChatInfoInfo(const JsonData& data) {
  auto line = ReadChatLine<ChatOne>(data);
  line->m_type = data["type"].Int();
  line->m_guildid = data["guildid"].Long();
  line->m_textType = data["textType"].Int();
  // The only optional key of a chat line. Without it m_heroinfo keeps its defaults, whose m_tabId
  // of 0 means no hero.
  if (const auto hero = data.TryGetValue("heroInfo")) line->m_heroinfo = ReadHeroInfo(*hero);
  return line;
}

std::shared_ptr<FriendChatOne> Utility::JsonFriendChatOneInfo(const JsonData& data) {
  auto line = ReadChatLine<FriendChatOne>(data);
  line->m_fgid = data["fgid"].Long();
  line->m_teamgid = data["teamgid"].Long();
  return line;
}

std::shared_ptr<AchievementOne> Utility::JsonAchievementOneInfo(const JsonData& data) {
  auto step = ReadTaskProgress<AchievementOne>(data);
  step->m_groupId = data["groupId"].Int();
  return step;
}

std::shared_ptr<DailyTaskOne> Utility::JsonDailyTaskOneInfo(const JsonData& data) {
  return ReadTaskProgress<DailyTaskOne>(data);
}

std::shared_ptr<Petinfo> Utility::JsonPetInfo(const JsonData& data) {
  auto pet = NewRecord<Petinfo>();
  pet->mTabId = data["tabId"].Int();
  pet->mLevel = data["level"].Int();
  pet->mgradeLevel = data["gradeLevel"].Int();
  pet->mSkillLevel = data["skillLevel"].List<int>();
  return pet;
}
