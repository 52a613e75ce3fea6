// The guild's grounds, from which its shop, boss, skills and mill are reached.
#include "core/game_config_data.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "ui/form.h"

namespace {

constexpr int kMillLocked = 5412;

// Four buildings, two of them with a red mark.
class UI_GuildMapPanel final : public UIBaseForm {
  void OnCreate() override {
    mShopBtn->onClick.Add(this, &UI_GuildMapPanel::OpenShop);
    mBossBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::GuildBoss); });
    mSkillBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::GuildSkill); });
    mMillBtn->onClick.Add(this, &UI_GuildMapPanel::OpenMill);
  }

  void OnInitedData(const Args&) override { ShowRedMarks(); }
  // The marks are read again on display, since Player() may have changed while another form was in
  // front.
  void OnDisplay() override { ShowRedMarks(); }

  // The mill sends it as it closes.
  void OnRefreshData(const Args&) override {
    // The timer reports its remaining seconds to FollowMillTime, which decides about the mill's
    // mark.
    Player().m_TimerManager.SetTimer(GameConfigData::GuildMillRereshTime, this, &UI_GuildMapPanel::FollowMillTime);
  }

  void ShowRedMarks() {
    mMillRed->SetActive(Player().mGuildTaskRed);
    mBossRed->SetActive(Player().mGuildBossRed);
  }

  void FollowMillTime(int64_t seconds) {
    // Time left means the mill has nothing new, so its mark goes. At 0 the mark is left alone, not
    // switched on. Clearing the flag in Player() also affects the hall's map mark.
    if (seconds <= 0) return;
    Player().mGuildTaskRed = false;
    mMillRed->SetActive(false);
  }

  void OpenShop() {
    // The shop form gets no argument, so the type must be set before it opens.
    Player().m_CurrentShopType = ShopType::Guild;
    UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
  }

  void OpenMill() {
    const int openLevel = GameConfigData::GuildMillOpenLevel;
    // A guild exactly at the opening level gets in; one level below, the player sees a tip naming
    // the level.
    if (Player().mBaseGuildData->mGuildLevel >= openLevel) return UIManager::ShowUIForms(UIFormConst::GuildTask);
    TopTips::ShowTopTips(Global::GetString(kMillLocked, openLevel));
  }

  WIDGET(Button, mShopBtn);
  WIDGET(Button, mBossBtn);
  WIDGET(Button, mSkillBtn);
  WIDGET(Button, mMillBtn);
  WIDGET(Node, mMillRed);
  WIDGET(Node, mBossRed);
};
COMPONENT(UI_GuildMapPanel);

}  // namespace
