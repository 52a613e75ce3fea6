/*
 * Fills the two item forms from the arguments they are opened with. DetailsTips clears itself,
 * then the kind in its first argument picks one of four methods, which look up an item or a
 * crystal, show its face and texts, and set the buttons where the kind has them. CompareItemsTips
 * fills two like halves, the worn item and the new one. Both keep the opener's actions in members
 * that the click handlers read, and share the helpers that turn table rows into lines.
 */
#include "ui/dialogs/details_tips.h"

#include "ui/cells/hero_cells.h"
#include "ui/cells/hero_picks.h"
#include "ui/cells/item_cell.h"
#include "ui/form.h"

std::string CrystalLine(int attrType, float value) {
  return FormatText("+{0} {1}\r\n", Global::AttrValueText(attrType, value),
                    Global::GetVttrDescByTypeOnlyForUI(attrType));
}

// The crystal's own attributes depend on their values being above 0, the hero's extra one on its
// type. With Attr1 at 5, Attr2 at 0 and no hero, the result is one line.
std::string CrystalLines(const GemStoneData& crystal, const S_Role* hero) {
  std::string lines;
  if (crystal.Attr1 > 0) lines += CrystalLine(crystal.AttePool1, crystal.Attr1);
  if (crystal.Attr2 > 0) lines += CrystalLine(crystal.AttePool2, crystal.Attr2);
  if (hero && hero->m_crystalAttrType > 0) lines += CrystalLine(hero->m_crystalAttrType, hero->m_crystalAttrVal);
  return lines;
}

void ShowLines(Ref<Text> label, std::string lines) {
  // For an empty string, or one of line breaks alone, find_last_not_of returns npos and adding 1
  // wraps to 0, so everything is erased. For "+5 A" and a line break, the last kept index is 3 and
  // the erasing starts at 4.
  lines.erase(lines.find_last_not_of("\r\n") + 1);
  label->SetText(std::move(lines));
}

namespace {

constexpr int kCrystalTypeText = 5252;

// Only equipment and artifacts have one.
const EquipData* EquipmentOf(const ItemData* item) {
  // The type is tested before the table is asked, so a null item or one of another type gives
  // null, as does an id without a row.
  const bool wearable = item && (item->Type == BagItemType::Equip || item->Type == BagItemType::Artifact);
  return wearable ? TableWrapper<EquipData>::GetData(item->ID) : nullptr;
}

std::string AttributeLines(const ItemData& item, int64_t heroGuid, const S_Role* artifactWearer) {
  if (item.Type == BagItemType::Artifact) return Global::GetArtifactAttrInfo(EquipmentOf(&item), artifactWearer);
  return Global::GetEquipAttrInfo(EquipmentOf(&item), heroGuid);
}

std::string SlotName(const EquipData* equipment) { return equipment ? Global::GetEquipTypeDesc(equipment->Pos) : ""; }

RolePtr HeroAt(const Args& args, int index) { return args.Is<RolePtr>(index) ? args.Record<S_Role>(index) : nullptr; }

void ShowWearer(Ref<UI_HeroHeadGridItem> head, const RolePtr& hero) {
  head->SetActive(hero != nullptr);
  head->SetItemUI(hero);
}

// One item, crystal or piece of equipment, with up to two buttons. An unknown id leaves it empty.
class DetailsTips final : public UIBaseForm {
  struct Choice {
    int textId = 0;
    Action press;
  };

  WIDGET(Text, m_ItemName);
  WIDGET(Text, m_ItemType);
  WIDGET(Text, m_ItemDes);
  WIDGET(Node, m_ItemFace);
  WIDGET(Image, m_ItemIcon);
  WIDGET(Image, m_ItemBg);
  WIDGET(Image, m_ItemFram);
  WIDGETS(Image, m_ItemStars);
  WIDGET(Node, mItemStarObj);
  WIDGETS(Image, m_ChipStars);
  WIDGET(Node, mChipStarObj);
  WIDGET(Node, mChipObj);
  WIDGET(Image, mChipIcon);
  WIDGET(Image, mCarrerType);
  WIDGET(UI_HeroHeadGridItem, m_RoleHead);
  WIDGET(Node, m_ButtonObj);
  WIDGET(Button, m_OneBtn);
  WIDGET(Button, m_LeftBtn);
  WIDGET(Button, m_RightBtn);
  Action m_Onepress, m_Leftpress, m_Rightpress;

