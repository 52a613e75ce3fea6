/*
 * Follows an enemy group to its first enemy and on to that enemy's hero, then paints the head with
 * the hero's picture and the enemy's own stars.
 */
#include "guild/boss/boss_look.h"

#include "resources/load_manager.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/battle_rows.h"
#include "resources/rows/hero_rows.h"

int ShowBossHead(Ref<UI_HeroHeadGridItem> head, int enemyGroupId) {
  const EnemyGroupData* group = TableWrapper<EnemyGroupData>::GetData(enemyGroupId);
  // A group without enemies is treated like a missing row, since front() must not be called on an
  // empty list.
  const EnemyData* enemy =
      group && !group->EnemyId.empty() ? TableWrapper<EnemyData>::GetData(group->EnemyId.front()) : nullptr;
  const HeroData* hero = enemy ? TableWrapper<HeroData>::GetData(enemy->HeroId) : nullptr;
  head->SetHide(hero != nullptr);
  if (!hero) return 0;

  head->SetItemUI(hero, 0);
  head->m_HeroLevel->SetActive(false);
  head->SetStars(enemy->Star);
  LoadManager::SetHeroHeadFrameByStarLvl(head->m_FrameBK, enemy->Star);
  return enemy->HeroId;
}
