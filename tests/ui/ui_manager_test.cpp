/*
 * Checks how UIManager opens, stacks, hides and closes forms, and beside it the event mask, the
 * frame-rate probe and the argument list. The Forms tests play short scripts, in which + opens a
 * form, - closes it and > or ^ jumps; a lower-case letter is a pop-up and a capital a full-screen
 * form. Stack() then gives the open forms from the bottom up, and Calls() gives the hooks run
 * since it was last asked. Pass() lets game time go by, which loads and animations need before
 * their results can be checked.
 */
#include "ui/forms_fixture.h"
#include "ui/input_helpers.h"

COMPONENT(ProbeForm);

namespace {

// Notes when a layout that is about to be shown readies it: how many forms had been made by then.
class Paper final : public Texture {
 public:
  Paper() : Texture(1, 1) {}
  void ReadyAhead() override { readied.push_back(ProbeForm::created); }
  // Static, because the asset type's factory makes the papers and the test holds none of them. It
  // outlives each Paper, so a test that checks twice has to clear it in between.
  static inline std::vector<int> readied;
};
// Ignores the file's bytes, so an empty .paper in a bundle is enough to load one.
const AssetType kPaper(".paper", [](std::string, const std::string&) { return std::make_shared<Paper>(); });

TEST_F(Forms, StackMaskAndJumps) {
  // In a stack, parentheses mark a form that is open but hidden, and the bar stands just below the
  // pop-up that the mask lies under. Jumps made apart close one by one: after "+A >a >b", closing
  // b gives back a. Forms named in one jump go together: after "+A ^ab", closing b also closes a.
  const std::pair<const char*, const char*> cases[] = {
      {"+A", "(M) A"},
      {"+A +B -B", "(M) A"},
      {"+A -A", "M"},
      {"+A +B -A", "(M) (A) B"},
      {"+A +B +A", "(M) (A) B"},
      {"+a", "M |a"},
      {"+a +b", "M a |b"},
      {"+a +b -b", "M |a"},
      {"+A +a -a", "(M) A"},
      {"+A +a +b +B", "(M) (A) (a) (b) B"},
      {"+A +a +b +B -B", "(M) A a |b"},
      {"-M", ""},
      {"-M +a -a +A", "A"},
      // A jump brings the main form back under its forms, and closes as one.
      {"+A >a", "M (A) |a"},
      {"+A >a -a", "(M) A"},
      {"+A +a >B", "(M) (A) (a) B"},
      {"+A +a >B -B", "(M) A |a"},
      {"+a >Bc", "(M) (a) B |c"},
      {"+a >Bc -c", "M |a"},
      {">AB +c -c", "(M) (A) B"},
      {">AB +c -c -B", "M"},
      {"+A >a >b", "M (A) (a) |b"},
      {"+A >a >b -b", "M (A) |a"},
      {"+A >a >b -b -a", "(M) A"},
      {"+A ^ab", "(M) A a |b"},
      {"+A ^ab -b", "(M) A"},
      // What does not open leaves no trace.
      {"+A +! +? +#", "(M) A"},
      {"+A +a >!", "(M) A |a"},
      {"+A +a >A", "(M) A |a"},
      {"+A >! +a +b -b", "(M) A |a"},
      {"+A >a?b -b", "(M) A"},
  };
  for (const auto& [script, stack] : cases) {
    Restart();
    Play(script);
    EXPECT_EQ(Stack(), stack) << script;
    // Also holds for the scripts whose forms fail to open: a failed load must give the input back.
    EXPECT_FALSE(EventSystem::IsLocked()) << script;
  }
}

// The mask freezes the views below a pop-up in a picture, unless pop-ups hide the whole screen, where no picture would
// be seen: the views then go on, left undrawn, until nothing hides them.
TEST_F(Forms, APopUpOverTheWholeScreenNeedsNoFrozenPicture) {
  GameManager::SetEnableHD(false);
  const auto live = [this] { return m_layers->FindDescendant("_normal")->Get<Camera>()->IsEnabled(); };
  // The order counts. With o first, a later pop-up needs no picture and the camera stays on; with
  // a first, the views are frozen already, and opening o does not wake them.
  const std::pair<const char*, bool> cases[] = {
      {"+a", false}, {"+o", true}, {"+o +a", true}, {"+o +a -a", true}, {"+a +o", false}, {"+o -o", true},
  };
  for (const auto& [script, seen] : cases) {
    Restart();
    Play(script);
    EXPECT_EQ(live(), seen) << script;
  }
  // Uncovers the screen while the pop-up stays open: the views can be seen again, so they have to
  // be frozen after all.
  Restart();
  Play("+o");
  UIManager::LoadedForm(Id('o'))->node()->FindDescendant("cover")->SetActive(false);
  Pass(0.1f);
  EXPECT_FALSE(live());
}

// A pop-up that is about to be shown readies what it shows as its layout is read, in the game a frame before it shows:
// that frame has little else to do, while the pop-up's own also draws the screen behind it. A full-screen form, and a
// pop-up that is loaded to be kept, leave that to their first drawing.
TEST_F(Forms, APopUpReadiesWhatItShowsAsItsLayoutIsRead) {
  constexpr char kPaperPath[] = "Assets/ArtRes/notes/paper.paper";
  ShipBytes("notes", ZipOf(kPaperPath, ""));
  // Changes a copy of the installed table, so that the other letters keep their rows.
  std::vector<UIFormData> rows = TableWrapper<UIFormData>::GetDictionary();
  for (const auto& [letter, kind] :
       {std::pair{'r', R"( formType="PopUp")"}, {'R', ""}, {'q', R"( formType="PopUp")"}}) {
    const std::string name = "paper" + std::string(1, letter);
    const std::string xml =
        fmt::format(R"(<Node component="ProbeForm"{}><RawImage sprite="{}"/></Node>)", kind, kPaperPath);
    ShipBytes("prefabs/" + Safe(name), ZipOf(PathOf(name) + ".prefab", xml), {"notes"});
    // Rows are in character order from '#', so 'R' (82) is at index 82 - 35 = 47. The table holds
    // paths without their leading "Assets/".
    rows.at(letter - '#').Path = PathOf(name).substr(std::strlen("Assets/"));
  }
  TableWrapper<UIFormData>::Install(std::move(rows));
  ABData preloaded;
  preloaded._id = preloaded.ID = 'q';
  preloaded.Type = 2;
  TableWrapper<ABData>::Install({preloaded});
  Restart();

  // As the bundle gives its layout, before the form is made from it.
  Play("+r");
  // One entry, and a 0 in it: the picture was readied once, before the first ProbeForm was made.
  EXPECT_THAT(Paper::readied, testing::ElementsAre(0));
  EXPECT_EQ(Stack(), "M |r");
  Paper::readied.clear();
  Play("+R");
  UIManager::GetInstance()->StartRoutine(UIManager::Preload(1));
  Pass(0.2f);
  EXPECT_THAT(Paper::readied, testing::IsEmpty());
  // The forms are r, R and q. Without this count, the empty list above could also mean that q was
  // never loaded.
  EXPECT_EQ(ProbeForm::created, 3);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Forms, HooksRunOnChangesOnly) {
  // The second +A adds no call, as A is already on top.
  Play("+A +A +a");
  EXPECT_EQ(Calls(), "M.hide A.init a.init");
  Play("+B");
  EXPECT_EQ(Calls(), "a.hide A.hide B.init");
  // Z was never opened and A is hidden, so neither is refreshed. M is refreshed although it is
  // hidden too.
  for (const char letter : {'M', 'A', 'B', 'Z'}) UIManager::RefreshUIForms(Id(letter));
  EXPECT_EQ(Calls(), "M.refresh B.refresh");
  Play("-B");
  // M gets no display call, because A still covers it.
  EXPECT_EQ(Calls(), "B.close a.display A.display");
}

TEST_F(Forms, TheTopFormDecidesTheFixedLayer) {
  // Each step builds on the one before, with no restart. The jump to a form that cannot open must
  // leave the layer as F had it, and with F gone M is on top, which does not show it.
  const std::pair<const char*, bool> steps[] = {{"+F", true},  {"+k", true}, {"+a", false}, {"-a", false}, {"-k", true},
                                                {"+A", false}, {"-A", true}, {">!", true},  {"-F", false}};
  for (const auto& [step, shown] : steps) {
    Play(step);
    EXPECT_EQ(UIManager::GetInstance()->m_transFixed->IsActive(), shown) << step;
  }
}

TEST_F(Forms, AClickOnTheMaskClosesOnlyAnAutoPopUp) {
  Play("+a +u");
  // The first click closes u. The second reaches the mask under a, which has to stay.
  for (int click = 0; click < 2; ++click) {
    EventSystem::Click(Mask());
    EXPECT_EQ(Stack(), "M |a");
  }
}

TEST_F(Forms, AFormStaysShownWhenItsArgumentsAreWrong) {
  // A takes text, as the "7" in the battle test shows, so a number fails when it is read. The
  // error is reported, but the form is already open and stays so.
  UIManager::ShowUIForms(Id('A'), {7});
  Pass(0.1f);
  EXPECT_EQ(Stack(), "(M) A");
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("OnInitedData error : ")));
}

