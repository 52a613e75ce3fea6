// The step `gallery`: the showroom with a small player, and a form that shows every shared cell or one that opens every
// shared dialog with sample arguments. Both write what the callbacks report into their label "Result".
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "journey/steps.h"
#include "resources/rows/system_rows.h"
#include "ui/cells/amounts.h"
#include "ui/cells/award_cells.h"
#include "ui/cells/hero_picks.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/role_head_item.h"
#include "ui/dialogs/deal_boxes.h"
#include "ui/dialogs/details_tips.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/dialogs/info_tips.h"
#include "ui/dialogs/source_tips.h"
#include "ui/form.h"

namespace journey {
namespace {

constexpr int kTicket = 3, kExpStone = 6, kStamina = 21, kChip = 2002, kArtifactChip = 2904, kHeroChip = 3101;
constexpr int kSword = 4109, kBetterSword = 4112, kSwordsArmor = 4209, kCareerWeapon = 4501, kArtifact = 5113;
constexpr int kCrystal = 20112, kUnknownId = 999999, kOkText = 5073, kCancelText = 5072, kEquipText = 5001;
// The player's heroes, whose guids count from 1.
constexpr int kHeroes[] = {5101, 4202, 7301, 10402, 9501, 3603};
// These follow the order of kHeroes: kWearer is 5101, kLocked 4202, kDefender 7301 and kPicked
// 10402. Reordering the heroes changes who plays which part.
enum Guid : int64_t { kWearer = 1, kLocked, kDefender, kPicked };

// The amounts sit on the edges that the galleries show: 499 gold against needs of 499 and 500, 250
// diamonds against a price of 250, and 5 tickets against 6. Change them together with those
// samples.
void SetUpPlayer() {
  PlayerData& player = Player();
  player.m_gold = 499;
  player.m_diamond = 250;
  GameConfigData::CrystalTicketPrice = 50;
  player.AddItem(kTicket, 5);
  player.AddItem(kChip, 35);
  player.AddItem(kExpStone, 482000);
  // The second argument varies by hero through integer division: 5101 gives 102 and 3603 gives 72.
  // The guid is replaced before the hero joins the player, because the lines below fetch heroes by
  // these guids.
  for (int64_t guid = 1; const int tabId : kHeroes) {
    const RolePtr hero = PlayerData::CreateRole(tabId, tabId / 50, 2, false);
    hero->m_guid = guid++;
    player.AddRole(hero);
  }
  player.GetRole(kWearer)->m_equipDic = {{enumWearEquipPosType::Weapon, kSword},
                                         {enumWearEquipPosType::Armor, kSwordsArmor}};
  player.GetRole(kWearer)->m_crystalAttrType = ToInt(HeroAttrType::HpPer);
  player.GetRole(kWearer)->m_crystalAttrVal = 0.125f;
  player.GetRole(kLocked)->m_lock = 1;
  player.mFormationHeroGuids4CrystalArena = {kLocked, kDefender};
  // This list gets a table id, while the arena formation above gets guids.
  player.mNewHeroTempData = {kHeroes[0]};
}

// Gives a layout a form number that the game does not use, and opens it.
void OpenLayout(const std::string& layout, Args args = {}) {
  // Kept between calls, so a layout opened again has its old number and adds no second row to the
  // table.
  static std::map<std::string, int> numbers;
  constexpr int kFirstFreeNumber = 900;
  // The size is read before the insertion, so the first layout gets 900 and the second 901. For a
  // known layout emplace changes nothing and returns the existing entry.
  const auto [entry, isNew] = numbers.emplace(layout, kFirstFreeNumber + numbers.size());
  if (isNew) {
    // The whole table is installed anew with one more row. The row must be complete before the
    // move, as the reference points into this vector.
    std::vector<UIFormData> rows = TableWrapper<UIFormData>::GetDictionary();
    UIFormData& row = rows.emplace_back();
    row._id = row.ID = entry->second;
    row.Path = "Prefabs/UI/" + layout;
    TableWrapper<UIFormData>::Install(std::move(rows));
  }
  UIManager::ShowUIForms(static_cast<UIFormConst>(entry->second), std::move(args));
}

// AddDeals dereferences the result directly, so the ids it asks for must have a row.
const ItemData* Item(int id) { return TableWrapper<ItemData>::GetData(id); }

// What both galleries share: callbacks made by Report overwrite the label Result, so a script can
// read there which callback came last and with what arguments.
class Gallery : public UIBaseForm {
 protected:
  // A callback that reports its name and its arguments.
  template <class... Numbers>
  Callback<Numbers...> Report(std::string name) {
    // The fold appends each argument after a space: Report<int, int64_t>("deal") called with 5 and
    // 250 writes "deal 5 250". Without arguments only the name is written. The name is captured by
    // value, since the callback outlives this call.
    return {this, [=, this](Numbers... numbers) { Result->SetText((name + ... + (" " + ToText(numbers)))); }};
  }

