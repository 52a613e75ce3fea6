// The guild skill form: one career's chain at a time, the details of the selected skill, and the career's reset.
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "guild/skills/skill_rules.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/guild_rows.h"
#include "ui/form.h"

namespace {

using namespace GuildSkills;

constexpr int kRequirementText = 5356;
constexpr int kNothingToReset = 5401;
// The two prices are compared with what the player owns under these item ids, and the cost labels
// are given the same ids.
constexpr int kGoldItem = 1;
constexpr int kGuildPointItem = 16;

// One skill of the chain, with the link to the next.
class UI_GuildSkillItem final : public Component {
 public:
  // Leaves the link as it is.
  void Draw(int career, int position) {
    const GuildSkillData* skill = RowAt(career, position);
    // A chain may have fewer skills than the form has cells; a cell without a skill hides its
    // button and keeps its other contents.
    mBtn->SetActive(skill != nullptr);
    if (!skill) return;
    mSkillLevelDesc->SetText(FormatText("{0}/{1}", LevelAt(career, position), skill->LvMax));
    LoadManager::SetImageSprite(mSkillIcon, skill->Icon);
    SetOpen(IsOpen(career, position));
  }

  // A fill still under way must stop first. Otherwise it would go on adding to the amount set
  // here, and would then open the next cell although the career may have changed or been reset.
  void SetLink(bool lit) {
    StopAllRoutines();
    if (mLight) mLight->SetFillAmount(lit ? 1 : 0);
  }

  // Fills the link, and then opens the cell that it leads to.
  void SetLightState(Ref<UI_GuildSkillItem> next) {
    if (mLight) StartRoutine(FillLink(next));
  }

  WIDGET(Button, mBtn);
  WIDGET(Node, mSelected);

 private:
  void SetOpen(bool open) {
    mTrigle->SetActive(open);
    ShowGrey({mSkillIcon}, !open);
  }

  Task<> FillLink(Ref<UI_GuildSkillItem> next) {
    constexpr float kStep = 0.04f;
    constexpr float kStepSeconds = 0.01f;
    // From empty this takes about 25 steps of 0.04, so at least a quarter of a second. A link that
    // is full already skips the loop.
    while (mLight->FillAmount() < 1) {
      co_await Seconds(kStepSeconds);
      mLight->SetFillAmount(mLight->FillAmount() + kStep);
    }
    // The full link gets a frame to itself before the next cell opens.
    co_await NextFrame();
    next->SetOpen(true);
  }

  WIDGET(Image, mSkillIcon);
  WIDGET(Text, mSkillLevelDesc);
  WIDGET(Node, mTrigle);
  OPTIONAL_WIDGET(Image, mLight);
};
COMPONENT(UI_GuildSkillItem);

// One bonus, now and at the next level.
class GuildSkillBonus final : public Component {
 public:
  void Show(const GuildSkillData& skill, size_t line, int level) {
    // A skill may have fewer bonuses than the form has lines, and an entry whose AttrTypeDes is
    // below 1 counts as none. The index is checked first, so the entry is read only if it exists.
    const bool granted = line < skill.AttrType.size() && skill.AttrType[line].AttrTypeDes >= 1;
    SetActive(granted);
    if (!granted) return;
    mAttrNow->SetText(Global::GetCareerName(skill.Type) + Global::FindString(skill.AttrType[line].AttrTypeDes) +
                      BonusText(skill, line, level));
    // At 4 of 5 the line shows the values of levels 4 and 5; at 5 of 5 the arrow and the next
    // value go, and no level beyond the maximum is asked for.
    const bool canRise = level < skill.LvMax;
    mArrow->SetActive(canRise);
    mAttrNext->SetActive(canRise);
    if (canRise) mAttrNext->SetText(BonusText(skill, line, level + 1));
  }

 private:
  WIDGET(Text, mAttrNow);
  WIDGET(Node, mArrow);
  WIDGET(Text, mAttrNext);
};
COMPONENT(GuildSkillBonus);

// Requirements and prices are only shown; the server checks them.
class UI_GuildSkillPanel final : public UIBaseForm {
  // Careers start at 1, so this differs from any career that a tab can select.
  static constexpr int kNoCareer = 0;

  void OnCreate() override {
    // Tabs count from 0 and careers from 1: tab 0 selects career 1.
    mTagController->onSelect = {this, [this](int tag) { SelectCareer(tag + 1); }};
    for (int position = 0; position < MaxCount; ++position) {
      mSkillItems.at(position)->mBtn->onClick.Add(this, [this, position] { SelectSkill(position); });
    }
    mLevelUpBtn->onClick.Add(this, &UI_GuildSkillPanel::QuestLevelUp);
    mRefreshBtn->onClick.Add(this, &UI_GuildSkillPanel::OpenReset);
    mQuesetResetBtn->onClick.Add(this, &UI_GuildSkillPanel::QuestReset);
    mCloseResetBtn->onClick.Add(this, [this] { mResetWinObj->SetActive(false); });
  }

  void OnInitedData(const Args&) override {
    mResetWinObj->SetActive(false);
    // Must come before Select. If career 1 were still stored from the last visit, SelectCareer
    // would take the first tab for a repeat and return without drawing anything.
    mCurCarrerType = kNoCareer;
    mTagController->Select(0);
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshGuildSkill>(0)) {
      case RefreshGuildSkill::LevelUp: return ShowLevelUp();
      // A reset can change the whole chain, links included, so every cell is redrawn; the selected
      // position is kept and its details are refreshed.
      case RefreshGuildSkill::Reset: DrawChain(); SelectSkill(mCurSlectedSkillIndex);
    }
  }

