/*
 * Keeps the shown forms in one list, bottom first, and turns each show, jump or close into changes
 * of that list, of the forms' visibility and of the mask. A show goes through Show, which finds or
 * loads the form, and Open, which covers what lies below and puts the form on top. A jump does
 * this for several forms and records their index range in _jumpStack, so that Close can later take
 * them away together. Shows and jumps run as coroutines with the event system off, and OnDisable
 * tidies up what they leave half done.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/load_scene.h"
#include "platform/assets/bundle.h"
#include "resources/load_manager.h"
#include "resources/rows/system_rows.h"
#include "resources/table_wrapper.h"
#include "ui/ui_mask_manager.h"

namespace {
// When this many closed forms are loaded, the least used of them are destroyed, so many at a time.
constexpr size_t kMaxCache = 30;
constexpr size_t kClearCacheNum = 10;
// The rows of the bundle table that name a form to preload.
constexpr int kPreloadedForm = 2;

// The first frame of a pop-up also draws the screen behind it, where a full-screen form hides what it covers. So a
// pop-up that is about to be shown readies its large pictures in the frame that reads its layout, mostly the one before
// it shows, which has little else to do.
void ReadyPopUp(Asset& layout) {
  auto* const prefab = dynamic_cast<Prefab*>(&layout);
  if (!prefab) return;
  const auto& attributes = prefab->root().attributes;
  const auto kind = std::find_if(attributes.begin(), attributes.end(),
                                 [](const auto& attribute) { return attribute.first == "formType"; });
  if (kind != attributes.end() && kind->second == "PopUp") prefab->ReadyAhead();
}
}  // namespace

COMPONENT(UIManager);

void UIManager::OnCreate() {
  m_transCanvas->match = 1;
  _instance = this;
  // Each root is followed by a main scene, and so by a manager, of its own.
  if (GameManager::Exists()) GameManager::ReconnectEvent().Add(this, &UIManager::Reconnected);
}

// A battle hides the manager, which ends its routines wherever they are.
void UIManager::OnDisable() {
  // The ended routines never reach their own clean-up. An id left in m_loading would make Load
  // wait for ever, and one left in m_awaited would make Show refuse the form.
  m_loading.clear();
  m_awaited.clear();
  // Jump records its range before its forms open, so a jump that was cut off ends above the top.
  // Left there, its record would match an unrelated form that reaches that index later.
  std::erase_if(_jumpStack, [this](const JumpInfo& jump) { return jump.tindex > TopIndex(); });
  if (m_es) m_es->SetEnabled(true);
}

void UIManager::Update() {
  if (GameManager::enableAdapt() || !m_probe.CountFrame(Clock::UnscaledDelta())) return;
  GameManager::SetEnableAdapt(true);
  Log::Error("doAdapt !");
}

Ref<UIManager> UIManager::GetInstance() {
  if (!_instance) Log::Error("UIManager is not found !");
  return _instance;
}

bool UIManager::showAnimation() { return _instance && _instance->m_showAnimation; }

bool UIManager::CanOpen(UIFormConst form) { return TableWrapper<UIFormData>::GetData(ToInt(form)) != nullptr; }

bool UIManager::isUIActive(UIFormConst form) {
  const Ref<UIBaseForm> loaded = LoadedForm(form);
  return loaded && loaded->IsActive();
}

bool UIManager::isUILoading(UIFormConst form) { return _instance && _instance->m_awaited.contains(form); }

Ref<UIBaseForm> UIManager::LoadedForm(UIFormConst form) { return _instance ? _instance->Find(form) : nullptr; }

std::vector<Ref<UIBaseForm>> UIManager::ShownForms() {
  return _instance ? _instance->_listShowUIForms : std::vector<Ref<UIBaseForm>>{};
}

void UIManager::ShowFixed(bool show) {
  if (_instance) _instance->m_transFixed->SetActive(show);
}

Ref<UIBaseForm> UIManager::Find(UIFormConst id) const {
  const auto found = _dictALLUIForms.find(id);
  return found == _dictALLUIForms.end() ? nullptr : found->second;
}

// A copy, because the hooks of the forms that a walk touches may open and close others.
std::vector<Ref<UIBaseForm>> UIManager::FromTopDownTo(int index) const {
  // Stops at the index itself: of five forms, 2 gives those at 4, 3 and 2. The limit keeps a
  // larger index within the list, so 7 gives nothing.
  return {_listShowUIForms.rbegin(), _listShowUIForms.rend() - std::min(index, TopIndex() + 1)};
}

void UIManager::SetMainVisible(bool visible) {
  const Ref<UIBaseForm> main = Find(m_mainUI);
  if (main && main->IsShown()) visible ? main->Display() : main->Hiding();
}

// Behind the form when it is a pop-up, else away.
void UIManager::PlaceMask(const Ref<UIBaseForm>& form) {
  const Ref<UIMaskManager> mask = UIMaskManager::GetInstance();
  if (!mask) return;
  if (form && form->IsPopUp()) {
    // Open places the mask before the form starts to grow, so for a form not yet in the list this
    // foretells whether it will. For a listed form only a running tween counts.
    const bool growing = form->IsOpening() || (!form->IsShown() && m_showAnimation && form->GrowsIn());
    mask->SetMaskWindow(*form, form->UIType.UIFormLucencyType, growing);
  } else {
    mask->CancelMaskWindow();
  }
}

// Showing.

void UIManager::ShowUIForms(UIFormConst form, Args args) {
  if (!_instance) return;
  if (_instance->m_changed) {
    _instance->m_changedUI = {form, std::move(args)};
  } else {
    _instance->StartRoutine(_instance->ShowLocked({form, std::move(args)}));
  }
}

void UIManager::ShowMainUI(UIFormConst form) {
  if (_instance) _instance->StartRoutine(_instance->ShowMain(form));
}

Task<> UIManager::ShowLocked(UIJumpParams request) {
  m_es->SetEnabled(false);
  co_await Show(std::move(request));
  co_await NextFrame();
  m_es->SetEnabled(true);
}

Task<> UIManager::ShowMain(UIFormConst id) {
  m_mainUI = id;
  m_es->SetEnabled(false);
  m_showAnimation = false;
  co_await Show({id});
  m_showAnimation = true;
  m_es->SetEnabled(true);
  if (LoadScene::Active) LoadScene::Active->Finish();
}

// True when the form has joined the show list.
Task<bool> UIManager::Show(UIJumpParams request) {
  if (m_mainUI == UIFormConst::Null) {
    Log::Error("请先使用ShowMainUI加载主界面");
    co_return false;
  }
  if (!m_awaited.insert(request.id).second) {
    Log::Error("请勿重复加载界面 {}", FormName(request.id));
    co_return false;
  }
  const Ref<UIBaseForm> form = co_await Load(request.id, true);
  m_awaited.erase(request.id);
  if (!form) co_return false;

  form->SetActive(true);
  // The first show only creates the counter, so three shows count 2. A preloaded form already has
  // one and counts 3.
  const auto [uses, first] = _dictALLCount.try_emplace(request.id, 0);
  if (!first) ++uses->second;
  // Jump counts only the forms that it added itself, so one that was already listed must give
  // false.
  if (form->IsShown()) co_return false;
  Open(*form, request.data);
  co_return true;
}

void UIManager::Open(UIBaseForm& form, const Args& args) {
  if (!form.IsPopUp()) {
    HideCovered();
    form.node()->MoveToFront();
  }
  PlaceMask(form);
  _listShowUIForms.push_back(form);
  form.Open(TopIndex(), m_showAnimation);
  // Kept for ChangeSceneAfter, which hands them to OnInitedData again.
  form._params = args;
  try {
    form.OnInitedData(args);
    form.openEvent();
  } catch (const std::exception& error) {
    Log::Error("OnInitedData error : {}", error.what());
  }
}

// Walks down to the first full-screen form, since that one already hid what lies below it. The
// main form is the exception: a jump shows it behind its own forms, wherever it stands in the
// list, so it is hidden separately.
void UIManager::HideCovered() {
  for (const Ref<UIBaseForm>& form : FromTopDownTo(0)) {
    form->Hiding();
    if (!form->IsPopUp()) return SetMainVisible(false);
  }
}

void UIManager::RefreshUIForms(UIFormConst form, const Args& args) {
  const Ref<UIBaseForm> loaded = LoadedForm(form);
  if (loaded && _instance->TakesUpdates(*loaded)) Guarded([&] { loaded->OnRefreshData(args); });
}

void UIManager::Reconnected() {
  if (m_changed) return;
  for (const Ref<UIBaseForm>& form : ShownForms()) {
    if (TakesUpdates(*form)) Guarded([&] { form->OnReconnect(); });
  }
}

// Loading.

// Gives the cached form at once. A failure is logged and gives nothing.
Task<Ref<UIBaseForm>> UIManager::Load(UIFormConst id, bool toShow) {
  // A show may meet a preload of the same form. It waits and takes the form from the cache, or
  // loads it itself if the preload failed.
  co_await Until([this, id] { return !m_loading.contains(id); });
  if (const Ref<UIBaseForm> cached = Find(id)) co_return cached;
  if (!CanOpen(id)) {
    Log::Warning("The form table has no row for {}", FormName(id));
    co_return nullptr;
  }

  m_loading.insert(id);
  Ref<UIBaseForm> form;
  try {
    const std::shared_ptr<Prefab> prefab = co_await LoadManager::LoadUIPrefab(id, toShow ? ReadyPopUp : nullptr);
    // No error may skip the erase below, or every later load of this form would wait for ever.
    if (prefab) form = MakeForm(id, prefab);
  } catch (...) {
    LogCurrentException();
  }
  m_loading.erase(id);
  co_return form;
}

Ref<UIBaseForm> UIManager::MakeForm(UIFormConst id, const std::shared_ptr<const Prefab>& prefab) {
  // The type is known only once the form exists, so pop-ups start under the normal root too and
  // move afterwards.
  const Ref<Node> root = Instantiate(prefab, m_transNormal);
  const Ref<UIBaseForm> form = root->Get<UIBaseForm>();
  if (!form) {
    Log::Error("UIBaseForm==null! ,请先确认窗体预设对象上是否加载了UIBaseForm的子类脚本！ 参数 uiFormName={}",
               FormName(id));
    root->Destroy();
    return nullptr;
  }
  if (form->IsPopUp()) root->SetParent(m_transPopUp);
  form->Adopt(id);
  return _dictALLUIForms[id] = form;
}

Task<> UIManager::Preload(int level) {
  const Ref<UIManager> manager = _instance;
  if (!manager || manager->m_preload) co_return;
  std::vector<Routine<>> loads;
  for (const ABData& row : TableWrapper<ABData>::GetDictionary()) {
    if (row.Type != kPreloadedForm || row.Lv > level) continue;
    loads.push_back(manager->StartRoutine(manager->PreloadForm(static_cast<UIFormConst>(row.ID))));
  }
  for (const Routine<>& load : loads) co_await load;
  if (manager) manager->m_preload = true;
}

Task<> UIManager::PreloadForm(UIFormConst id) {
  const Ref<UIBaseForm> form = co_await Load(id);
  // A show that waited for this load may have opened the form by now, and then it must stay
  // visible.
  if (!form || form->IsShown()) co_return;
  form->HideWhenPreload();
  form->SetActive(false);
  _dictALLCount[id] = 0;
}

// Jumps.

void UIManager::JumpUIForms(UIFormConst form, Args args) { JumpUIForms({UIJumpParams{form, std::move(args)}}); }

void UIManager::JumpUIForms(std::vector<UIJumpParams> forms) {
  if (_instance && !forms.empty()) _instance->StartRoutine(_instance->Jump(std::move(forms), true));
}

void UIManager::JumpUIFormsNotHide(std::vector<UIJumpParams> forms) {
  if (_instance && !forms.empty()) _instance->StartRoutine(_instance->Jump(std::move(forms), false));
}

Task<> UIManager::Jump(std::vector<UIJumpParams> forms, bool needHide) {
  // Read before the push, because JumpFloor looks at the newest record, which has to be that of
  // the jump below.
  const int floor = JumpFloor();
  const int count = static_cast<int>(forms.size());
  // With the top at 2 and three forms this is {2, 5}, as they are to take 3, 4 and 5.
  const JumpInfo jump{.findex = TopIndex(), .tindex = TopIndex() + count};
  _jumpStack.push_back(jump);
  if (needHide) HideForJump(floor);

  m_es->SetEnabled(false);
  int opened = 0;
  for (const UIJumpParams& form : forms) {
    if (co_await Show(form)) ++opened;
  }
  if (opened < count) ShortenJump(jump, opened);
  co_await NextFrame();
  m_es->SetEnabled(true);
}

// Hides from the top down to the nearest full-screen form or the main form, but not below the end
// of the jump beneath. The main form then becomes the background, and the mask stays away until a
// pop-up claims it.
void UIManager::HideForJump(int floor) {
  for (const Ref<UIBaseForm>& form : FromTopDownTo(floor)) {
    if (form->Id() == m_mainUI) break;
    form->Hiding();
    if (!form->IsPopUp()) break;
  }
  SetMainVisible(true);
  PlaceMask(nullptr);
}

// Makes the record end at the last form that did open. A jump that opened nothing is undone.
void UIManager::ShortenJump(JumpInfo jump, int opened) {
  // Searched by value from the newest on, because another jump may have been recorded while this
  // one was loading.
  const auto record = std::find(_jumpStack.rbegin(), _jumpStack.rend(), jump);
  if (record == _jumpStack.rend()) return;
  // When two of three forms opened, {2, 5} becomes {2, 4}, so closing the form at 4 still closes
  // the jump.
  record->tindex = jump.findex + opened;
  if (opened > 0) return;
  _jumpStack.erase(std::next(record).base());
  UncoverAfterJump();
  if (Top()) Top()->ApplyFixed();
}

// Closing.

void UIManager::CloseUIForms(UIFormConst form) {
  if (const Ref<UIBaseForm> loaded = LoadedForm(form)) _instance->Close(*loaded);
}

void UIManager::CloseUIForms(UIBaseForm& form) {
  if (_instance) _instance->Close(form);
}

void UIManager::Close(UIBaseForm& form) {
  if (Top().Get() != &form) return;
  // Forms opened over a jump close one by one; the whole range goes once the jump's last form is
  // on top.
  if (!_jumpStack.empty() && _jumpStack.back().tindex == TopIndex()) {
    CloseJump();
  } else {
    CloseTop();
  }
  // Each form hidden or shown on the way has applied its own wish for the fixed layer, so the top
  // form has the last word.
  if (Top()) Top()->ApplyFixed();
  TrimCache();
}

// For {2, 5} this closes the forms at 5, 4 and 3. The record and the list are cut before the hooks
// run, so a form opened by OnClose gets its right index, and UncoverAfterJump sees the jump
// beneath.
void UIManager::CloseJump() {
  const int first = _jumpStack.back().findex + 1;
  _jumpStack.pop_back();
  const std::vector<Ref<UIBaseForm>> closing = FromTopDownTo(first);
  _listShowUIForms.resize(first);
  for (const Ref<UIBaseForm>& form : closing) form->Close();
  UncoverAfterJump();
}

// Shows the forms down to the nearest full-screen one. The main form is visible when it is that
// one, or when there is none down to the floor and it serves as the background.
void UIManager::UncoverAfterJump() {
  bool mainVisible = true;
  for (const Ref<UIBaseForm>& form : FromTopDownTo(JumpFloor())) {
    form->Display();
    if (form->IsPopUp()) continue;
    mainVisible = form->Id() == m_mainUI;
    break;
  }
  SetMainVisible(mainVisible);
  PlaceMask(Top());
}

void UIManager::CloseTop() {
  const Ref<UIBaseForm> closing = Top();
  _listShowUIForms.pop_back();
  closing->Close();
  // A pop-up hid nothing when it opened, so only a full-screen form leaves something to uncover.
  if (!closing->IsPopUp()) {
    for (const Ref<UIBaseForm>& form : FromTopDownTo(0)) {
      form->Display();
      if (!form->IsPopUp()) break;
    }
  }
  PlaceMask(Top());
}

// The cache.

std::vector<UIFormConst> UIManager::ClosedForms() const {
  std::vector<UIFormConst> closed;
  for (const auto& [id, form] : _dictALLUIForms) {
    if (id != m_mainUI && !form->IsShown()) closed.push_back(id);
  }
  return closed;
}

void UIManager::TrimCache() {
  // Counts the forms that are loaded but not listed. At 30 of them ten go and 20 stay.
  if (_dictALLUIForms.size() - _listShowUIForms.size() < kMaxCache) return;
  std::vector<UIFormConst> closed = ClosedForms();
  // Forms with equal counts keep the map's order, so the lower number goes first.
  std::stable_sort(closed.begin(), closed.end(),
                   [this](UIFormConst a, UIFormConst b) { return _dictALLCount[a] < _dictALLCount[b]; });
  closed.resize(std::min(closed.size(), kClearCacheNum));
  for (const UIFormConst id : closed) DestroyForm(id);
  // The forms hold their assets until the end of this frame.
  After(Clock::Delta(), Bundle::ReleaseUnusedAssets);
}

void UIManager::ReleaseCache() {
  if (!_instance) return;
  for (const UIFormConst id : _instance->ClosedForms()) _instance->DestroyForm(id);
}

void UIManager::DestroyForm(UIFormConst id) {
  Find(id)->node()->Destroy();
  _dictALLUIForms.erase(id);
}

// Battles.

void UIManager::ChangeSceneBefore() {
  if (!_instance) return;
  _instance->m_changed = true;
  _instance->m_changedUI.reset();
}

void UIManager::ChangeSceneAfter() {
  if (!_instance) return;
  // Cleared first, so that a show made by OnInitedData runs now instead of being kept.
  _instance->m_changed = false;
  try {
    for (const Ref<UIBaseForm>& form : ShownForms()) {
      // The hook of an earlier form may have closed this one. The arguments are copied, since a
      // show made by the hook may replace those of the form.
      if (form->IsShown()) form->OnInitedData(Args(form->Params()));
    }
    if (const auto request = std::exchange(_instance->m_changedUI, {})) JumpUIForms(request->id, request->data);
  } catch (const std::exception& error) {
    Log::Error("ChangeSceneAfter error : {}", error.what());
  }
}
