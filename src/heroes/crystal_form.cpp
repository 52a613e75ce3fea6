/*
 * Shows the crystal that a hero wears and lets it be raised or converted. The form takes the mode
 * and the hero from its arguments, and the window draws them and sends the requests. The replies
 * return as refresh codes: a level-up or a saved conversion draws the window afresh, while a
 * conversion only shows the crystal rolled. That one is kept only when the player saves it, which
 * is a request of its own.
 */
#include "heroes/crystal_form.h"

#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "ui/cells/amounts.h"
#include "ui/dialogs/details_tips.h"
#include "ui/form.h"

namespace {

constexpr int kMagicDustItemId = 12;
constexpr int kLevelUpText = 5121;
constexpr int kConvertText = 5131;

// The line of an attribute that may be absent.
std::string OptionalLine(int attrType, float value) { return attrType > 0 ? CrystalLine(attrType, value) : ""; }

// The lines of a crystal that the hero may come to wear, with its extra attribute.
std::string PreviewLines(const GemStoneData& crystal, int attrType, float value) {
  // Each absent attribute gives an empty string, so the lines that exist follow one another
  // without gaps.
  return OptionalLine(crystal.AttePool1, crystal.Attr1) + OptionalLine(crystal.AttePool2, crystal.Attr2) +
         OptionalLine(attrType, value);
}

// One side of the window: a crystal with its name and attributes.
class CrystalCard final : public Component {
 public:
  void Show(const GemStoneData& crystal, std::string lines) {
    m_Cell->SetCrystal(&crystal, 0, false);
    m_CrystalName->SetText(QualityName(crystal.Name, crystal.Quality));
    ShowLines(std::move(lines));
  }
  // Apart from Show, so that a conversion can bring the lines in after the crystal itself.
  void ShowLines(std::string lines) { m_CrystalVattrDesc->SetText(std::move(lines)); }

 private:
  WIDGET(UI_CrystalItemCell, m_Cell);
  WIDGET(Text, m_CrystalName);
  WIDGET(Text, m_CrystalVattrDesc);
};
COMPONENT(CrystalCard);

// The worn crystal beside the one that a level-up or a conversion gives. It is blank for an unknown crystal.
class UI_CrystalWin final : public Component {
 public:
  // Must be set before OpenWin, which picks the titles and prices by it.
  CrystalWinType mType = CrystalWinType::None;

  // Draws the window from the hero's present crystal and forgets a conversion that was not saved.
  // It serves the first opening as well as the redraw after a reply, so it puts back all that
  // CrystalConvert may have changed.
  void OpenWin(RolePtr role) {
    const bool levelUp = mType == CrystalWinType::LevelUp;
    m_role = std::move(role);
    mStoneData = m_role ? TableWrapper<GemStoneData>::GetData(m_role->m_crystalId) : nullptr;
    mConvertNewCrystalTabId = 0;
    // A reveal may still be running. Stopping it leaves the card at whatever size it had reached,
    // so the scale is set back to full.
    newCellTween.Kill();
    mNewItemObj->node()->SetScale(1);
    m_TitleDesc->SetTextId(levelUp ? kLevelUpText : kConvertText);
    m_BtnDesc->SetTextId(levelUp ? kLevelUpText : kConvertText);
    mWinObj->SetActive(mStoneData != nullptr);
    // All that follows reads the crystal's row, which is null without a hero or for an unknown id.
    if (!mStoneData) return;
    mCurItemObj->Show(*mStoneData, CrystalLines(*mStoneData, m_role.get()));
    mLevelUpObj->SetActive(levelUp);
    mSaveBtn->SetActive(false);
    // Opens unlocked, which also shows the new side as unknown and hides the diamond price.
    SetLockAttr(false);
    // One row holds both sets of prices, one for raising the crystal and one for converting it.
    m_NeedGold->ShowPrice(kGoldItemId, levelUp ? mStoneData->GoldNum1 : mStoneData->GoldNum2);
    m_NeedMagicDust->ShowPrice(kMagicDustItemId, levelUp ? mStoneData->UpNum1 : mStoneData->RefreshNum2);
    mNeedDiamondNum->SetNumber(mStoneData->Cost);
  }

  // Shows the outcome of a conversion beside the worn crystal, which stays as it is. The save
  // button appears for an id above 0, and the id is kept for SaveConvert.
  void CrystalConvert(int crystalId, int attrType, float attrValue) {
    constexpr float kRevealSeconds = 0.2f;
    constexpr float kRevealStartScale = 0.2f;
    if (!mStoneData) return;
    const GemStoneData* rolled = TableWrapper<GemStoneData>::GetData(crystalId);
    mConvertNewCrystalTabId = crystalId;
    // Another result may arrive during the reveal of the last one, and two tweens must not drive
    // the same card.
    newCellTween.Kill();
    ShowNewSide(rolled != nullptr);
    mSaveBtn->SetActive(crystalId > 0);
    m_NeedGold->ShowPrice(kGoldItemId, mStoneData->GoldNum2);
    m_NeedMagicDust->ShowPrice(kMagicDustItemId, mStoneData->RefreshNum2);
    if (!rolled) return;
    // The card grows from a fifth of its size in 0.2 seconds with no lines; they are filled in
    // when the tween completes.
    mNewItemObj->Show(*rolled, "");
    mNewItemObj->node()->SetScale(kRevealStartScale);
    newCellTween = Tween::Scale(mNewItemObj->node(), Vec3(1), kRevealSeconds).SetEase(Ease::InCubic);
    // The row pointer and the attribute are copied into the callback, since the parameters are
    // gone by then.
    newCellTween.OnComplete(this, [=, this] { mNewItemObj->ShowLines(PreviewLines(*rolled, attrType, attrValue)); });
  }

