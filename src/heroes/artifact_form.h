// The pop-up in which the artifact that a hero wears is raised. It keeps what is being raised and what can be fed to
// it; the window inside it does the rest.
#pragma once

#include "core/state/hero_records.h"
#include "ui/ui_base_form.h"

// Opened with {kShowArtifact, hero guid, item id} and refreshed with {kShowArtifact, item id}.
class UI_HeroArtifactPanel final : public UIBaseForm {
 public:
  static constexpr int kShowArtifact = 0;

  // Asks the window to start afresh from the members below.
  Event<> OnOpenWin;
  int64_t mRoleGuid = 0;
  int mSelectedItemTabId = 0;
  // The bag's artifacts, best first.
  ItemList mItems;

 private:
  void OnCreate() override;
  void OnInitedData(const Args& args) override;
  void OnRefreshData(const Args& args) override;
  void OnReconnect() override { GatherAndOpen(); }
  void GatherAndOpen();
};
