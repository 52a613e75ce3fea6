/*
 * Shows one reusable box that takes its shape from the arguments. OnInitedData picks the kind,
 * stores its actions and hands over to ShowSingle or ShowPair, which fill the widgets; ShowButtons
 * comes last because it reads the stored actions. A button goes through Answer, which runs its
 * action and then CloseMsgBox. Ask and Tell only pack arguments for the form.
 */
#include "ui/msg_box.h"

#include "core/state/player_data.h"
#include "resources/table_wrapper.h"
#include "ui/cells/hero_cells.h"
#include "ui/cells/item_cell.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/form.h"

namespace {

void ShowUnlessEmpty(Text& label, const std::string& text) {
  label.SetText(text);
  label.SetActive(!text.empty());
}

std::string TitleText(int titleId) { return titleId > 0 ? Global::FindString(titleId) : ""; }

// Each kind sets only the actions that it names.
class MsgBoxForm final : public UIBaseForm {
 public:
  void CloseMsgBox() {
    // An action left here could decide the buttons of the next showing, since the form is used
    // again.
    m_Onepressok = m_pressOK = m_pressCancel = nullptr;
    mRoleHead->OnSelectedItem = nullptr;
    CloseUIForm();
  }

 private:
  // What a notice shows between its title and its button.
  struct Subject {
    int id;
    int count;
    bool isItem;
    RolePtr hero;
  };

  WIDGET(Text, m_Title);
  WIDGET(Text, m_Des);
  WIDGET(Text, m_ItemNum);
  WIDGET(Node, m_MainObj);
  WIDGET(Node, m_ItemObj);
  WIDGET(Node, m_ItemObj1);
  WIDGET(Node, m_RoleObj);
  WIDGETS(UI_ItemCellWithCamp, mItemCellList);
  WIDGET(UI_CrystalItemCell, mCrystalItem);
  WIDGET(UI_HeroHeadGridItem, mRoleHead);
  WIDGET(Node, m_ButtonObj);
  WIDGET(Button, m_OkBtn);
  WIDGET(Button, m_CancelBtn);
  WIDGET(Button, m_OneOkBtn);
  WIDGET(Button, m_CloseBtn);

  Action m_Onepressok;
  Action m_pressOK;
  Action m_pressCancel;

  void OnCreate() override {
    m_OkBtn->onClick.Add(this, [this] { Answer(m_pressOK); });
    m_CancelBtn->onClick.Add(this, [this] { Answer(m_pressCancel); });
    m_OneOkBtn->onClick.Add(this, [this] { Answer(m_Onepressok); });
    m_CloseBtn->onClick.Add(this, &MsgBoxForm::CloseMsgBox);
    for (const auto& cell : mItemCellList)
      cell->OnSelectedItem = {this, [](int id, Ref<Node>) { ShowItemDetails(id); }};
  }

  void Answer(const Action& action) {
    Guarded(action);
    CloseMsgBox();
  }

