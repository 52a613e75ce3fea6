/*
 * Plays short tips, either a text or a gained item, that float upwards and fade. The static calls
 * hand the request to the active GlobalUI and are dropped when there is none. StartAnimation then
 * fills a tip and replays the sequence that OnCreate built, and when it ends the node is handed
 * back to GlobalUI.
 */
#include "ui/floating_tips.h"

#include "core/global.h"
#include "core/global_ui.h"
#include "resources/table_wrapper.h"
#include "ui/cells/item_cell.h"

namespace {
// A tip rises this far while it fades in, rests, and rises as far again while it fades out.
constexpr float kRise = 200;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRestSeconds = 1;
constexpr int kUpAxis = 1;
}  // namespace

COMPONENT(TopTips);
COMPONENT(GetTips);

void FloatingTip::OnCreate() {
  m_start = node()->LocalPosition();
  m_group = node()->GetOrAdd<CanvasGroup>();
  m_group->SetShown(false);
  // Built once, then kept and paused so that Rise can replay it. The heights are absolute: from a
  // start at y 100 the tip rests at 300 and ends at 500, after 2 seconds in all.
  _tween = Tween::Sequence(this)
               .Append(Tween::MoveAxis(node(), kUpAxis, m_start.y + kRise, kRiseSeconds))
               .Join(Tween::Fade(m_group, 1, kRiseSeconds))
               .AppendInterval(kRestSeconds)
               .Append(Tween::MoveAxis(node(), kUpAxis, m_start.y + 2 * kRise, kRiseSeconds))
               .Join(Tween::Fade(m_group, 0, kRiseSeconds))
               .OnComplete(this, &FloatingTip::AnimationCompleted)
               .IgnoreTimeScale()
               .Keep()
               .Pause();
}

void FloatingTip::Rise() {
  _tween.Restart();
  // Puts the tip back at its start and makes it transparent, so that a replay does not begin where
  // the last one ended.
  node()->SetLocalPosition(m_start);
  m_group->alpha = 0;
}

void TopTips::ShowTopTips(const std::string& text) {
  if (GlobalUI::Active) GlobalUI::Active->ShowTopTips(text);
}

void TopTips::ShowTopTips(int code) { ShowTopTips(Global::GetString(code)); }

void TopTips::StartAnimation(const std::string& text) {
  Rise();
  m_TextLabel->SetText(text);
  // Some replies show the text of their code even on success, and that one is blank.
  m_Plate->SetActive(!text.empty());
}

void TopTips::AnimationCompleted() { GlobalUI::Active->DestroyTopTips(node()); }

void GetTips::ShowGetTips(int itemId, int count) {
  if (GlobalUI::Active) GlobalUI::Active->ShowGetTips(itemId, count);
}

void GetTips::StartAnimation(int itemId, int count) {
  const ItemData* item = TableWrapper<ItemData>::GetData(itemId);
  // An unknown item ends the tip at once, so its node is still handed back.
  if (!item) return AnimationCompleted();
  Rise();
  m_ItemName->SetTextId(item->Name);
  m_ItemCell->Get<UI_ItemCell>()->SetItemUI(item, count, true);
}

void GetTips::AnimationCompleted() { GlobalUI::Active->DestroyGetTips(node()); }