TEST_F(Forms, OverlappingShowsLoadEachFormOnce) {
  // All three requests come before a frame has passed, so the second one for a meets the first
  // still loading. It is refused with an error, and two forms are made in all.
  for (const char letter : {'a', 'u', 'a'}) UIManager::ShowUIForms(Id(letter));
  EXPECT_TRUE(EventSystem::IsLocked());
  EXPECT_TRUE(UIManager::isUILoading(Id('a')));
  EXPECT_FALSE(UIManager::isUILoading(Id('b')));
  Pass(0.2f);
  EXPECT_FALSE(UIManager::isUILoading(Id('a')));
  EXPECT_EQ(ProbeForm::created, 2);
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("请勿重复加载界面 ")));
}

TEST_F(Forms, PreloadEndsInSpiteOfFailuresAndSharesItsLoads) {
  std::vector<ABData> rows;
  // With Preload(5), u at level 6 is left out, while ? and ! fail to load. That leaves a and k,
  // the two forms counted below, although k is also asked for by the script while the preload
  // runs.
  for (const auto& [letter, level] : {std::pair{'a', 5}, {'?', 1}, {'!', 1}, {'k', 1}, {'u', 6}}) {
    ABData& row = rows.emplace_back();
    row._id = row.ID = letter;
    row.Type = 2;
    row.Lv = level;
  }
  TableWrapper<ABData>::Install(std::move(rows));
  const Routine<> preload = UIManager::GetInstance()->StartRoutine(UIManager::Preload(5));
  Play("+k");
  EXPECT_TRUE(preload.IsDone());
  EXPECT_EQ(ProbeForm::created, 2);
  EXPECT_EQ(Stack(), "M |k");
  EXPECT_FALSE(UIManager::LoadedForm(Id('a'))->node()->IsActive());
  // No time passes before the check: a form that is already loaded opens within the call.
  UIManager::ShowUIForms(Id('a'));
  EXPECT_EQ(Stack(), "M k |a");
}

