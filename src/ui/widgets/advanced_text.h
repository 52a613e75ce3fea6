// A label with inline images, effects made of copies of its glyphs, a vertical gradient and movable characters.
// With tags on, <image src=Items/gold width=40 height=40/> puts in a sprite; either size may be left out. A tag whose
// sprite cannot be loaded is dropped. Attributes beyond a label's: effect (NONE SHADOW OUTLINE4 OUTLINE8 MATERIAL),
// effectColor, effectDistance, useGraphicAlpha, gradient (its bottom colour), imagePathRoot, visible.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text.h"

// MATERIAL adds no copies: it leaves the effect to the label's material.
enum class TextEffectType { NONE, SHADOW, OUTLINE4, OUTLINE8, MATERIAL };

// How one character is moved from its place. It is scaled and turned about its centre.
struct CharOffest {
  Vec2 position{0};
  // In radians.
  float rotation = 0;
  Vec2 scale{1};
};

class AdvancedText : public Text {
 public:
  bool visible() const { return m_Visible; }
  void SetVisible(bool visible);
  void SetEffectType(TextEffectType type) { Store(m_EffectType, type); }
  void SetEffectColor(Color color) { Store(m_EffectColor, color); }
  void SetEffectDistance(Vec2 distance) { Store(m_EffectDistance, distance); }
  // Whether effect and gradient are as transparent as the glyph.
  void SetUseGraphicAlpha(bool use) { Store(m_UseGraphicAlpha, use); }
  void SetEnabledGradient(bool enabled) { Store(m_EnabledGradient, enabled); }
  void SetGradientColor(Color bottom) { Store(m_GradientColor, bottom); }
  // What is left out stays as it was.
  void SetCharOffest(size_t index, Vec2 position, std::optional<float> rotation = {}, std::optional<Vec2> scale = {});

  // Makes the images of a text's tags, and gives the text with a blank of each one's size in the tag's place.
  std::string FilterRichText(const std::string& text);

  void Read(Attributes& attributes) override;

 protected:
  virtual void LoadSprite(Image& image, const std::string& path);
  virtual void UpdateVisible();

  std::string FilterText(const std::string& text) override { return FilterRichText(text); }
  void PopulateMesh(std::vector<UiQuad>& mesh, const std::vector<CharacterQuad>& characters) override;
  void OnEnable() override { UpdateVisible(); }
  void OnDisable() override { UpdateVisible(); }
  void LateUpdate() override;

 private:
  struct InLineImage {
    Ref<Image> image;
    // Where its blank starts in the filtered text; unset while the image is spare.
    std::optional<size_t> offset;
    bool cull = false;
  };

  template <class T>
  void Store(T& setting, T value) {
    if (std::exchange(setting, value) != value) MarkMeshDirty();
  }
  InLineImage& ImageAt(size_t index);
  bool PlaceImage(const CharacterQuad& character);
  std::vector<Vec2> EffectOffsets() const;
  UiQuad EffectCopy(UiQuad glyph, Vec2 offset) const;

  PROPERTY(std::string, imagePathRoot);
  bool m_Visible = true;
  TextEffectType m_EffectType = TextEffectType::NONE;
  Color m_EffectColor{0, 0, 0, 1};
  Vec2 m_EffectDistance{1, -1};
  bool m_UseGraphicAlpha = false;
  bool m_EnabledGradient = false;
  Color m_GradientColor;
  std::vector<CharOffest> charOffests;
  std::vector<InLineImage> inlineImages;
  bool m_imagesPlaced = true;
};