 private:
  WIDGET(Node, mWinObj);
  WIDGET(Text, m_TitleDesc);
  WIDGET(CrystalCard, mCurItemObj);
  WIDGET(CrystalCard, mNewItemObj);
  WIDGET(Node, mUnkownObj);
  WIDGET(CostLabel, m_NeedGold);
  WIDGET(CostLabel, m_NeedMagicDust);
  WIDGET(Node, mNeedDiamondIcon);
  WIDGET(Text, mNeedDiamondNum);
  WIDGET(Node, mLevelUpObj);
  WIDGET(Button, mLockAttrBtn);
  WIDGET(Node, mLockedIcon);
  WIDGET(Node, mUnLockIcon);
  WIDGET(Button, mUpBtn);
  WIDGET(Text, m_BtnDesc);
  WIDGET(Button, mSaveBtn);

  RolePtr m_role;
  const GemStoneData* mStoneData = nullptr;
  bool IsLockAttr = false;
  // The crystal rolled but not yet saved; 0 when there is none.
  int mConvertNewCrystalTabId = 0;
  Tween newCellTween;

  void OnCreate() override {
    mLockAttrBtn->onClick.Add(this, [this] { SetLockAttr(!IsLockAttr); });
    mUpBtn->onClick.Add(this, &UI_CrystalWin::QuestUp);
    mSaveBtn->onClick.Add(this, &UI_CrystalWin::SaveConvert);
  }

  // Only with the extra attribute locked is the outcome of a level-up known, and so shown.
  void SetLockAttr(bool locked) {
    IsLockAttr = locked;
    mLockedIcon->SetActive(locked);
    mUnLockIcon->SetActive(!locked);
    // Stays null both when unlocked and when the crystal has no next level. The new side then
    // reads as unknown and no diamonds are asked for.
    const GemStoneData* next = locked ? TableWrapper<GemStoneData>::GetData(mStoneData->NextId1) : nullptr;
    ShowNewSide(next != nullptr);
    mNeedDiamondIcon->SetActive(next != nullptr);
    mNeedDiamondNum->SetActive(next != nullptr);
    // The locked attribute carries over, so the hero's own type and value are shown with the next
    // crystal.
    if (next) mNewItemObj->Show(*next, PreviewLines(*next, m_role->m_crystalAttrType, m_role->m_crystalAttrVal));
  }

  void ShowNewSide(bool known) {
    mNewItemObj->SetActive(known);
    mUnkownObj->SetActive(!known);
  }

  // The same button serves both modes. Only a level-up passes the lock, as 1 or 0, and with the
  // type None nothing is sent.
  void QuestUp() {
    if (mType == CrystalWinType::Convert) {
      NetGameManager::sendmsg(GAME_MSG_ID_HEROCRYSTCHANGE, {{"heroId", m_role->m_guid}});
    } else if (mType == CrystalWinType::LevelUp) {
      NetGameManager::sendmsg(GAME_MSG_ID_HEROCRYSTUPEVEL, {{"heroId", m_role->m_guid}, {"isLock", int{IsLockAttr}}});
    }
  }

  void SaveConvert() {
    // Names the rolled crystal by its id; the roll's attribute is not sent along.
    NetGameManager::sendmsg(GAME_MSG_ID_HEROCRYSTCHANGESURE,
                            {{"heroId", m_role->m_guid}, {"crystalId", mConvertNewCrystalTabId}});
  }
};
COMPONENT(UI_CrystalWin);

// Keeps the hero and hands the replies on to the window. Its counters follow the player's amounts by themselves.
class UI_HeroCrystalPanel final : public UIBaseForm {
  WIDGET(UI_CrystalWin, mCrystalWin);
  WIDGET(Node, mRedPoint);
  RolePtr mRole;

  void OnInitedData(const Args& args) override {
    ShowRedPoint();
    if (args.Empty()) return;
    // The hero's place may hold something other than a RolePtr, such as a plain null. The window
    // then opens blank.
    mRole = args.Is<RolePtr>(1) ? args.As<RolePtr>(1) : nullptr;
    mCrystalWin->mType = args.Enum<CrystalWinType>(0);
    mCrystalWin->OpenWin(mRole);
  }

  void OnRefreshData(const Args& args) override {
    ShowRedPoint();
    if (args.Empty()) return;
    switch (args.Enum<RefreshCrystal>(0)) {
      case RefreshCrystal::LevelUp:
      // The hero is kept from the opening. OpenWin looks its crystal id up again, and so finds the
      // new crystal.
      case RefreshCrystal::Saved: return mCrystalWin->OpenWin(mRole);
      case RefreshCrystal::Converted: return mCrystalWin->CrystalConvert(args.Int(1), args.Int(2), args.As<float>(3));
      case RefreshCrystal::GoldPurchases: return mRedPoint->SetActive(false);
    }
  }

  void OnReconnect() override {
    if (!mRole) return;
    // Fetched again by guid, because the record held from before the reconnection may no longer be
    // the player's current one. A null result blanks the window.
    mRole = Player().GetRole(mRole->m_guid);
    ShowRedPoint();
    mCrystalWin->OpenWin(mRole);
  }

  // It stands for a free purchase of gold.
  void ShowRedPoint() {
    const std::vector<int>& used = Player().m_GoldFingerInfo;
    // The point shows when the first entry is 0, as in {0, 2}, and not for {1}. An empty list
    // means that no counts are known, so it stays hidden.
    mRedPoint->SetActive(!used.empty() && used.front() == 0);
  }
};
COMPONENT(UI_HeroCrystalPanel);

}  // namespace
