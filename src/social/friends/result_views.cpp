// What the battle result form shows after a fight with a friend and after an attack on a friend boss, won or lost.
#include "battle/result/result_view.h"
#include "core/state/fight_records.h"
#include "core/state/player_data.h"
#include "ui/cells/list_cells.h"

namespace {

// Both players.
class UI_FriendHeroHead final : public ResultView {
  void OnResultShown() override { SetHeadInfo(); }

  void SetHeadInfo() {
    const FriendFightInfo& fight = Player().m_FightResult->FriendFightinfo;
    m_atkName->SetText(fight.atkName);
    m_atkHead->Show(fight.atkHeadId, fight.atkLevel);
    m_defName->SetText(fight.defName);
    m_defHead->Show(fight.defHeadId, fight.defLevel);
  }

  WIDGET(Text, m_atkName);
  WIDGET(PlayerHead, m_atkHead);
  WIDGET(Text, m_defName);
  WIDGET(PlayerHead, m_defHead);
};
COMPONENT(UI_FriendHeroHead);

// The points and the damage.
class UI_FriendBossUI final : public ResultView {
  void OnResultShown() override { SetUIInfo(Player().m_FightResult->FriendBossFightinfo); }

  void SetUIInfo(const FriendBossFightInfo& attack) {
    m_Integral->SetText(fmt::format("+{}", attack.integral));
    m_Damage->SetNumber(attack.damage);
  }

  WIDGET(Text, m_Integral);
  WIDGET(Text, m_Damage);
};
COMPONENT(UI_FriendBossUI);

}  // namespace