  void OnCreate() override {
    // The handlers are added once and read the members at the press, so a new opening only has to
    // replace the actions.
    m_OneBtn->onClick.Add(this, [this] { m_Onepress(); });
    m_LeftBtn->onClick.Add(this, [this] { m_Leftpress(); });
    m_RightBtn->onClick.Add(this, [this] { m_Rightpress(); });
  }

  void OnInitedData(const Args& args) override {
    // Comes first because the methods below may return early on an unknown id, and would otherwise
    // leave the last item on show.
    Clear();
    if (args.Empty()) return;
    switch (args.Enum<DetailsKind>(0)) {
      case DetailsKind::kById: return ShowById(args.Int(1, 0));
      case DetailsKind::kWornCrystal: return ShowWornCrystal(args);
      case DetailsKind::kWornEquipment: return ShowWornEquipment(args);
      case DetailsKind::kForHero: return ShowForHero(args);
    }
  }

  void Clear() {
    m_ItemFace->SetActive(false);
    for (const Ref<Text>& label : {m_ItemName, m_ItemType, m_ItemDes}) label->SetText("");
    ShowWearer(m_RoleHead, nullptr);
    ShowButtons({}, {}, {});
  }

  // Items come first, so an id that is in both tables shows the item. A crystal is shown only
  // while the hero form is live with a hero, whose extra attribute joins its lines.
  void ShowById(int id) {
    if (const ItemData* item = TableWrapper<ItemData>::GetData(id)) {
      const bool isProp = item->Type == BagItemType::Props;
      ShowItem(*item, isProp ? Global::GetString(item->Explain1) : Global::GetItemTypeDesc(item->Type), 0);
    } else if (const RolePtr hero = HeroOnShow::Live() ? HeroOnShow::Live()->ShownHero() : nullptr) {
      SetCrystal(id, hero.get());
    }
  }

  void ShowForHero(const Args& args) {
    const ItemData* item = TableWrapper<ItemData>::GetData(args.Int(1, 0));
    if (!item) return;
    ShowItem(*item, SlotName(EquipmentOf(item)), args.Long(2, 0));
    ShowButtons({args.Int(3, 0), args.Call(4)}, {}, {});
  }

  void ShowWornEquipment(const Args& args) {
    const ItemData* item = args.As<const ItemData*>(1);
    const RolePtr hero = HeroAt(args, 3);
    if (!item || !hero) return;
    ShowItem(*item, SlotName(args.As<const EquipData*>(2)), hero->m_guid);
    ShowWearer(m_RoleHead, hero);
    ShowButtons({}, {args.Int(4, 0), args.Call(6)}, {args.Int(5, 0), args.Call(7)});
  }

  void ShowWornCrystal(const Args& args) {
    const RolePtr hero = HeroAt(args, 2);
    if (!SetCrystal(args.Int(1, 0), hero.get())) return;
    ShowWearer(m_RoleHead, hero);
    const Choice left{args.Int(3, 0), args.Call(5)};
    const Choice right{args.Int(4, 0), args.Call(6)};
    // With one action alone, its choice moves to the single button: if only argument 6 is set,
    // m_OneBtn shows the text of argument 4. With neither, the choice passed on has no action and
    // no button shows.
    if (left.press && right.press) return ShowButtons({}, left, right);
    ShowButtons(left.press ? left : right, {}, {});
  }

  // Equipment and artifacts with a row are described by their attributes, the rest by the text of
  // Explain1. Artifacts get no wearer here, unlike in CompareItemsTips.
  void ShowItem(const ItemData& item, const std::string& typeLine, int64_t heroGuid) {
    const EquipData* equipment = EquipmentOf(&item);
    const std::string lines = equipment ? AttributeLines(item, heroGuid, nullptr) : Global::FindString(item.Explain1);
    ShowFace(ItemLook::Of(item), equipment ? equipment->Job : 0);
    m_ItemName->SetText(QualityName(item.Name, item.Quality));
    // A prop's type line is its description, which need not be read twice.
    m_ItemType->SetText(typeLine == lines ? Global::GetItemTypeDesc(item.Type) : typeLine);
    ShowLines(m_ItemDes, lines);
  }

