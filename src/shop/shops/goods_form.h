// What the shop form and the market share: a shelf of sliding goods cells, and the three requests.
#pragma once

#include <optional>

#include "core/state/player_data.h"
#include "shop/shops/goods_handlers.h"
#include "shop/shops/market_item.h"
#include "ui/form.h"

// Asks for its list at every opening. The cells are made once, from a template that is loaded when the form starts.
class GoodsForm : public UIBaseForm {
 protected:
  struct Settings {
    UIFormConst cellTemplate;
    const char* poolName;
    // How long each holder takes to leave, and how long after the first has left they come back.
    float slideOutSeconds;
    float waitSeconds;
  };

  explicit GoodsForm(const Settings& settings) : m_settings(settings) {}

  virtual ShopType Kind() const = 0;
  // Puts the held list into the cells.
  virtual void Fill() = 0;
  virtual void OnRefreshClick() = 0;

  // Overrides of these two must call them.
  void OnCreate() override;
  void OnInitedData(const Args&) override;

  struct RefreshCost {
    int itemId;
    int amount;
  };
  // What a paid refresh of the kind costs, as the tunables say; a server may leave a kind out, or send no costs at all.
  static std::optional<RefreshCost> TunedRefreshCost(ShopType kind);

  static const ShopListInfo& HeldList() { return *Player().m_ShopListInfo; }
  // Whether a refresh is paid for.
  static bool CountdownRuns() { return HeldList().m_refTime > 0; }
  // Notes that a list has come. False while there are no cells to show it in.
  bool AcceptList();
  // Whether a list has come since the form was opened.
  bool HasList() const { return m_hasList; }
  // Fills at once and slides in, the first time after an opening. Later the old goods slide out first.
  void SlideAndFill();
  // Empties a holder when there is no slot.
  void ShowSlot(int holder, const SellList* slot, int position);
  int HolderCount() const { return static_cast<int>(m_Toptransform.size()); }
  void BindCountdown(Ref<Text> label);
  void SendShopRefresh();

  WIDGET(Button, m_RefreshBtn);

 private:
  void OnStart() override { StartRoutine(SetUp()); }
  void OnUpdate() override;
  Task<> SetUp();
  void SendShopInfo();
  void OnBuyClick(int position, int tabId);
  void ResetHolders();
  void Slide(const std::vector<Ref<Node>>& places, float seconds);
  void PlayTopToMiddleTweenPosition();

  WIDGET(Node, m_Content);
  // For each holder: itself, where it rests, where it leaves to, what is shown while it has goods, and where it starts.
  WIDGETS(Node, m_Toptransform);
  WIDGETS(Node, m_MiddleTransform);
  WIDGETS(Node, m_BottomTransform);
  WIDGETS(Node, m_MoveItem);
  std::vector<Vec3> m_Position;
  std::vector<Ref<UI_MarketItem>> m_cells;

  const Settings m_settings;
  bool m_sendinfo = false;
  bool m_hasList = false;
  bool b_firstEnterUI = true;
  // Seconds until the holders slide in again; unset while none are waiting.
  std::optional<float> m_WaitTime;
  Tween m_sq;
  DelayedCall m_postponedSlide;
};
