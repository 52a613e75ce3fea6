// The help tab of the settings: titles from the help table, and the text of the chosen one.
#include "account/settings/settings_form.h"
#include "core/global.h"
#include "resources/rows/system_rows.h"

namespace {

enum class HelpTypeEnum { None, Help, FAQ };

HelpTypeEnum KindOf(const helpData& row) {
  constexpr int kNeither = 100;
  if (row.Type == kNeither) return HelpTypeEnum::None;
  return row.Type < kNeither ? HelpTypeEnum::Help : HelpTypeEnum::FAQ;
}

// The ids count from 1 without a gap; rows beyond one are not listed.
std::vector<const helpData*> GetHelpData(HelpTypeEnum kind) {
  std::vector<const helpData*> rows;
  for (int id = 1; id <= std::ssize(TableWrapper<helpData>::GetDictionary()); ++id) {
    const helpData* row = TableWrapper<helpData>::GetData(id);
    if (row && KindOf(*row) == kind) rows.push_back(row);
  }
  return rows;
}

// One title.
class UI_HelpWinItem final : public Component {
 public:
  void SetItemData(const helpData& row, bool selected) {
    m_SelectItemId = row.ID;
    m_Title->SetTextId(row.Text1);
    m_SelectBg->SetActive(selected);
    m_Bg->SetActive(!selected);
  }

  Callback<int> OnSelectedItemObj;

 private:
  void OnCreate() override {
    m_TitleItemBtn->onClick.Add(this, [this] { OnSelectedItemObj(m_SelectItemId); });
  }

  WIDGET(Button, m_TitleItemBtn);
  WIDGET(Text, m_Title);
  WIDGET(Node, m_Bg);
  WIDGET(Node, m_SelectBg);
  int m_SelectItemId = 0;
};
COMPONENT(UI_HelpWinItem);

// Opens on the first help entry.
class UI_HelpWin final : public Component {
  void OnCreate() override {
    UI_OptionHelpPanel::m_Instance->WhenOpened(SettingsPage::Help, {this, &UI_HelpWin::InitUI});
    Selects(mHelpTog, HelpTypeEnum::Help);
    Selects(mFAQTog, HelpTypeEnum::FAQ);
  }

  void Selects(const Ref<Toggle>& toggle, HelpTypeEnum kind) {
    toggle->onChange.Add(this, [this, kind](bool on) {
      if (on) ShowKind(kind);
    });
  }

  void InitUI() {
    mHelpTog->SetOn(true);
    ShowKind(HelpTypeEnum::Help);
  }

  void ShowKind(HelpTypeEnum kind) {
    m_HelpData = GetHelpData(kind);
    if (m_HelpData.empty()) {
      m_Desc->SetText({});
      SetItemInfos();
    } else {
      ClickTitleBtn(m_HelpData.front()->ID);
      mScrollRect->MoveTo(0);
    }
  }

  void ClickTitleBtn(int id) {
    const helpData* row = TableWrapper<helpData>::GetData(id);
    if (!row) return;
    m_SelectedHelpID = id;
    m_Desc->SetText(ReplaceAll(Global::GetString(row->Text2), "\\n", "\n"));
    m_DescScroll->ScrollTo(Vec2(0));
    SetItemInfos();
  }

  void SetItemInfos() {
    mScrollRect->Show<UI_HelpWinItem>(this, m_HelpData.size(), [this](UI_HelpWinItem& item, int index) {
      const helpData& row = *m_HelpData.at(index);
      item.SetItemData(row, row.ID == m_SelectedHelpID);
      item.OnSelectedItemObj = {this, &UI_HelpWin::ClickTitleBtn};
    });
  }

  WIDGET(Toggle, mHelpTog);
  WIDGET(Toggle, mFAQTog);
  WIDGET(ListView, mScrollRect);
  WIDGET(ScrollView, m_DescScroll);
  WIDGET(Text, m_Desc);
  std::vector<const helpData*> m_HelpData;
  int m_SelectedHelpID = 0;
};
COMPONENT(UI_HelpWin);

}  // namespace
