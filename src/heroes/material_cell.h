// The cell of the lists in which heroes are marked as materials: for a star-up, or for an exchange.
#pragma once

#include "ui/cells/hero_cells.h"

enum class CellSelectedState { Free, Selected, Lock };

// Lock for a hero that is locked or defends an arena; else whether it is among the marked ones.
CellSelectedState MaterialState(const S_Role& role, const GuidList& marked);

// A head with a tick or a lock (layout RoleAwakeMat).
class UI_RoleAwakeAsStarUpMat final : public Component {
 public:
  void SetItemUI(const RolePtr& role, CellSelectedState state);

  // The hero, the cell's state, its button, and the answer: true selects the cell, false frees it.
  Callback<int64_t, CellSelectedState, Ref<Node>, Callback<bool>> OnSelectedItem;

 private:
  void OnCreate() override;
  void SetState(CellSelectedState state);
  void ClickHead();

  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(Node, mArrow);
  WIDGET(Node, mMask);
  WIDGET(Node, mLock);
  CellSelectedState mCurState = CellSelectedState::Free;
  int64_t mCurRoleGuid = 0;
};