  // The gallery step waits for this widget after opening the layout, so every gallery layout needs
  // it.
  WIDGET(Text, Result);
};

// Fills its cells once, when the form gets its data. The layout decides how many cells a group
// has, but the methods below use fixed indexes and sample lists, so layout and code must change
// together.
class CellGallery final : public Gallery, public DecomposePicks {
  WIDGETS(UI_ItemCell, Items);
  WIDGETS(UI_BagCellItem, BagCells);
  WIDGET(UI_ItemCellUnserval, Loose);
  WIDGET(UI_CrystalItemCell, Crystal);
  WIDGET(UI_ItemAwardISItem, Drop);
  WIDGET(UI_AwardItemCell, Award);
  WIDGETS(UI_ItemWithMat, Materials);
  WIDGETS(UI_HeroHeadGridItem, Heads);
  WIDGETS(UI_RoleHeadItem, Picks);
  WIDGETS(UI_RoleHeadItem, Slots);
  WIDGET(UI_HeroHeadWithMat, Required);
  WIDGET(UI_HeroTeamHeadItem, Picture);
  WIDGETS(RankRow, Ranks);
  WIDGET(RewardStrip, Rewards);
  WIDGETS(CostLabel, Costs);
  WIDGET(CampFilter, Camps);
  WIDGET(HeroStars, Stars);

  void OnInitedData(const Args&) override {
    // These two must look like the others.
    Items[2]->FindData();
    Heads[0]->FindData();
    ShowItems();
    ShowOtherItemCells();
    ShowHeroes();
    ShowRequiredHeroes();
    ShowListPieces();
  }

  void ShowItems() {
    // There are eight samples and the loop runs over the cells of the layout, which therefore may
    // hold at most eight Items.
    const RewardStrip::Reward samples[] = {{kGoldItemId, 12345}, {kTicket, 0}, {kSword, 2},        {kCareerWeapon, 0},
                                           {kHeroChip, 50},      {kChip, 0},   {kArtifactChip, 8}, {kHeroChip, 5}};
    for (size_t i = 0; i < Items.size(); ++i) {
      // Each is used twice, as in a recycling list.
      Items[i]->ShowItem(kCareerWeapon);
      Items[i]->ShowItem(samples[i].itemId, samples[i].count);
    }
    // Comes after the loop, so the ShowItem calls cannot undo it.
    Items.back()->SetGrey(true);
    BagCells[0]->SetItemUI(Item(kArtifact), 3, true, 0, 0);
    BagCells[1]->SetItemUI(Item(kChip), 7, true, 0, 1);
  }

  void ShowOtherItemCells() {
    const HeroData& hero = TableWrapper<HeroData>::At(kHeroes[1]);
    Loose->SetItemUI(true, false, true, hero.ID, hero.Star, 1, hero.Star, hero.HeroCard, 80, true, hero.Group);
    Crystal->SetCrystal(TableWrapper<GemStoneData>::GetData(kCrystal), 0, false);
    Drop->SetItemUI(true, kBetterSword);
    Award->SetItemUI(kExpStone, 250000);
    Award->OnSelectedItem = Report<int>("award");
    // The player has 499 gold, so the first need is just met and the second is one short.
    Materials[0]->SetItemUI(kGoldItemId, 499, true);
    Materials[1]->SetItemUI(kGoldItemId, 500, true);
    // Filled twice on purpose of order: first with a known item, then with an id from outside the
    // samples, so anything the first call leaves behind would show.
    Materials[2]->SetItemUI(kGoldItemId, 1, true);
    Materials[2]->SetItemUI(kUnknownId, 1, true);
  }

  void ShowHeroes() {
    // Set before the heads are filled, so a head that asks for the picks already finds this guid.
    m_FastIntoHeroId = {kPicked};
    // Guids count from 1, hence i + 1. With six heroes the layout may have at most six Picks.
    for (int i = 0; i < std::ssize(Picks); ++i) {
      Picks[i]->SetItemUI(Player().GetRole(i + 1), enumHeroHeadType::HeroDecompose);
      // The cell hands over the hero and a node; only the guid is reported, so the third head
      // writes "hero 3".
      Picks[i]->OnSelectedItemObj = {this, [this](RolePtr hero, Ref<Node>) { Report<int64_t>("hero")(hero->m_guid); }};
    }
    Heads[0]->SetItemUI(Player().GetRole(kDefender));
    Heads[1]->SetItemUI(Player().GetRole(kPicked));
    // This hero, 5102, is made for the picture only and never joins the player.
    Heads[2]->SetItemUI(PlayerData::CreateRole(kHeroes[0] + 1, 100, 5, true));
    Picture->Init(kHeroes[0]);
    Stars->Show(8);
  }

