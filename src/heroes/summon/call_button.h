// The summon buttons: what each asks for, and what its press sends. Whether the player can pay is left to the server.
#pragma once

#include "heroes/summon/call_form.h"

struct ExtractCardData;

inline constexpr int kFriendPointItemId = 14;
inline constexpr int kFreeSummonText = 5118;

// Whether the table's single summon costs nothing now.
bool IsFreeToCall(CallTable table);

// One summon button, of either page (piece CallButton).
class UI_CallBtn final : public Component {
 public:
  void SetUIFirstPage(CallTable table);
  // After a diamond draw the two buttons offer that count again, for scrolls and for diamonds.
  void SetUISencondPage(CallTable table, CallCount lastCount);

 private:
  enum class BtnNeedState { None, Prop, Diamond, Friend, Free };

  void OnCreate() override { mCallBtn->onClick.Add(this, &UI_CallBtn::Call); }
  const ExtractCardData& PriceRow() const;
  BtnNeedState FirstPageState() const;
  void ShowState(BtnNeedState state);
  void ShowPrice(int itemId, int amount);
  int CallType() const;
  void Call();

  WIDGET(Button, mCallBtn);
  WIDGET(Image, mNeedIcon);
  WIDGET(Text, mNeedNum);
  WIDGET(Text, mBtnDesc);
  PROPERTY(bool, mIsFront, true);
  PROPERTY(CallCount, mBtnIdx);
  CallTable mCurType = CallTable::Normal;
  CallCount m_count = CallCount::Single;
  BtnNeedState mCurBtnState = BtnNeedState::None;
};
