/*
 * Fills the layers that stay above the scenes and lets floating tips out one at a time. A tip
 * enters its TipQueue as a starter function; a repeating call takes one per interval, spawns an
 * instance from the pool and runs the starter on it, and DestroyTopTips or DestroyGetTips returns
 * the instance. Preload must have set the prefab and the pool before tips can show.
 */
#include "core/global_ui.h"

#include "platform/assets/bundle.h"
#include "platform/scene/spawn_pool.h"
#include "resources/load_manager.h"
#include "ui/floating_tips.h"
#include "ui/ui_form_const.h"

COMPONENT(GlobalUI);

namespace {

constexpr float FRAME_START_TIME = 0.001f;
constexpr SpawnPool::Culling kTopTipCulling{.keep = 5, .interval = 1, .perCheck = 3};
constexpr SpawnPool::Culling kGetTipCulling{.keep = 5, .interval = 6, .perCheck = 3};

// Start-up goes on without a template that cannot be loaded: the update may yet bring it.
Task<Ref<Node>> AddTemplate(UIFormConst form, Ref<Node> layer) {
  const auto prefab = co_await LoadManager::LoadUIPrefab(form);
  co_return prefab ? Instantiate(prefab, layer) : nullptr;
}

}  // namespace

void GlobalUI::OnCreate() {
  // Returns before Active changes, so the first instance stays the current one.
  if (Active) return node()->Destroy();
  Active = this;
  Scenes::KeepAcrossScenes(node());
}

Task<> GlobalUI::Preload() {
  if (m_preloadok) co_return;
  co_await AddTemplate(UIFormConst::NetWait, m_netwaitRoot);
  // PreloadShippedDialog may have made the dialog already.
  if (m_sysdialogRoot->ChildCount() == 0) co_await AddTemplate(UIFormConst::SysDialog, m_sysdialogRoot);
  m_toptips.prefab = co_await LoadManager::LoadUIPrefab(UIFormConst::TopTip);
  // No wait lies between the load and this line, so Add, which tests only the prefab, cannot find
  // one without its pool.
  m_toptips.pool = SpawnPool::Create("toptips", m_toptipsRoot);
  m_toptips.pool->Cull(m_toptips.prefab, kTopTipCulling);
  m_gettips.prefab = co_await LoadManager::LoadUIPrefab(UIFormConst::GetTips);
  m_gettips.pool = SpawnPool::Create("gettips", m_gettipsRoot);
  m_gettips.pool->Cull(m_gettips.prefab, kGetTipCulling);
  m_preloadok = true;
}

void GlobalUI::PreloadShippedDialog() {
  if (m_sysdialogRoot->ChildCount() > 0) return;
  if (const auto dialog = LoadShipped<Prefab>("Assets/Prefabs/UI/SysDialog.prefab"))
    Instantiate(dialog, m_sysdialogRoot);
}

Task<> GlobalUI::PreloadTutorial() {
  m_tutorial = co_await AddTemplate(UIFormConst::Tutorial, m_root);
  if (m_tutorial) m_tutorial->MoveToBack();
}

void GlobalUI::RemoveTutorial() {
  if (m_tutorial) m_tutorial->Destroy();
}

void GlobalUI::Reset() {
  if (!Active) return;
  Active->m_toptips.Clear();
  Active->m_gettips.Clear();
}

void GlobalUI::ShowTopTips(const std::string& text) {
  m_toptips.Add(*this, [text](Node& tip) { tip.Get<TopTips>()->StartAnimation(text); });
}

void GlobalUI::ShowGetTips(int itemId, int count) {
  m_gettips.Add(*this, [=](Node& tip) { tip.Get<GetTips>()->StartAnimation(itemId, count); });
}

void GlobalUI::DestroyTopTips(Ref<Node> tip) { m_toptips.pool->Despawn(tip); }

void GlobalUI::DestroyGetTips(Ref<Node> tip) { m_gettips.pool->Despawn(tip); }

void GlobalUI::TipQueue::Add(Component& owner, Starter starter) {
  if (!prefab) return;
  waiting.push_back(std::move(starter));
  // A pending step is left alone, so a burst shares one timer and keeps its interval.
  if (!step.IsPending()) step = owner.EveryInRealTime(FRAME_START_TIME, interval, [this] { Step(); });
}

void GlobalUI::TipQueue::Step() {
  // The timer stops one interval after the last tip, so a tip added in between still keeps its
  // distance.
  if (waiting.empty()) return step.Cancel();
  const Starter starter = std::move(waiting.front());
  // Removed before it runs, so a starter that adds another tip finds the queue in order.
  waiting.pop_front();
  const Ref<Node> tip = pool->Spawn(prefab);
  tip->MoveToFront();
  starter(*tip);
}

void GlobalUI::TipQueue::Clear() {
  waiting.clear();
  step.Cancel();
}
