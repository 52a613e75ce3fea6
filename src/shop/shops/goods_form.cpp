/*
 * Runs a shelf of goods cells and slides its holders out and in around a refill. The list is
 * requested only once there are cells: an opening that finds none sets m_sendinfo, and SetUp sends
 * the request after making them. When a list is shown later in the same opening, the end of the
 * slide out triggers the derived form's Fill, and OnUpdate counts down m_WaitTime, puts the
 * holders back at their start and slides them in.
 */
#include "shop/shops/goods_form.h"

#include "core/game_config_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "platform/scene/spawn_pool.h"
#include "resources/load_manager.h"

namespace {

constexpr int kBuyQuestion = 1052;
constexpr float kSlideInSeconds = 0.1f;
constexpr float kPostponeSeconds = 0.0001f;

}  // namespace

void GoodsForm::OnCreate() {
  m_RefreshBtn->onClick.Add(this, [this] {
    if (m_hasList) OnRefreshClick();
  });
  // Taken before any slide has moved the holders, as ResetHolders returns them to these positions.
  for (const Ref<Node>& holder : m_Toptransform) m_Position.push_back(holder->LocalPosition());
}

Task<> GoodsForm::SetUp() {
  const std::shared_ptr<Prefab> prefab = co_await LoadManager::LoadUIPrefab(m_settings.cellTemplate);
  // Without the template there are no cells, so no list is requested and AcceptList keeps
  // answering false.
  if (!prefab) co_return;
  const Ref<SpawnPool> pool = SpawnPool::Create(m_settings.poolName, m_Content);
  for (const Ref<Node>& holder : m_Toptransform) {
    const Ref<UI_MarketItem> cell = pool->Spawn(prefab, holder)->Get<UI_MarketItem>();
    cell->OnSelectedItem = {this, &GoodsForm::OnBuyClick};
    m_cells.push_back(cell);
  }
  if (m_sendinfo) SendShopInfo();
}

void GoodsForm::OnInitedData(const Args&) {
  m_hasList = false;
  b_firstEnterUI = true;
  // The slide must stop before the holders are put back, or it would go on moving them.
  m_sq.Kill();
  ResetHolders();
  m_sendinfo = m_cells.empty();
  if (!m_sendinfo) SendShopInfo();
}

bool GoodsForm::AcceptList() {
  m_hasList = !m_cells.empty();
  return m_hasList;
}

void GoodsForm::ShowSlot(int holder, const SellList* slot, int position) {
  m_MoveItem.at(holder)->SetActive(slot != nullptr);
  if (!slot) return;
  m_cells.at(holder)->Init(*slot);
  m_cells.at(holder)->SetPosition(position);
}

void GoodsForm::BindCountdown(Ref<Text> label) {
  Player().m_TimerManager.SetTimer(GameConfigData::MarketplaceRefreshTimer, this,
                                   [label](int64_t seconds) { Utility::ShowTimeBySecond(seconds, label); });
}

std::optional<GoodsForm::RefreshCost> GoodsForm::TunedRefreshCost(ShopType kind) {
  using GameConfigData::shoprefcostidList, GameConfigData::shoprefcostnumList;
  // Kinds count from 1 and the lists from 0, so kind 3 reads entry 2. Both lengths are tested
  // because the lists may differ.
  const int entry = ToInt(kind) - 1;
  if (entry < 0 || entry >= std::ssize(shoprefcostidList) || entry >= std::ssize(shoprefcostnumList)) return {};
  return RefreshCost{shoprefcostidList[entry], shoprefcostnumList[entry]};
}

void GoodsForm::SendShopInfo() { NetGameManager::sendmsg(GAME_MSG_ID_SHOPINFO, {{"shopType", Kind()}}); }

void GoodsForm::SendShopRefresh() {
  // Despite its name, "isFree" is 1 for the paid refresh.
  NetGameManager::sendmsg(GAME_MSG_ID_SHOPREFRESH, {{"shopType", Kind()}, {"isFree", CountdownRuns() ? 1 : 0}});
}

void GoodsForm::OnBuyClick(int position, int tabId) {
  // Built at the click, so a yes sends the goods that were asked about even if the cells are
  // refilled meanwhile.
  const JsonData request = {{"shopType", Kind()}, {"index", position}, {"tabId", tabId}};
  MsgBox::Ask(Global::GetString(kBuyQuestion),
              {this, [request] { NetGameManager::sendmsg(GAME_MSG_ID_SHOPBUY, request); }});
}

void GoodsForm::SlideAndFill() {
  if (b_firstEnterUI) {
    PlayTopToMiddleTweenPosition();
    return Fill();
  }
  m_WaitTime = m_settings.waitSeconds;
  Slide(m_BottomTransform, m_settings.slideOutSeconds);
  // Attached after Slide, which replaces m_sq with a new sequence.
  m_sq.OnComplete(this, &GoodsForm::Fill);
}

void GoodsForm::OnUpdate() {
  if (!m_WaitTime) return;
  *m_WaitTime -= Clock::Delta();
  if (*m_WaitTime > 0) return;
  // After a long frame the wait can end before the slide does.
  m_sq.Complete();
  ResetHolders();
  PlayTopToMiddleTweenPosition();
}

void GoodsForm::ResetHolders() {
  m_WaitTime.reset();
  for (int i = 0; i < HolderCount(); ++i) m_Toptransform[i]->SetLocalPosition(m_Position[i]);
}

void GoodsForm::PlayTopToMiddleTweenPosition() {
  // Cancelling first leaves at most one retry pending. While the form is not active in the scene,
  // the slide is tried again after a tiny delay, and b_firstEnterUI stays true, so a list arriving
  // meanwhile is still filled at once.
  m_postponedSlide.Cancel();
  if (!node()->IsActiveInScene()) {
    m_postponedSlide = After(kPostponeSeconds, [this] { PlayTopToMiddleTweenPosition(); });
    return;
  }
  b_firstEnterUI = false;
  Slide(m_MiddleTransform, kSlideInSeconds);
}

void GoodsForm::Slide(const std::vector<Ref<Node>>& places, float seconds) {
  m_sq.Kill();
  m_sq = Tween::Sequence(this);
  for (int i = 0; i < HolderCount(); ++i) {
    // The moves are appended, so the holders go one after another: six holders at 0.1 seconds each
    // take 0.6 seconds.
    m_sq.Append(Tween::Move(m_Toptransform[i], places.at(i)->LocalPosition(), seconds).SetEase(Ease::OutCubic));
  }
}
