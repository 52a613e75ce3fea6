/*
 * Opens a pop-up that lists heroes or items with their counts in a grid. SetUI packs two parallel
 * lists and one flag into the form's arguments, and OnInitedData reads them back by the same
 * positions. The flag holds for the whole list, so heroes and items cannot be mixed in one call.
 */
#include "heroes/summon/call_receive_win.h"

#include "core/state/player_data.h"
#include "resources/rows/hero_rows.h"
#include "ui/cells/award_cells.h"
#include "ui/dialogs/hero_tip.h"

COMPONENT(CallReceiveWin);

namespace {

// The window grows with the lines up to this many, and the list scrolls beyond them.
constexpr int kMostLines = 3;

// A hero or an item, over its count.
class UI_ChipMixRoleItem final : public Component {
 public:
  void SetHero(int tabId, int count) {
    // An unknown hero hides its cell, and no role is created for it.
    if (!TableWrapper<HeroData>::GetData(tabId)) return SetActive(false);
    Show(/*isRole=*/true, count);
    mHead->SetItemUI(PlayerData::CreateRole(tabId, /*level=*/1, /*grade=*/0, /*isMirror=*/false));
    mHead->OnSelectedItem = {this, [tabId](RolePtr) { Role1LevelInfoTip::SetTip(tabId); }};
  }

  void SetItem(int tabId, int count) {
    Show(/*isRole=*/false, count);
    mItemHead->SetItemUI(true, tabId);
  }

 private:
  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(UI_ItemAwardISItem, mItemHead);
  WIDGET(Text, mAwardNum);

  void Show(bool isRole, int count) {
    // Both heads are switched each time, so a cell that showed the other kind before does not keep
    // its old head.
    mHead->SetActive(isRole);
    mItemHead->SetActive(!isRole);
    mAwardNum->SetText(FormatText("X{0}", count));
  }
};
COMPONENT(UI_ChipMixRoleItem);

}  // namespace

void CallReceiveWin::SetUI(std::vector<int> tabIds, std::vector<int> counts, bool isRole) {
  UIManager::ShowUIForms(UIFormConst::CallResWin, {std::move(tabIds), std::move(counts), isRole});
}

void CallReceiveWin::OnInitedData(const Args& args) {
  const std::vector<int> tabIds = args.List<int>(0);
  const std::vector<int> counts = args.List<int>(1);
  const bool isRole = args.Bool(2, false);
  // The shorter list decides: 5 ids with 4 counts give 4 cells. The lambda holds copies of both
  // lists and so does not depend on these locals.
  m_ReceivedList->ShowGrid<UI_ChipMixRoleItem>(
      this, std::min(tabIds.size(), counts.size()), [=](UI_ChipMixRoleItem& cell, int index) {
        isRole ? cell.SetHero(tabIds[index], counts[index]) : cell.SetItem(tabIds[index], counts[index]);
      });
  m_ReceivedList->node()->SetHeight(m_ReceivedList->LengthOf(kMostLines));
}
