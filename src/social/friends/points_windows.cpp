/*
 * Fills two popups of the friends form: the ranking by points and the awards for its ranks. The
 * award window draws itself from a local table as soon as its tab event comes. The ranking depends
 * on server data, so its tab event never opens it; OpenWin does, and reads the list and the
 * player's own place from FriendIntegralInfo.
 */
#include "social/friends/points_windows.h"

#include "resources/rows/friend_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/list_cells.h"

COMPONENT(UI_PointRankWin);

namespace {

// The awards of a range of ranks.
class UI_PointAwardItem final : public Component {
 public:
  void SetItemData(const FriendRewardData& row) {
    constexpr int kLastMedal = 3;
    // The lower rank alone decides. Rows starting at 1, 2 or 3 show a medal; a row from 4 to 10
    // shows "4-10", and one from 11 to 11 just "11".
    mMedal->SetActive(row.LvMin <= kLastMedal);
    mMedal->Show(row.LvMin);
    mRank->SetActive(row.LvMin > kLastMedal);
    mRank->SetText(row.LvMin == row.LvMax ? ToText(row.LvMin) : fmt::format("{}-{}", row.LvMin, row.LvMax));
    std::vector<RewardStrip::Reward> rewards;
    for (const auto& item : row.Item) rewards.push_back({item.ItemId, item.Num});
    m_ItemList->Show(rewards);
  }

 private:
  WIDGET(RankBadge, mMedal);
  WIDGET(Text, mRank);
  WIDGET(RewardStrip, m_ItemList);
};
COMPONENT(UI_PointAwardItem);

// Lists the award table, whose keys run from 1.
class UI_PointAwardWin final : public FriendPopup {
  void OnTab(FriendTab tab) override {
    mWinObj->SetActive(tab == FriendTab::PointAward);
    if (tab != FriendTab::PointAward) return;
    mList->Init(this, std::ssize(TableWrapper<FriendRewardData>::GetDictionary()), [this](int index) -> Ref<ListRow> {
      // Index 0 asks for key 1. The number of rows is the size of the table, so the keys must have
      // no gaps: with 1, 2 and 4, the third row would find nothing and key 4 would not be reached.
      const FriendRewardData* award = TableWrapper<FriendRewardData>::GetData(index + 1);
      if (!award) return {};
      const Ref<ListRow> row = mList->NewRow();
      row->Get<UI_PointAwardItem>()->SetItemData(*award);
      return row;
    });
  }

  WIDGET(ListView, mList);
};
COMPONENT(UI_PointAwardWin);

}  // namespace

void UI_PointRankWin::OnCreate() {
  FriendPopup::OnCreate();
  mInstance = this;
}

// PointRank leaves the window as it is, open or closed, because the data may still be on its way.
void UI_PointRankWin::OnTab(FriendTab tab) {
  if (tab != FriendTab::PointRank) Hide();
}

void UI_PointRankWin::OpenWin() {
  mWinObj->SetActive(true);
  UpdateScrollData();
  SetMyRankInfo();
}

void UI_PointRankWin::UpdateScrollData() {
  const RecordList<IntegralList>& ranking = Player().m_FriendIntegralInfo->m_integrallist;
  // The list is captured by value, so rows drawn later still match the size given here, even if a
  // new ranking has replaced the stored one.
  mList->Show<RankRow>(this, ranking.size(), [ranking](RankRow& row, int index) {
    const IntegralList& entry = *ranking.at(index);
    row.Show(entry.m_ranknum, entry.m_HeadId, entry.m_level, entry.m_name, ToText(entry.m_Integral));
  });
}

// Rank and points come from the ranking message, but head, level and name from the player's own
// data, so this row is filled even for a player who is not in the list.
void UI_PointRankWin::SetMyRankInfo() {
  const PlayerData& player = Player();
  const FriendIntegralInfo& info = *player.m_FriendIntegralInfo;
  mMyRank->Show(info.m_selfRankNum, player.m_headTabId, player.m_level, player.m_name, ToText(info.m_selfIntegral));
}
