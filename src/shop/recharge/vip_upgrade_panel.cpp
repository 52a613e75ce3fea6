/*
 * Shows the player's VIP progress together with a page of goods or of privileges. SetPage does the
 * switching and rebuilds the privileges each time they are shown, whereas the goods are filled at
 * opening and on a refresh code. Buying goes from a row's callback to Global::DoPay. The arrows
 * hand a neighbouring level to ShowLevel, which brings it into range, picks the lines worth
 * showing and has BuildLine make each one.
 */
#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "resources/load_manager.h"
#include "resources/rows/shop_rows.h"
#include "shop/recharge/vip_lines.h"
#include "shop/recharge/vip_shop_item.h"
#include "ui/form.h"

namespace {

using GameConfigData::VIPMAXLEVEL;

constexpr int kOpenOnPrivileges = 99;
constexpr int kAchievementRewardsText = 401;
constexpr int kLevelGiftText = 402;
constexpr int kRechargeText = 5289;
constexpr int kPrivilegesText = 5290;

// Running month cards go last, the small one before the big one.
int DisplayRank(const std::shared_ptr<PayGoodItemData>& goods) {
  if (goods->mPayType == PayType::kSmallCard && Player().mSmallCardDays > 0) return 1;
  if (goods->mPayType == PayType::kBigCard && Player().mBigCardDays > 0) return 2;
  return 0;
}

std::vector<RewardStrip::Reward> RewardsOf(int textId, const VipData& level) {
  if (textId == kAchievementRewardsText) {
    // Relies on ShowLevel having dropped this line for a level without an achievement row. An
    // empty second reward does no harm, since the line leaves out rewards without an item.
    const AchievementData& step = *PlayerData::GetAchievementDataByVip(level.ID);
    return {{step.ItemId1, step.Number1}, {step.ItemId2, step.Number2}};
  }
  std::vector<RewardStrip::Reward> gift;
  for (const VipData::VipReward& reward : level.VipRewards) gift.push_back({reward.VipRewards, reward.Num});
  return gift;
}

void ShowEmblem(Ref<Image> image, int level) {
  // A level outside the range from 0 to VIPMAXLEVEL gets the emblem of the nearer end.
  LoadManager::SetVIPIcon(image, std::clamp(level, 0, VIPMAXLEVEL), /*recharge=*/true);
}

// The player's VIP progress over one of two pages: the goods for real money, or the privileges of a level. It opens on
// the goods without an argument, and on the privileges with 99.
class UI_VIPUpgradePanel final : public UIBaseForm {
  enum class ChargeCurPageState { Recharge, Describe };
  using enum ChargeCurPageState;

  void OnCreate() override {
    m_SwitchButton->onClick.Add(this, [this] { SetPage(mCurPage == Recharge ? Describe : Recharge); });
    m_PrevLevelButton->onClick.Add(this, [this] { ShowLevel(mCurShowVipLevel - 1); });
    m_NextLevelButton->onClick.Add(this, [this] { ShowLevel(mCurShowVipLevel + 1); });
  }

  void OnInitedData(const Args& args) override {
    if (!GameManager::OpenPay()) return CloseUIForm();
    // An argument other than 99 calls no SetPage, so the page set last stays.
    if (args.Empty()) {
      SetPage(Recharge);
    } else if (args.Int(0) == kOpenOnPrivileges) {
      SetPage(Describe);
    }
    ShowProgress();
    // Filled even when the privileges open first, because SetPage does not fill the goods when the
    // player switches to them.
    ShowGoods();
  }

  void OnRefreshData(const Args& args) override {
    const int code = args.Int(0, 0);
    if (code == RefreshVip::kLevel) ShowProgress();
    if (code == RefreshVip::kGoods && mCurPage == Recharge) ShowGoods();
    UIManager::RefreshUIForms(UIFormConst::MainUIPanel, {RefreshMain::Head});
  }

  void SetPage(ChargeCurPageState page) {
    mCurPage = page;
    m_VIPShopObj->SetActive(page == Recharge);
    m_VIPPrivilegeObj->SetActive(page == Describe);
    m_BtnDesc->SetTextId(page == Describe ? kRechargeText : kPrivilegesText);
    // Each switch to the privileges starts again from the player's own level, which ShowLevel
    // raises to 1 for a player at VIP 0.
    if (page == Describe) ShowLevel(Player().m_vip);
  }

  void ShowGoods() {
    RecordList<PayGoodItemData> goods = Player().mPayItems;
    // The sort is stable, so goods of equal rank keep the order they had in mPayItems.
    std::ranges::stable_sort(goods, {}, DisplayRank);
    m_GoodsList->Show<UI_VIPShopItem>(this, goods.size(), [this, goods](UI_VIPShopItem& row, int index) {
      row.OnSelectedItem = {this, [](const PayGoodItemData& chosen) { Global::DoPay(chosen.mGoodCode); }};
      row.SetItemData(goods.at(index));
    });
  }

