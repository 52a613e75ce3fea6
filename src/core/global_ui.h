// The layers above every scene: wait screen, system dialog, floating tips, tutorial and loading screen.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/scene/fields.h"

class SpawnPool;

// Comes with the first entry scene and stays; a second one destroys itself. It paces the tips, so that a burst of them
// shows as a sequence. Tips that are asked for before Preload has finished are dropped.
class GlobalUI final : public Component {
 public:
  static inline Ref<GlobalUI> Active;

  // Drops the tips that still wait; those on the screen finish.
  static void Reset();

  // Makes the wait screen, the system dialog and the tip pools, once.
  Task<> Preload();
  // Makes only the system dialog, for a start-up that fails before there is a form table.
  void PreloadShippedDialog();
  Task<> PreloadTutorial();
  void RemoveTutorial();

  void ShowTopTips(const std::string& text);
  void ShowGetTips(int itemId, int count);
  // Takes back a tip whose animation is over.
  void DestroyTopTips(Ref<Node> tip);
  void DestroyGetTips(Ref<Node> tip);

  WIDGET(Node, m_loadingroot);

 private:
  // The waiting tips of one kind, and the pool that they come from. They are let out in real time, as they move.
  struct TipQueue {
    // Gives a fresh instance its content and sets it going.
    using Starter = std::function<void(Node& tip)>;

    void Add(Component& owner, Starter starter);
    void Step();
    void Clear();

    float interval;
    std::shared_ptr<const Prefab> prefab;
    Ref<SpawnPool> pool;
    std::deque<Starter> waiting;
    DelayedCall step;
  };

  void OnCreate() override;

  WIDGET(Node, m_netwaitRoot);
  WIDGET(Node, m_sysdialogRoot);
  WIDGET(Node, m_toptipsRoot);
  WIDGET(Node, m_gettipsRoot);
  WIDGET(Node, m_root);

  TipQueue m_toptips{.interval = 0.1f};
  TipQueue m_gettips{.interval = 1.0f};
  Ref<Node> m_tutorial;
  bool m_preloadok = false;
};
