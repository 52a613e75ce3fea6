/*
 * Resolves stage ids into table rows and compares node and chapter numbers; InitData must run
 * before GetFrontState can give a meaningful answer.
 */
#include "core/state/adventure_records.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "resources/rows/adventure_rows.h"

namespace {

int ChaptersOfFirst(int difficulties) {
  int chapters = 0;
  for (int i = 0; i < difficulties; ++i) chapters += GameConfigData::ChapterNodeNumArry.at(i);
  return chapters;
}

}  // namespace

// The table lookups come first, so a missing row throws before the ids below change.
void S_LevelNode::InitData() {
  const MapStageData& last = TableWrapper<MapStageData>::At(mLastLevelId);
  const MapStageData& hook = TableWrapper<MapStageData>::At(mHookLevelId);
  CurLevelNodes = Player().m_allMapStageDatas.at(hook.Facility).at(hook.MapId);
  LastStageData = &last;
  LastDiff = last.Facility;
  LastMapId = last.MapId;
  LastStageId = last.StageId;
  HookStageData = &hook;
  HookDiff = hook.Facility;
  HookMapId = hook.MapId;
  HookStageId = hook.StageId;
}

// Plain subtraction: 301 gives 300, not the last stage of chapter 2.
int S_LevelNode::GetFrontId(int nodeId) { return nodeId < 2 ? 0 : nodeId - 1; }

bool S_LevelNode::GetFrontState(int nodeId) const {
  return nodeId < SelfLastLevelNodeId() || (nodeId == SelfLastLevelNodeId() && mLastLevelStatus > 0);
}

// If the first two difficulties have 10 and 12 chapters, position 2 of difficulty 3 is chapter 24,
// and GetMapIndexWithDiff(2, 24) returns 2.
int S_LevelNode::GetChapter(int difficulty, int chapterIndex) { return chapterIndex + ChaptersOfFirst(difficulty - 1); }

int S_LevelNode::GetMapIndexWithDiff(int easierDifficulties, int chapterId) {
  return chapterId - ChaptersOfFirst(easierDifficulties);
}