  void ShowRequiredHeroes() {
    HeroFormulaData::NeedItemData need;
    std::tie(need.Group, need.HeroId, need.Star, need.Number) = std::tuple(2, -1, 4, 3);
    // All slots start from the same need; the first two are then changed, so the order of these
    // calls matters.
    for (const Ref<UI_RoleHeadItem>& slot : Slots) slot->SetCostHeroHead(kHeroes[0], &need);
    Slots[0]->SetNeedNum(&need, 3);
    Slots[1]->SetCostHeroHead(0, &need);
    Required->SetItemData(0, 2, 3, 1, 5);
    // No choice of heroes opens here. Each call adds guid 1 again, duplicates included, and then
    // refreshes the count.
    Required->OnSelectedHero = {this, [this] {
                                  Required->mSelectedHeroes.push_back(kWearer);
                                  Required->SetSelctedNum();
                                }};
  }

  void ShowListPieces() {
    Ranks[0]->Show(1, kHeroes[3], 120, "Rowan", "2140");
    // The name contains an unclosed colour tag, which shows how a row treats markup in a player's
    // name.
    Ranks[1]->Show(3, kHeroes[1], 64, "<color=#FF0000>Ash", "1875");
    Ranks[1]->SetNote("Night Watch");
    Ranks[2]->Show(128, kUnknownId, 7, "Wren", "990");
    // Four ids but only three counts: the last item, the sword, has none.
    Rewards->Show({kDiamondItemId, kUnknownId, kHeroChip, kSword}, std::vector{300, 1, 20});
    Costs[0]->ShowPrice(kDiamondItemId, 250);
    // One more ticket than the five that the player has.
    Costs[1]->ShowOwned(kTicket, 6);
    Camps->onChange.Add(this, [this](CampTypeEnum camp) { Report<int>("camp")(ToInt(camp)); });
  }
};
COMPONENT(CellGallery);

// Offers one button per sample dialog, cloned from Sample. The hero is fetched while the buttons
// are made, so the player must be set up before this form opens.
class DialogGallery final : public Gallery, public HeroOnShow {
  WIDGET(Button, Sample);
  WIDGET(UI_InstructionsPanel, Instructions);

  // Answers for HeroOnShow, through which other code asks for the hero on display.
  RolePtr ShownHero() const override { return Player().GetRole(kWearer); }

  void OnCreate() override {
    AddDetails();
    AddDeals();
    AddTips();
    AddUnnumbered();
  }

  void Add(const std::string& name, std::function<void()> open) {
    const Ref<Button> button = Clone(Sample);
    // The node takes the name of the sample, so a script can tap the button by it.
    button->node()->SetName(name);
    button->label->SetText(name);
    button->onClick.Add(this, std::move(open));
  }
  void Add(const std::string& name, UIFormConst form, Args args) {
    // The arguments are captured by value, so they outlive the method that made them and every
    // click passes the same ones.
    Add(name, [=] { UIManager::ShowUIForms(form, args); });
  }

  void AddDetails() {
    using enum DetailsKind;
    constexpr UIFormConst kDetails = UIFormConst::DetailsTips;
    const RolePtr hero = ShownHero();
    const Arg item = Arg::Of(Item(kSword)), equipment = Arg::Of(TableWrapper<EquipData>::GetData(kSword));
    const Action left = Report("left"), right = Report("right");
    Add("Worn", kDetails, {kWornEquipment, item, equipment, hero, kCancelText, kOkText, left, right});
    // Like Worn, but without the second action, to show the form with a single callback.
    Add("WornOneAction", kDetails, {kWornEquipment, item, equipment, hero, kCancelText, kOkText, left});
    Add("Crystal", kDetails, {kWornCrystal, kCrystal, hero, kCancelText, kOkText, left});
    Add("Compare", UIFormConst::CompareItemTip, {0, kSword, kCareerWeapon, hero, kEquipText, Report("equip")});
  }