  // The bar measures all the player's experience against the next threshold, not the way within the level.
  void ShowProgress() {
    const PlayerData& player = Player();
    const bool atTop = player.m_vip >= VIPMAXLEVEL;
    // At VIP 3 with 700 experience, where level 4 needs 1000, the goal is 4: 300 are still needed
    // and the text reads 700/1000. At the top the goal is the player's own level.
    const int goalLevel = atTop ? player.m_vip : player.m_vip + 1;
    const VipData* goal = TableWrapper<VipData>::GetData(goalLevel);
    const int threshold = goal ? goal->Exp : 0;
    ShowEmblem(m_CurrentVIPIcon, player.m_vip);
    ShowEmblem(m_NextVIPIcon, goalLevel);
    m_NextVipInfoObj->SetActive(!atTop);
    m_UpgradeVIPNeedNum->SetActive(goal != nullptr);
    m_UpgradeVIPNeedNum->SetNumber(int64_t{threshold} - player.m_vipExp);
    m_VipExpSlider->SetValue(atTop ? 1 : Ratio(player.m_vipExp, threshold));
    // At the top a missing row and a threshold of 0 both hide the numbers; below it only a missing
    // row does.
    m_VipExpSliderNum->SetActive(atTop ? threshold != 0 : goal != nullptr);
    m_VipExpSliderNum->SetText(fmt::format("{}/{}", player.m_vipExp, threshold));
  }

  void ShowLevel(int wanted) {
    // The arrows pass the level plus or minus one unchecked, so the limits are kept here. There is
    // no page for level 0.
    mCurShowVipLevel = std::clamp(wanted, 1, VIPMAXLEVEL);
    m_PrevLevelButton->SetActive(mCurShowVipLevel > 1);
    m_NextLevelButton->SetActive(mCurShowVipLevel < VIPMAXLEVEL);
    const VipData* level = TableWrapper<VipData>::GetData(mCurShowVipLevel);
    if (!level) return m_VIPPrivilegeObj->SetActive(false);
    ShowEmblem(mSelectedVipIcon, mCurShowVipLevel);

    std::vector<int> textIds = level->Text;
    const bool hasAchievement = PlayerData::GetAchievementDataByVip(mCurShowVipLevel) != nullptr;
    // Has to come before Init, which is given the number of lines. The achievement line must go
    // when the level has no such row, because RewardsOf would have nothing to read.
    std::erase_if(textIds, [=](int id) { return id <= 0 || (id == kAchievementRewardsText && !hasAchievement); });
    // The callback holds its own copy of the ids but only a pointer to the level's row, so that
    // row must stay valid as long as lines are built.
    m_PrivilegeList->Init(this, static_cast<int>(textIds.size()),
                          [=, this](int index) { return BuildLine(textIds.at(index), *level); });
  }

  Ref<ListRow> BuildLine(int textId, const VipData& level) {
    // Decides both the row template and the component fetched from it; the two must agree.
    const bool hasRewards = textId == kLevelGiftText || textId == kAchievementRewardsText;
    const Ref<ListRow> row = m_PrivilegeList->NewRow(hasRewards ? "RechargeWithAwardItem" : "RechargeOnlyDesc");
    if (hasRewards) {
      row->Get<UI_VIPDescWithAwardItem>()->Show(textId, RewardsOf(textId, level));
    } else {
      row->Get<UI_VIPDescItem>()->Show(textId, level);
    }
    return row;
  }

  WIDGET(ListView, m_GoodsList);
  WIDGET(ListView, m_PrivilegeList);
  WIDGET(Image, m_CurrentVIPIcon);
  WIDGET(Image, m_NextVIPIcon);
  WIDGET(Image, mSelectedVipIcon);
  WIDGET(Button, m_SwitchButton);
  WIDGET(Button, m_PrevLevelButton);
  WIDGET(Button, m_NextLevelButton);
  WIDGET(Text, m_UpgradeVIPNeedNum);
  WIDGET(Text, m_VipExpSliderNum);
  WIDGET(Text, m_BtnDesc);
  WIDGET(Node, m_VIPShopObj);
  WIDGET(Node, m_VIPPrivilegeObj);
  WIDGET(Node, m_NextVipInfoObj);
  WIDGET(Slider, m_VipExpSlider);
  ChargeCurPageState mCurPage = Recharge;
  int mCurShowVipLevel = 1;
};
COMPONENT(UI_VIPUpgradePanel);

}  // namespace