TEST_F(Forms, AfterABattleFormsAreInitialisedAgainAndTheLastRequestJumps) {
  Play("+a");
  // Still loading when the scene changes, so it has to open afterwards with its argument kept,
  // seen as A.init7.
  UIManager::ShowUIForms(Id('A'), {"7"});
  UIManager::ChangeSceneBefore();
  m_layers->SetActive(false);
  // Both are requested while the layers are off. B leaves no trace, and b, the last, opens as a
  // jump: A is hidden and M displayed before b.init.
  Play("+B +b");
  // Empties the log, so that the check below sees only what the return from battle does.
  Calls();
  m_layers->SetActive(true);
  EXPECT_FALSE(EventSystem::IsLocked());
  UIManager::ChangeSceneAfter();
  Pass(0.1f);
  EXPECT_EQ(Calls(), "M.init a.init A.init7 A.hide M.display b.init");
  EXPECT_EQ(Stack(), "M (a) (A) |b");
}

TEST_F(Forms, TheThirtiethClosedFormTrimsTheTenLeastUsed) {
  const std::string often = "abcdefghijlmnopqrstv", seldom = "ABCDEGHIJK";
  // Opens and closes the 20 frequent forms twice and nine of the seldom ones once, which leaves 29
  // closed forms loaded. A is held back to be the thirtieth.
  for (const char letter : often + often + seldom.substr(1)) Play(fmt::format("+{0} -{0}", letter));
  const auto loaded = [](const std::string& letters) {
    return std::count_if(letters.begin(), letters.end(), [](char c) { return bool(UIManager::LoadedForm(Id(c))); });
  };
  EXPECT_EQ(loaded(often + seldom), 29);
  Play("+A -A");
  EXPECT_EQ(loaded(often), 20);
  EXPECT_EQ(loaded(seldom), 0);

  Play("+A");
  // Drops the closed forms only: M and A are open and stay loaded.
  UIManager::ReleaseCache();
  EXPECT_EQ(loaded(often), 0);
  EXPECT_EQ(loaded("MA"), 2);
}

