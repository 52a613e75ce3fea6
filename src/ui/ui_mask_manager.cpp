#include "ui/ui_mask_manager.h"

#include "core/game_manager.h"
#include "core/load_scene.h"
#include "platform/render/first_draw.h"
#include "platform/render/image_step.h"
#include "ui/ui_manager.h"

COMPONENT(UIMaskManager);

Ref<UIMaskManager> UIMaskManager::GetInstance() {
  if (!_instance) Log::Error("UIMaskManager is not found !");
  return _instance;
}

void UIMaskManager::OnCreate() {
  _instance = this;
  _goMaskPanel->onClick.Add(this, &UIMaskManager::OnClick);
}

// The picture follows the window. A form takes a few frames to fit a new size, since each of its fitting components
// measures what the one above it did in the frame before.
void UIMaskManager::LateUpdate() {
  constexpr int kFramesToRefit = 3;
  ReadyWhenIdle();
  if (m_freezeLeft && !PopUpsHideScreen(nullptr)) Freeze();
  if (std::exchange(m_screen, Screen::Size()) != Screen::Size()) m_refitFramesLeft = kFramesToRefit;
  if (m_refitFramesLeft == 0) return;
  --m_refitFramesLeft;
  if (_maskBG_tex) TakeSnapshot();
}

void UIMaskManager::OnClick() {
  if (_current && _current->UIType.UIFormShowMode == UIFormShowMode::Auto) _current->CloseUIForm();
}

void UIMaskManager::SetMaskWindow(UIBaseForm& popUp, UIFormLucenyType kind, bool growing) {
  const bool frozen = UIManager::isUIActive(UIFormConst::MainUIPanel) || !GameManager::enableHD();
  const bool wantsPanel = kind != UIFormLucenyType::Pentrate;
  if (wantsPanel != _goMaskPanel->node()->IsActive()) {
    _goMaskPanel->SetActive(wantsPanel);
    _maskBG->SetColor(Tint(kind, frozen));
    m_veil->SetActive(false);
  } else if (!_maskBG->node()->IsActive()) {
    _maskBG->SetColor(Tint(kind, frozen));
  }
  if (kind == UIFormLucenyType::ImPenetrable) m_veil->SetActive(true);
  if (frozen && !_maskBG_tex) {
    m_freezeLeft = PopUpsHideScreen(growing ? nullptr : &popUp);
    if (!m_freezeLeft) Freeze();
  }
  _maskBG->SetActive(true);

  _goMaskPanel->node()->MoveToFront();
  popUp.node()->MoveToFront();
  if (popUp.m_needFixed == UIFixedType::Show) UIManager::GetInstance()->m_transFixed->MoveToFront();
  _current = popUp;
}

void UIMaskManager::CancelMaskWindow() {
  m_freezeLeft = false;
  _goMaskPanel->SetActive(false);
  _maskBG->SetActive(false);
  if (!_maskBG_tex) return;
  _maskBG->SetTexture(_maskBG_tex = nullptr);
  _normal3d->SetEnabled(true);
  _normal->SetEnabled(true);
  if (std::exchange(_old_effect, false)) SetPostEffect(true);
}

Color UIMaskManager::Tint(UIFormLucenyType kind, bool frozen) const {
  if (kind == UIFormLucenyType::Translucence) return frozen ? newColor2 : _newColor2;
  if (kind == UIFormLucenyType::ImPenetrable) return frozen ? newColor3 : _newColor3;
  return frozen ? newColor1 : _newColor1;
}

bool UIMaskManager::PopUpsHideScreen(UIBaseForm* opening) const {
  // The opening pop-up is measured as it will be drawn: laid out, and with its group showing it.
  const Ref<CanvasGroup> group = opening ? opening->node()->Get<CanvasGroup>() : nullptr;
  const float alpha = group ? std::exchange(group->alpha, 1.f) : 0;
  UpdateLayout(*node());
  const Node* hider = ScreenHider(nullptr);
  if (group) group->alpha = alpha;
  if (!hider) return false;
  const std::vector<Ref<UIBaseForm>> shown = UIManager::ShownForms();
  const auto hides = [hider](const UIBaseForm* form) {
    return form && form->IsPopUp() && hider->IsWithin(*form->node());
  };
  return hides(opening) || std::any_of(shown.begin(), shown.end(),
                                       [&](const Ref<UIBaseForm>& form) { return form && hides(form.Get()); });
}

void UIMaskManager::Freeze() {
  m_freezeLeft = false;
  _old_effect = SetPostEffect && SetPostEffect(false);
  _normal3d->SetEnabled(false);
  _normal->SetEnabled(false);
  TakeSnapshot();
}

// Once the city has stood alone for a frame after the loading screen left, but not in that frame, which still belongs
// to the change of scene. In the frames after that, while nothing but the city is shown, the first draws of models and
// sparks are made, two a frame (a few milliseconds each, and the city may stand alone for only a few frames before the
// player's first tap), so that the first form to show a model does not make them in the frames that show it.
void UIMaskManager::ReadyWhenIdle() {
  constexpr int kIdleFramesBeforeReadying = 2;
  constexpr int kFirstDrawsAFrame = 2;
  const bool loading = LoadScene::Active && LoadScene::Active->node()->IsActive();
  // The targets of another scene, such as a battle's, take the spare's place as they go.
  if (loading) m_pictureReadied = false;
  const bool idle = !loading && !_maskBG->node()->IsActive() && UIManager::isUIActive(UIFormConst::MainUIPanel);
  m_idleFrames = idle ? std::min(m_idleFrames + 1, kIdleFramesBeforeReadying + 1) : 0;
  if (m_idleFrames < kIdleFramesBeforeReadying) return;
  if (!m_pictureReadied) {
    if (m_idleFrames == kIdleFramesBeforeReadying) ReadyPicture();
  } else if (FirstDraw::AnyLeft() && UIManager::ShownForms().size() == 1) {
    for (int i = 0; i < kFirstDrawsAFrame && FirstDraw::MakeNext(); ++i) {
    }
  }
}

// The first pop-up over the city would otherwise pay, in the frame that shows it, for the picture's fresh memory, which
// is cleared and faulted in page by page, and for the first alpha-only clear, for which the driver compiles a shader. A
// target of the same size and kind, made opaque once and let go, leaves its storage as the spare that the picture takes
// (see RenderTexture), and the compiled clear behind.
void UIMaskManager::ReadyPicture() {
  m_pictureReadied = true;
  RenderTexture picture(Screen::Width(), Screen::Height());
  ImageStep::MakeOpaque(&picture);
  RenderTexture::DrawInto(nullptr);
}

void UIMaskManager::TakeSnapshot() {
  if (!_maskBG_tex || _maskBG_tex->Size() != Screen::Size()) {
    _maskBG_tex = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
  }
  for (const Ref<Camera>& camera : {_normal3d, _normal}) {
    camera->target = _maskBG_tex;
    beforeSnapshot(*camera);
    camera->Render();
    camera->target = nullptr;
  }
  _maskBG->SetTexture(_maskBG_tex);
}
