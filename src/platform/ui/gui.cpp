/*
 * Runs Dear ImGui once a frame for the enlisted components and turns its output into the mesh of
 * one graphic. Each LateUpdate passes on screen, time and pointer, opens an ImGui frame, calls the
 * components, and closes the frame; BuildMesh later reads the finished draw lists. Windows,
 * buttons and toggles go two ways, to ImGui for looks and behaviour and to a pooled node that
 * catches the pointer. The control functions depend on the open frame and on the surface's current
 * origin.
 */
#include "platform/ui/gui.h"

#include <imgui.h>

#include <glm/gtc/packing.hpp>

#include "platform/os/host.h"
#include "platform/platform.h"

namespace {

constexpr int kAboveAll = 10000;
// Letters are baked once at this size and scaled when drawn: the default style's 15 gives a scale
// of 0.625.
constexpr float kBakedFontSize = 24;

ImVec2 ToImGui(Vec2 v) { return {v.x, v.y}; }

// Runs the pass, and hands what ImGui drew to the canvas as its mesh.
class Surface final : public Graphic {
 public:
  static Surface& The() {
    static Ref<Surface> surface;
    if (surface) return *surface;
    const Ref<Node> root = Node::Create("Gui");
    Scenes::KeepAcrossScenes(root);
    root->Add<Canvas>()->order = kAboveAll;
    return *(surface = root->Add<Surface>());
  }

  void Enlist(GuiComponent& component) {
    // Enabling a component again moves it to the end instead of listing it twice. Disabled ones
    // are dropped at the next pass.
    std::erase(m_components, Ref(component));
    m_components.push_back(component);
  }

  // Gives a control of this pass its node.
  void Occupy(const std::string& name, Gui::Box box) {
    // Nodes are reused by order of call: the third control of a pass takes the third child,
    // whatever it was before. One is created only when all are taken.
    if (m_occupied == node()->ChildCount()) Node::Create(name, node())->Add<::Button>();
    const Ref<Node> spot = node()->Child(m_occupied++);
    spot->SetName(name);
    spot->SetActive(true);
    spot->SetFrame({.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {box.width, box.height}});
    // Boxes count y downwards and nodes upwards, hence the sign. A box at (10, 20) in a window at
    // (100, 50) lands at (110, -70).
    spot->SetPosition(origin.x + box.x, -origin.y - box.y);
  }

  Gui::LabelStyle style;
  // The corner of the window being filled.
  Vec2 origin{0};
  bool inWindow = false;