  void SelectCareer(int career) {
    // Stores the new career and compares the old one in a single step. Choosing the same tab again
    // changes nothing, so the selected skill stays selected.
    if (std::exchange(mCurCarrerType, career) == career) return;
    mCurCareerIcon->SetSprite(mCareers.at(career - 1));
    DrawChain();
    SelectSkill(0);
  }

  void DrawChain() {
    for (int position = 0; position < MaxCount; ++position) {
      mSkillItems.at(position)->Draw(mCurCarrerType, position);
      // A link is lit when the skill that it leads to is open. For the last cell this asks about
      // MaxCount, a position with no cell, so IsOpen has to accept it.
      mSkillItems.at(position)->SetLink(IsOpen(mCurCarrerType, position + 1));
    }
  }

  void SelectSkill(int position) {
    mCurSlectedSkillIndex = position;
    for (int other = 0; other < MaxCount; ++other) mSkillItems.at(other)->mSelected->SetActive(other == position);
    const GuildSkillData* skill = RowAt(mCurCarrerType, position);
    mDetails->SetActive(skill != nullptr);
    if (skill) ShowDetails(*skill, LevelAt(mCurCarrerType, position), IsOpen(mCurCarrerType, position));
  }

  // A skill below its maximum shows the price part, with the requirement text added while it is
  // still closed; at the maximum the top-level mark takes that place. The grey button icon is only
  // a sign, since QuestLevelUp sends its request regardless.
  void ShowDetails(const GuildSkillData& skill, int level, bool open) {
    LoadManager::SetImageSprite(mSkillIcon, skill.Icon);
    mSkillName->SetText(Global::FindString(skill.Name));
    for (size_t line = 0; line < mBonuses.size(); ++line) mBonuses[line]->Show(skill, line, level);
    const bool canRise = level < skill.LvMax;
    mLevelLessDesc->SetActive(canRise && !open);
    mLevelLessDesc->SetText(Global::GetString(kRequirementText, skill.DemandLv));
    ShowGrey({mQuestBtnIcon}, !open);
    mObj1->SetActive(canRise);
    mTopLevel->SetActive(!canRise);
    const Price price = PriceOfNext(skill, level);
    ShowCost(mNeedGoldNum, kGoldItem, price.gold);
    ShowCost(mNeedItemNum, kGuildPointItem, price.points);
  }

  static void ShowCost(Ref<CostLabel> label, int itemId, int64_t cost) {
    // Owning exactly the cost is enough: with 100 owned, a cost of 100 is plain and 101 turns red.
    const bool enough = Player().GetOwnedCount(itemId) >= cost;
    label->ShowText(itemId, FormatText(enough ? "{0}" : "<color=#FF2D2DFF>{0}</color>", cost));
  }

  // Redraws just the selected cell and its details. The next cell is left to SetLightState, which
  // opens it when the link has filled. IsOpen must be false after the last position, because no
  // cell follows it.
  void ShowLevelUp() {
    const int position = mCurSlectedSkillIndex;
    const Ref<UI_GuildSkillItem> cell = mSkillItems.at(position);
    cell->Draw(mCurCarrerType, position);
    // A link that is full already stays as it is.
    if (IsOpen(mCurCarrerType, position + 1)) cell->SetLightState(mSkillItems.at(position + 1));
    SelectSkill(position);
    Celebrate(cell->mBtn->node(), "level_up");
  }

  void QuestLevelUp() {
    // The server counts skills from 1, so position 0 is sent as index 1.
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDSKILLUP, {{"type", mCurCarrerType}, {"index", mCurSlectedSkillIndex + 1}});
  }

  // One learned skill in this career is enough to offer a reset; with none, a tip appears and the
  // window stays closed. The price is worked out on opening, and is 0 while the reset is free.
  void OpenReset() {
    bool learned = false;
    for (int position = 0; position < MaxCount; ++position) learned |= LevelAt(mCurCarrerType, position) > 0;
    if (!learned) return TopTips::ShowTopTips(kNothingToReset);
    mResetWinObj->SetActive(true);
    mResetNeedDiamond->SetNumber(IsResetFree(mCurCarrerType) ? 0 : GameConfigData::GuildSkillResetDiamond);
  }

  void QuestReset() {
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDRESET, {{"type", mCurCarrerType}});
    // The window closes without waiting for the reply. The chain keeps its old levels until the
    // Reset refresh redraws it.
    mResetWinObj->SetActive(false);
  }

  WIDGET(GuildTagController, mTagController);
  // In career order, with career 1 at index 0; each career tab needs its picture here.
  PROPERTY(std::vector<std::shared_ptr<Sprite>>, mCareers);
  WIDGETS(UI_GuildSkillItem, mSkillItems);
  WIDGET(Image, mCurCareerIcon);
  WIDGET(Node, mDetails);
  WIDGET(Image, mSkillIcon);
  WIDGET(Text, mSkillName);
  WIDGETS(GuildSkillBonus, mBonuses);
  WIDGET(Text, mLevelLessDesc);
  WIDGET(Node, mObj1);
  WIDGET(Node, mTopLevel);
  WIDGET(CostLabel, mNeedGoldNum);
  WIDGET(CostLabel, mNeedItemNum);
  WIDGET(Button, mLevelUpBtn);
  WIDGET(Image, mQuestBtnIcon);
  WIDGET(Button, mRefreshBtn);
  WIDGET(Node, mResetWinObj);
  WIDGET(Text, mResetNeedDiamond);
  WIDGET(Button, mQuesetResetBtn);
  WIDGET(Button, mCloseResetBtn);
  int mCurCarrerType = kNoCareer;
  int mCurSlectedSkillIndex = 0;
};
COMPONENT(UI_GuildSkillPanel);

}  // namespace