  // Returns false before touching the form when the id is unknown, so the caller can stop with the
  // form still cleared.
  bool SetCrystal(int id, const S_Role* hero) {
    const GemStoneData* crystal = TableWrapper<GemStoneData>::GetData(id);
    if (!crystal) return false;
    ShowFace(ItemLook::Of(*crystal), 0);
    m_ItemName->SetText(QualityName(crystal->Name, crystal->Quality));
    m_ItemType->SetText(Global::FindString(kCrystalTypeText));
    ShowLines(m_ItemDes, CrystalLines(*crystal, hero));
    return true;
  }

  void ShowFace(const ItemLook& look, int career) {
    m_ItemFace->SetActive(true);
    // The widgets go in by position. Several share a type, so a swapped pair would compile and
    // show in the wrong place.
    const ItemFace face{m_ItemIcon,   m_ItemBg,     m_ItemFram,  mChipIcon,  mChipObj,
                        mChipStarObj, mItemStarObj, m_ChipStars, m_ItemStars};
    face.Show(look);
    ShowCareer(mCarrerType, career);
  }

  // The single button, or else the pair when both of it are set.
  void ShowButtons(const Choice& one, const Choice& left, const Choice& right) {
    // The single button wins over the pair, and half a pair counts as none: with only the left
    // action set, all three buttons and their row are hidden.
    const bool two = !one.press && left.press && right.press;
    m_Onepress = Offer(m_OneBtn, one);
    m_Leftpress = Offer(m_LeftBtn, two ? left : Choice{});
    m_Rightpress = Offer(m_RightBtn, two ? right : Choice{});
    m_ButtonObj->SetActive(one.press || two);
  }

  // Returns the action for the caller to store, empty for a hidden button, so no action of an
  // earlier opening survives.
  static Action Offer(Ref<Button> button, const Choice& choice) {
    button->SetActive(bool(choice.press));
    if (choice.press) button->label->SetTextId(choice.textId);
    return choice.press;
  }
};
COMPONENT(DetailsTips);

// The piece that a hero wears beside the one that is about to replace it.
class CompareItemsTips final : public UIBaseForm {
  struct Side {
    Ref<UI_ItemCell> cell;
    Ref<Text> name, type, attributes;
  };

  WIDGET(UI_ItemCell, m_CellOld);
  WIDGET(Text, mItemNameOld);
  WIDGET(Text, m_ItemTypeOld);
  WIDGET(Text, m_ItemAttrOld);
  WIDGET(UI_ItemCell, m_CellNew);
  WIDGET(Text, m_ItemNameNew);
  WIDGET(Text, m_ItemTypeNew);
  WIDGET(Text, m_ItemAttrNew);
  WIDGET(UI_HeroHeadGridItem, m_RoleHead);
  WIDGET(Button, m_OneBtn);
  Action m_Onepress;

  void OnCreate() override {
    m_OneBtn->onClick.Add(this, [this] { m_Onepress(); });
  }
  void OnClose() override { m_Onepress = nullptr; }

  void OnInitedData(const Args& args) override {
    if (args.Empty() || args.Int(0) != 0) return;
    const RolePtr hero = HeroAt(args, 3);
    ShowSide({m_CellOld, mItemNameOld, m_ItemTypeOld, m_ItemAttrOld}, args.Int(1, 0), hero);
    ShowSide({m_CellNew, m_ItemNameNew, m_ItemTypeNew, m_ItemAttrNew}, args.Int(2, 0), hero);
    ShowWearer(m_RoleHead, hero);
    m_OneBtn->label->SetTextId(args.Int(4, 0));
    m_Onepress = args.Call(5);
  }

  // An unknown id blanks the texts and gives the cell a null item. Without a hero the guid is 0
  // and an artifact has no wearer.
  static void ShowSide(const Side& side, int itemId, const RolePtr& hero) {
    const ItemData* item = TableWrapper<ItemData>::GetData(itemId);
    side.cell->SetItemUI(item, 0, false);
    side.name->SetText(item ? QualityName(item->Name, item->Quality) : "");
    side.type->SetText(SlotName(EquipmentOf(item)));
    ShowLines(side.attributes, item ? AttributeLines(*item, hero ? hero->m_guid : 0, hero.get()) : "");
  }
};
COMPONENT(CompareItemsTips);

}  // namespace