TEST_F(Forms, APopUpReopenedWhileGrowingEndsAtItsFullSize) {
  Play("+a -a");
  UIManager::ShowUIForms(Id('a'));
  Pass(0.05f);
  const Ref<Node> root = UIManager::LoadedForm(Id('a'))->node();
  // Makes sure that the form is caught while it grows; otherwise the reopening below would prove
  // nothing.
  EXPECT_LT(root->Scale().x, 0.9f);
  UIManager::CloseUIForms(Id('a'));
  UIManager::ShowUIForms(Id('a'));
  Pass(0.5f);
  EXPECT_FLOAT_EQ(root->Scale().x, 1);
}

TEST_F(Forms, TheEventMaskCountsItsLongestLimitFromTheFirstCall) {
  const Ref<Node> mask = m_layers->FindDescendant("EventMask");
  // The limit of 5 replaces that of 2 but counts from second 0, not from second 1 when it is set,
  // and the later 1 does not shorten it. The mask is therefore up at 4.9 s and gone at 5.1 s.
  EventMask::Show(2);
  Pass(1);
  EventMask::Show(5);
  EventMask::Show(1);
  Pass(3.9f);
  EXPECT_TRUE(mask->IsActive());
  Pass(0.2f);
  EXPECT_FALSE(mask->IsActive());
}

TEST(FrameRateProbe, JudgesFiftyWindowsAtATime) {
  // Gives the game time at which the probe first reports, or 0 if it stays silent for 200 s.
  const auto secondsToVerdict = [](float frameTime) {
    FrameRateProbe probe;
    for (int frame = 1; frame * frameTime < 200; ++frame) {
      if (probe.CountFrame(frameTime)) return frame * frameTime;
    }
    return 0.f;
  };
  EXPECT_EQ(secondsToVerdict(1 / 16.f), 0);
  // A window closes with the first frame past one second, which is the ninth at 1/8 s: 50 windows
  // of 1.125 s make 56.25 s. Eighths and sixteenths are exact in a float, so the sums can be
  // compared with EXPECT_EQ.
  EXPECT_EQ(secondsToVerdict(1 / 8.f), 50 * 9 / 8.f);
}

TEST(Args, ChecksEveryRead) {
  const auto record = std::make_shared<std::string>("hero");
  const Args args{UIFormConst::Bag, int64_t{1} << 40, true, "text", nullptr, std::vector{1, 2}, record};
  EXPECT_EQ(args.Int(0), 15);
  EXPECT_EQ(args.Long(1), int64_t{1} << 40);
  EXPECT_EQ(args.List<int>(5), (std::vector{1, 2}));
  EXPECT_EQ(args.Record<std::string>(6), record);
  // A default stands in for a null, but not for a value of the wrong kind: the text at 3 throws
  // below even with a default given.
  EXPECT_EQ(args.Int(4, 9), 9);
  EXPECT_FALSE(args.Call(7));
  // Covers an index before the start and one past the end, as well as each value that is no int.
  // The 64-bit number at 1 is refused rather than cut short.
  for (const int notAnInt : {-1, 1, 2, 3, 4, 5, 7}) EXPECT_THROW(args.Int(notAnInt), std::invalid_argument) << notAnInt;
  EXPECT_THROW(args.Int(3, 9), std::invalid_argument);
  EXPECT_THROW(args.Record<int>(6), std::invalid_argument);
}

}  // namespace