  void OnInitedData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<MsgBox::Kind>(0)) {
      case MsgBox::Kind::Notice:
        m_Onepressok = args.Call(2);
        // With only a text id and an action, as Tell sends, the zeros leave out title, subject and
        // count.
        return ShowSingle(TitleText(args.Int(3, 0)), Global::FindString(args.Int(1, 0)),
                          {args.Int(4, 0), args.Int(5, 0), args.Bool(6, true), args.Record<S_Role>(7)});
      case MsgBox::Kind::Question: return ShowQuestion(Global::FindString(args.Int(1, 0)), args);
      case MsgBox::Kind::ItemPair:
        m_Onepressok = args.Call(1);
        return ShowPair(TitleText(args.Int(2, 0)), args.List<int>(3), args.List<int>(4));
      case MsgBox::Kind::FreeQuestion: return ShowQuestion(args.IsText(1) ? args.String(1) : "", args);
    }
  }

  void ShowQuestion(const std::string& text, const Args& args) {
    // A notice that was closed from outside has left its action, which would put one button in place of the two.
    m_Onepressok = nullptr;
    m_pressOK = args.Call(2);
    m_pressCancel = args.Call(3);
    // The id stays 0, so no subject appears and the item flag has no effect.
    ShowSingle("", text, {.isItem = true});
  }

  // Id and count decide the layout. With id 7 and count 3, the number label reads X and the
  // formatted 3, and the text is hidden; with id 7 and count 0 the text stays; with id 0 the
  // subject area is hidden.
  void ShowSingle(const std::string& title, const std::string& text, const Subject& subject) {
    const bool hasSubject = subject.id > 0;
    const bool hasCount = subject.count > 0;
    ShowUnlessEmpty(*m_Title, title);
    ShowUnlessEmpty(*m_Des, hasCount ? "" : text);
    ShowUnlessEmpty(*m_ItemNum, hasSubject && hasCount ? "X" + Global::SetCurrencyShow(subject.count) : "");
    m_MainObj->SetActive(hasSubject);
    m_ItemObj->SetActive(hasSubject && subject.isItem);
    // An earlier ShowPair may have left this on.
    m_ItemObj1->SetActive(false);
    m_RoleObj->SetActive(hasSubject && !subject.isItem);
    if (hasSubject) subject.isItem ? ShowItemOrCrystal(subject.id) : ShowHero(subject);
    ShowButtons();
  }

  // The id is looked up among the items first, and among the crystals only when that fails. An id
  // in neither leaves both cells hidden.
  void ShowItemOrCrystal(int id) {
    const ItemData* item = TableWrapper<ItemData>::GetData(id);
    const GemStoneData* crystal = item ? nullptr : TableWrapper<GemStoneData>::GetData(id);
    mItemCellList.at(0)->SetActive(item);
    mCrystalItem->SetActive(crystal);
    if (item) mItemCellList.at(0)->SetItemUI(item, 0, false);
    if (crystal) mCrystalItem->SetCrystal(crystal, 0, false);
  }

  void ShowHero(const Subject& subject) {
    // A hero passed in is shown as it is; otherwise one is created from the id, and only that one
    // opens a tip when selected.
    mRoleHead->SetItemUI(subject.hero ? subject.hero : PlayerData::CreateRole(subject.id, 1, 0, false));
    mRoleHead->OnSelectedItem = nullptr;
    if (subject.hero) return;
    // The id is copied because subject is gone by the time of the tap.
    mRoleHead->OnSelectedItem = {this, [id = subject.id] { Role1LevelInfoTip::SetTip(id); }};
  }

  void ShowPair(const std::string& title, const std::vector<int>& ids, const std::vector<int>& counts) {
    ShowUnlessEmpty(*m_Title, title);
    m_Des->SetActive(false);
    m_ItemNum->SetActive(false);
    for (const Ref<Node>& area : {m_MainObj, m_ItemObj, m_ItemObj1}) area->SetActive(true);
    m_RoleObj->SetActive(false);
    mCrystalItem->SetActive(false);
    // The loop goes over the cells, so those without an item are hidden and surplus ids are
    // ignored. With ids {5, 6} and counts {9}, the second cell gets 0 and false.
    for (size_t i = 0; i < mItemCellList.size(); ++i) {
      const ItemData* item = i < ids.size() ? TableWrapper<ItemData>::GetData(ids[i]) : nullptr;
      mItemCellList[i]->SetActive(item);
      if (item) mItemCellList[i]->SetItemUI(item, i < counts.size() ? counts[i] : 0, i < counts.size());
    }
    ShowButtons();
  }

  void ShowButtons() {
    // The single action wins over the pair, and a pair with one action missing shows neither
    // button.
    const bool single = bool(m_Onepressok);
    const bool pair = !single && m_pressOK && m_pressCancel;
    m_ButtonObj->SetActive(single || pair);
    m_OneOkBtn->SetActive(single);
    m_OkBtn->SetActive(pair);
    m_CancelBtn->SetActive(pair);
  }
};

}  // namespace

COMPONENT(MsgBoxForm);

namespace MsgBox {

Action Dismiss() {
  // An empty function still counts as set in ShowButtons, where a null action would take the
  // buttons away.
  return {Forever(), [] {}};
}

void Ask(int textId, Action ok, Action cancel) {
  UIManager::ShowUIForms(UIFormConst::MsgBox, {Kind::Question, textId, ok, cancel});
}

void Ask(std::string text, Action ok, Action cancel) {
  UIManager::ShowUIForms(UIFormConst::MsgBox, {Kind::FreeQuestion, std::move(text), ok, cancel});
}

void Tell(int textId, Action ok) { UIManager::ShowUIForms(UIFormConst::MsgBox, {Kind::Notice, textId, ok}); }

void CloseMsgBox() {
  if (const auto box = UIManager::LoadedForm(UIFormConst::MsgBox).As<MsgBoxForm>()) box->CloseMsgBox();
}

}  // namespace MsgBox