 private:
  void OnCreate() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.FontGlobalScale = style.fontSize / kBakedFontSize;
    ImFontGlyphRangesBuilder wanted;
    wanted.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    wanted.AddText("▲▼");
    // ImGui keeps only a pointer to the ranges, so they must live until GetTexDataAsAlpha8 builds
    // the atlas below.
    ImVector<ImWchar> ranges;
    wanted.BuildRanges(&ranges);
    ImFontConfig config;
    config.OversampleH = 1;
    const std::string file = Host::PackageFolder() / "fonts/wqy-microhei.ttc";
    io.Fonts->AddFontFromFileTTF(file.c_str(), kBakedFontSize, &config, ranges.Data);
    unsigned char* coverage = nullptr;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &m_letters.width, &m_letters.height);
    for (int i = 0; i < m_letters.width * m_letters.height; ++i) m_letters.pixels.push_back(coverage[i] * 0x01010101u);
  }

  void OnDestroy() override { ImGui::DestroyContext(); }

  void LateUpdate() override {
    node()->Get<Canvas>()->reference = Screen::Size();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Screen::Size());
    // ImGui needs a positive time step, even when the clock has not moved.
    io.DeltaTime = std::max(Clock::UnscaledDelta(), 1e-4f);
    // The pointer's y counts from the bottom and ImGui's from the top: 1000 on a screen 1080 high
    // becomes 80.
    io.MousePos = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
    // The second test keeps a press that was released within the same frame.
    io.MouseDown[0] = Input::PointerIsDown() || Input::PointerWentDown();
    style = {};
    m_occupied = 0;
    ImGui::NewFrame();
    std::erase_if(m_components, [](const auto& component) { return !component || !component->IsLive(); });
    // Goes through a copy, because OnGui may enable another component and so change the list.
    for (const Ref<GuiComponent>& component : std::vector(m_components)) Guarded([&] { component->OnGui(); });
    ImGui::Render();
    // Nodes left over from a fuller pass are hidden, or they would go on catching the pointer.
    for (int i = m_occupied; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(false);
    // The rectangle may stay the same while ImGui's output changes, so the mesh would not be
    // rebuilt without this.
    MarkMeshDirty();
  }

  // Each triangle becomes a quad with its last corner doubled.
  void BuildMesh(std::vector<UiQuad>& quads, const Rect& rect, float) override {
    const ImDrawData* drawn = ImGui::GetDrawData();
    // There is nothing to draw until the first pass has been rendered.
    if (!drawn) return;
    if (!m_texture) {
      m_texture = std::make_unique<Texture>(m_letters.width, m_letters.height);
      // Hands the baked letters over and leaves an empty bitmap, as they are needed only once.
      m_texture->Upload(0, 0, std::exchange(m_letters, {}));
    }
    for (const ImDrawList* list : std::span(drawn->CmdLists, drawn->CmdListsCount)) {
      const auto corner = [&](int index) {
        const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[index]];
        return UiVertex{{rect.min.x + vertex.pos.x, rect.max.y - vertex.pos.y},
                        {vertex.uv.x, vertex.uv.y},
                        Color::From(glm::unpackUnorm4x8(vertex.col))};
      };
      for (int i = 0; i + 2 < list->IdxBuffer.Size; i += 3) {
        quads.push_back({{corner(i), corner(i + 1), corner(i + 2), corner(i + 2)}, m_texture.get()});
      }
    }
  }

  std::vector<Ref<GuiComponent>> m_components;
  Bitmap m_letters;
  std::unique_ptr<Texture> m_texture;
  int m_occupied = 0;
};

void BeginControl(Gui::Box box, const std::string& text) {
  Surface::The().Occupy(text, box);
  ImGui::SetCursorPos({box.x, box.y});
}

}  // namespace

void GuiComponent::OnEnable() { Surface::The().Enlist(*this); }

Gui::LabelStyle& Gui::Style() { return Surface::The().style; }

void Gui::Window(int id, const std::string& title, Box box, const std::function<void()>& controls) {
  Surface& surface = Surface::The();
  // Comes before the origin is set, since the window's own box is in screen pixels.
  surface.Occupy(title, box);
  ImGui::SetNextWindowPos({box.x, box.y});
  ImGui::SetNextWindowSize({box.width, box.height});
  ImGui::Begin(
      fmt::format("{}###{}", title, id).c_str(), nullptr,
      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
  surface.origin = {box.x, box.y};
  surface.inWindow = true;
  Guarded(controls);
  // Back to the screen's corner, so that controls after the window are not shifted by it.
  surface.origin = Vec2(0);
  surface.inWindow = false;
  ImGui::End();
}

bool Gui::Button(Box box, const std::string& text) {
  BeginControl(box, text);
  // The text is also ImGui's id, so controls in one window need different texts.
  return ImGui::Button(text.c_str(), {box.width, box.height});
}

bool Gui::Toggle(Box box, bool on, const std::string& text) {
  BeginControl(box, text);
  ImGui::Checkbox(text.c_str(), &on);
  // The flag is the function's own copy, so the caller must store the returned value.
  return on;
}

void Gui::Label(Box box, const std::string& text) {
  const Surface& surface = Surface::The();
  const LabelStyle& style = surface.style;
  const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(style.fontSize, FLT_MAX, 0, text.c_str());
  // Half of this goes before the text: 60 wide in a box of 100 starts 20 in. Text larger than the
  // box overhangs evenly on both sides.
  const Vec2 spare = style.centered ? Vec2(box.width - size.x, box.height - size.y) : Vec2(0);
  // Drawn straight into a list, so a label takes no node and does not catch the pointer. Outside a
  // window it lies behind all windows.
  ImDrawList* list = surface.inWindow ? ImGui::GetWindowDrawList() : ImGui::GetBackgroundDrawList();
  list->AddText(ImGui::GetFont(), style.fontSize, ToImGui(surface.origin + Vec2(box.x, box.y) + spare / 2.f),
                glm::packUnorm4x8(style.color.ToVec4()), text.c_str());
}