  void AddDeals() {
    // Made once here and copied into the buttons' closures, which run long after this method has
    // returned.
    const auto deal = Report<int, int64_t>("deal");
    const auto times = Report<int>("times");
    const std::string ticket = QualityName(Item(kTicket)->Name, Item(kTicket)->Quality);
    Add("Sell", [=] { ItemDealTips::ShowTip(ticket, "Sell", kTicket, 5, kGoldItemId, true, false, deal); });
    Add("Compose", [=] { ItemDealTips::ShowTip("Compose", "Compose", kChip, 35, 0, false, true, deal); });
    Add("Tickets",
        [=] { ItemDealTips::ShowBuyCrystalTicketTip(ticket, "Buy", kTicket, 1, kDiamondItemId, true, deal); });
    Add("Attempts", [=] { ItemDealNoItem::SetDealTip("Attempts", "Buy", 1, 2000000000, 2, 3, 250, 0, times); });
    Add("MopUp", [=] { ItemDealNoItem::SetDealTip("Mop up", "OK", 8, 0, kStamina, 8, 8, 2, times); });
    Add("ForGold", [this] { ItemBuyBox::ShowTip("Merchant", "Buy", kSword, 1, 45000, kGoldItemId, Report("buy")); });
    Add("ForDiamonds", [this] { ItemBuyBox::ShowTip("Merchant", "Buy", kHeroChip, 10, 200, 2, Report("buy")); });
  }

  void AddTips() {
    const std::string bonus = "Attack +10%\nHealth +15%";
    Add("Title", [=] { TitleContentTip::ShowTip("Whispering Woods 3-4", bonus); });
    Add("CampBonus", [=] { FormationAttrTip::ShowTip("United", "Six heroes of a camp", bonus, "Badges/crest_1"); });
    Add("TableHero", [] { Role1LevelInfoTip::SetTip(kHeroes[2]); });
    // With a table id of 0 the hero is named by guid instead; the next sample passes neither and
    // hands over the hero's data itself.
    Add("OwnedHero", [] { Role1LevelInfoTip::SetTip(0, kPicked, true); });
    Add("SharedHero", [] { Role1LevelInfoTip::SetTip(0, 0, false, HeroInfo{kHeroes[0], 60, 3, 8120, {18420, 2315}}); });
    Add("UnknownHero", [] { Role1LevelInfoTip::SetTip(kUnknownId); });
    Add("Rules", [=, this] { Instructions->SetInstructions("Instructions", bonus); });
  }

  // Two of them can only be filled once they exist.
  void AddUnnumbered() {
    // The sign of the limit picks the name: 3 gives "LimitedGoods" and -1 gives "Goods".
    for (const int limit : {3, -1}) {
      Add(limit < 0 ? "Goods" : "LimitedGoods", [=, this] {
        // Here the contents are set before the layout opens, the reverse of the two samples that
        // use WhenOpen.
        ShopBuyItemTip::SetDealTip("Goods", "Buy", 1, 25, kDiamondItemId, limit, Report<int64_t>("goods"));
        OpenLayout("ShopBuyItemTip");
      });
    }
    Add("Sources", [this] {
      ItemInfoWithGetType::ShowDetailsTips(kSword, "Sell", true, Report("sell"));
      OpenLayout("ItemInfoWithGetType", {0});
    });
    Add("Twenty", [this] {
      OpenLayout("BuyBox");
      WhenOpen([this] { BuyBox::ShowBuyBox(Item(kTicket)->Name, kTicket, Report<int, int>("bought")); });
    });
    Add("Stages", [this] {
      OpenLayout("ItemDropTip");
      WhenOpen([] { ItemDropTip::ShowDetailsTips1(kSword, kOkText, {Forever(), ItemDropTip::OpenDropItemLevel}); });
    });
  }

  // The function is taken by value so that it lives in the coroutine's frame; a reference would
  // dangle once WhenOpen returns during the wait.
  Task<> AwaitPopUp(std::function<void()> fill) {
    // The gallery itself is among the shown forms, so there is a last one. Any pop-up on top ends
    // the wait, so no other may be open when this starts.
    co_await Until([] { return UIManager::ShownForms().back()->IsPopUp(); });
    fill();
  }
  void WhenOpen(std::function<void()> fill) { StartRoutine(AwaitPopUp(std::move(fill))); }
};
COMPONENT(DialogGallery);

// The word picks the layout: "Cell" opens CellGallery and "Dialog" opens DialogGallery. The player
// is set up after the showroom is there and before the layout opens, because the forms read the
// heroes as they are created and filled.
const StepKind kGallery("gallery", [](Driver& driver, const Words& words) {
  driver.Run("showroom");
  driver.Run("shown First");
  SetUpPlayer();
  OpenLayout(words.Text(0) + "Gallery");
  driver.Run("shown Result");
});

}  // namespace
}  // namespace journey
