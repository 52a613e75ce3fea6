// The real form layers and manager, with a package of tiny forms that are known by a letter each.
#pragma once

#include <fmt/ranges.h>

#include "core/game_manager.h"
#include "resources/bundle_folder.h"
#include "ui/ui_manager.h"

// Writes down its hooks, as "A.init".
class ProbeForm final : public UIBaseForm {
 public:
  static inline std::vector<std::string> calls;
  static inline int created = 0;
  char Letter() const { return static_cast<char>(Id()); }

 private:
  void Note(std::string_view what) { calls.push_back(fmt::format("{}.{}", Letter(), what)); }
  void OnCreate() override { ++created; }
  void OnInitedData(const Args& args) override { Note(fmt::format("init{}", args.String(0, ""))); }
  void OnRefreshData(const Args&) override { Note("refresh"); }
  void OnClose() override { Note("close"); }
  void OnHiding() override { Note("hide"); }
  void OnDisplay() override { Note("display"); }
};

// A form's number is its letter. M is the main form; other capitals are full-screen forms and small letters pop-ups.
// F asks for the fixed layer, k keeps it and u closes on a click beside it; o covers the screen, and opens without
// growing. '!' has no row, '?' no template, and '#' no form component. T and U both have the tutorial's step 1.
class Forms : public BundleFolder {
 protected:
  void SetUp() override {
    BundleFolder::SetUp();
    const std::map<std::string, std::string> layouts = {
        {"Normal", R"(<Node component="ProbeForm"/>)"},
        {"PopUp", R"(<Node component="ProbeForm" formType="PopUp"/>)"},
        {"F", R"(<Node component="ProbeForm" fixed="Show"/>)"},
        {"k", R"(<Node component="ProbeForm" formType="PopUp" fixed="Keep"/>)"},
        {"u", R"(<Node component="ProbeForm" formType="PopUp" showMode="Auto"/>)"},
        {"o",
         R"(<Node component="ProbeForm" formType="PopUp" animation="false"><Image id="cover" solid="true" size="*"/></Node>)"},
        {"#", "<Node/>"},
        {"T", R"(<Node component="ProbeForm TutorialManager" m_step="1" m_lang="1" m_flip="true">
                   <Node id="m_button" size="100 60" pivot="top-left" pos="200 300"/>
                 </Node>)"},
        {"U", R"(<Node component="ProbeForm">
                   <PointerTarget id="Target" size="80" component="TutorialManager" m_step="1" m_next="2"/>
                 </Node>)"},
    };
    for (const auto& [name, xml] : layouts) ShipBytes("prefabs/" + Safe(name), ZipOf(PathOf(name) + ".prefab", xml));
    std::vector<UIFormData> rows;
    for (char letter = '#'; letter <= 'z'; ++letter) {
      const std::string own(1, letter);
      const std::string name = layouts.contains(own) || letter == '?' ? own : letter < 'a' ? "Normal" : "PopUp";
      rows.emplace_back()._id = letter;
      rows.back().Path = PathOf(name).substr(std::strlen("Assets/"));
    }
    TableWrapper<UIFormData>::Install(std::move(rows));
    GameManager::SetEnableHD(true);
    Log::OnEntry().Add(&m_owner, [this](const Log::Entry& entry) {
      if (entry.IsError()) errors.push_back(entry.text);
    });
    Restart();
  }

  void Restart() {
    Start();
    m_layers = Instantiate(LoadShipped<Prefab>("Assets/Prefabs/UI/FormLayers.prefab"));
    UIManager::ShowMainUI(Id('M'));
    Pass(0.1f);
    ProbeForm::calls.clear();
    ProbeForm::created = 0;
  }

  static std::string Safe(const std::string& name) { return "form" + ToHex(name); }
  static std::string PathOf(const std::string& name) { return "Assets/Prefabs/" + Safe(name); }
  static UIFormConst Id(char letter) { return static_cast<UIFormConst>(letter); }

  // "+A" shows, "-A" closes, ">Ab" jumps and "^Ab" jumps without hiding.
  static void Play(std::string_view script) {
    for (const std::string& word : Split(script, ' ')) {
      std::vector<UIJumpParams> forms;
      for (const char letter : word.substr(1)) forms.push_back({Id(letter)});
      if (word[0] == '+') UIManager::ShowUIForms(forms[0].id);
      if (word[0] == '-') UIManager::CloseUIForms(forms[0].id);
      if (word[0] == '>') UIManager::JumpUIForms(forms);
      if (word[0] == '^') UIManager::JumpUIFormsNotHide(forms);
      Pass(0.2f);
    }
  }

  // The show list, with hidden forms in brackets and "|" for the mask.
  std::string Stack() const {
    std::vector<std::string> words;
    for (const Ref<UIBaseForm>& form : UIManager::ShownForms()) {
      const bool masked = Mask()->IsActive() && form->node()->Parent() == Mask()->Parent() &&
                          form->node()->SiblingIndex() == Mask()->SiblingIndex() + 1;
      const std::string letter(1, form.As<ProbeForm>()->Letter());
      words.push_back((masked ? "|" : "") + (form->IsActive() ? letter : "(" + letter + ")"));
    }
    const std::string stack = fmt::to_string(fmt::join(words, " "));
    return Mask()->IsActive() && stack.find('|') == stack.npos ? stack + " |" : stack;
  }

  static std::string Calls() { return fmt::to_string(fmt::join(std::exchange(ProbeForm::calls, {}), " ")); }
  Ref<Node> Mask() const { return m_layers->FindDescendant("_goMaskPanel"); }

  Ref<Node> m_layers;
  std::vector<std::string> errors;

 private:
  Object m_owner;
};
