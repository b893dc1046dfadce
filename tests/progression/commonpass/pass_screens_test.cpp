// The season pass screens driven as a player drives them: claims on the board, the gold pass
// bought through the stand-in store (and refused on cancel), and the end of a pass routing
// every way in to its dialog. The boards are drawn headless.
#include <gtest/gtest.h>

#include "client/rows/RewardBoxData.h"
#include "client/ui/rewards/HeroRandomItem.h"
#include "client/ui/rewards/RewardBoxShowDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/progression/PurchaseFixture.h"
#include "tests/progression/ScreenFixture.h"
#include "tests/framework/support/Toast.h"

namespace GameClient::Testing {
namespace {

using UI::Testing::ScreenDriver;

// Plays the season pass board and its dialogs by clicking object paths, then checks pass state,
// item amounts and what is on top of the screen. A test boots the menu first and puts the pass
// into a chosen state with StartPass, so that the screens opened afterwards are built from that
// state. Frames are stepped after a click before its outcome is read, and purchases are awaited by
// condition. Row gives the path of one reward cell, which Board() looks up under the current
// board.
std::string Row(int level, bool gold) {
  return "ScrollReward/Viewport/Content/Level_" + std::to_string(level) +
         (gold ? "/RewardGold" : "/RewardCommon");
}

// Joins the purchase and screen fixtures and adds shortcuts for the pass. The helpers write and
// read the live pass module, so they need a booted client.
class PassScreensTest : public ScreenFixture<PurchaseFixture> {
 protected:
  // Takes the routed entry, which leads to the board only while the pass has not ended, so the
  // pass state has to be set before this call.
  void OpenBoard() {
    OpenCommonPass();
    Frames(3);
    ASSERT_NE(CommonPassBoard::Ins(), nullptr);
  }
  // Builds a new driver on each call, because the board may have been closed and opened again in
  // between. The board must be open, as its instance is dereferenced.
  ScreenDriver Board() { return ScreenDriver(CommonPassBoard::Ins()->gameObject()); }
  // Writes the running state straight into the module, without earning points or claiming
  // anything. Tests of an ended pass overwrite EndTime after this call.
  void StartPass(int level) {
    Pass().IsPassUnlocked = true;
    Pass().CurPassState = PassState::Started;
    Pass().SetEndTime();
    Pass().CurPassLevel = level;
  }
  std::string Toast() { return ::Testing::ToastText(); }
  // The special box is the list's last entry.
  static constexpr const char* kSpecialBox = "ScrollReward/Viewport/Content/ObjSpecialRewardBoxProgress";
  // Position 1 is the end of the list that holds the special box and 0 the end with level 1. The
  // frames let the board react to the scroll.
  void ScrollToTheSpecialBox() {
    Board().Find("ScrollReward")->GetComponent<UI::ScrollRect>()->SetVerticalNormalizedPosition(1);
    Frames(2);
  }
  // Reads the stored claim flag of the current theme, not what the board shows. The level must
  // exist in that theme, since the info is used without a null check.
  bool Claimed(int level, bool gold) {
    CommonPassLevelInfo* info = Pass().GetCommonPassLevelInfo(Pass().CurPassTheme, level);
    return gold ? info->IsGoldRewardGet : info->IsCommonRewardGet;
  }
};

TEST_F(PassScreensTest, TheBoardClaimsAFreeAndAGoldRewardAndShowsWhatWasPaid) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  Pass().IsGoldPassUnlocked = true;
  OpenBoard();
  Screenshot("pass_board");
  // Level 2's free reward waits for level 1's.
  EXPECT_FALSE(Board().Find(Row(2, false) + "/BtnGet")->ActiveSelf());
  EXPECT_FALSE(Board().Find(Row(3, false) + "/BtnGet")->ActiveSelf());
  // Level 3 is not reached at pass level 2, so it shows a lock, while level 2 is reached and
  // merely lacks its button.
  EXPECT_TRUE(Board().Find(Row(3, false) + "/ObjImgLock")->ActiveSelf());

  const int gold = Amount(ItemType::Gold);
  ASSERT_TRUE(Board().Click(Row(1, false) + "/BtnGet"));
  Frames(40);
  EXPECT_TRUE(Claimed(1, false));
  // Only a rise is asked for, so the test does not depend on the amount in the reward table.
  EXPECT_GT(Amount(ItemType::Gold), gold);
  Continue();
  EXPECT_TRUE(Board().Find(Row(1, false) + "/ObjImgGot")->ActiveSelf());
  // The claim of level 1 is what frees level 2's button, which was hidden above.
  EXPECT_TRUE(Board().Find(Row(2, false) + "/BtnGet")->ActiveSelf());

  const int diamonds = Amount(ItemType::Diamond);
  ASSERT_TRUE(Board().Click(Row(1, true) + "/BtnGet"));
  Frames(40);
  EXPECT_TRUE(Claimed(1, true));
  EXPECT_GT(Amount(ItemType::Diamond), diamonds);  // level 1's gold reward: diamonds
  Continue();
  EXPECT_FALSE(Board().Find(Row(1, true) + "/BtnGet")->ActiveSelf());
}

// The preview on top: its row, grade and faces, closed again by `closeWith`.
struct Preview {
  // Compared with the ID of the box row the preview loaded, which tells the free cell's box from
  // the gold cell's.
  int boxId;
  // Both boxes here are grade 0; the pass chest further down previews as grade 2.
  int grade;
  // Sprite name expected on the upper box image, ImgBoxT.
  const char* lid;
  bool okShown;  // else the gold-track caption
  // Path, below the dialog, of the button clicked to close this preview.
  const char* closeWith;
};

TEST_F(PassScreensTest, BoxRewardsNotYetClaimableOpenTheirPreviewWhichGrantsNothing) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);  // level 5 (a wooden chest free, a large one gold) is out of reach
  OpenBoard();
  // Taken once before both previews and compared after the loop, so a grant by either one would
  // show.
  const int gold = Amount(ItemType::Gold), diamonds = Amount(ItemType::Diamond);
  // The two cells cover both forms of the dialog: the free one closes by its OK button, the gold
  // one shows the caption instead and closes by BtnClose.
  const std::pair<std::string, Preview> cases[] = {
      {Row(5, false), {4, 0, "CommonNormal_T", true, "Content/ObjBtn"}},
      {Row(5, true), {5, 0, "CommonNormalAdvanced_T", false, "Content/BtnClose"}},
  };
  for (const auto& [cell, want] : cases) {
    SCOPED_TRACE(cell);
    ASSERT_TRUE(Board().Click(cell + "/BtnTip"));
    Frames(30);
    RewardBoxShowDialog* preview = Top<RewardBoxShowDialog>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Data(), nullptr);
    EXPECT_EQ(preview->Data()->ID, want.boxId);
    EXPECT_EQ(preview->Grade(), want.grade);
    ScreenDriver dialog(preview->gameObject());
    EXPECT_EQ(dialog.Find("Content/ImgBox/ImgBoxT")->GetComponent<UI::Image>()->sprite->name, want.lid);
    EXPECT_EQ(dialog.Find("Content/ObjBtn")->ActiveSelf(), want.okShown);
    EXPECT_EQ(dialog.Find("Content/ObjBuyTxt")->ActiveSelf(), !want.okShown);
    // One cell for each reward of the box row, so none is dropped or merged in the preview.
    EXPECT_EQ(static_cast<std::size_t>(dialog.Find("Content/TransContent")->ChildCount()), preview->Data()->Reward.size());
    if (want.boxId == 4) Screenshot("pass_box_preview");
    ASSERT_TRUE(dialog.Click(want.closeWith));
    Frames(40);
    EXPECT_EQ(Top<RewardBoxShowDialog>(), nullptr);
    // Closing the preview must uncover the board, not close it as well.
    EXPECT_NE(CommonPassBoard::Ins(), nullptr);
  }
  EXPECT_EQ(Amount(ItemType::Gold), gold);
  EXPECT_EQ(Amount(ItemType::Diamond), diamonds);

  // Claimable, the box waits for its claim button; claimed, the tap tells so.
  Pass().CurPassLevel = 5;
  // A free reward waits for the ones before it, so levels 1 to 4 are marked claimed to make level
  // 5 the next one in turn.
  for (int level = 1; level <= 4; ++level) Pass().GetCommonPassLevelInfo(Pass().CurPassTheme, level)->IsCommonRewardGet = true;
  // The fields were written directly, so the event is raised by hand to have the board refresh
  // before the tap.
  CommonPassModule::EventOnRefreshCommonPass.Trigger();
  Frames(3);
  ASSERT_TRUE(Board().Click(Row(5, false) + "/BtnTip"));
  Frames(30);
  EXPECT_EQ(Top<RewardBoxShowDialog>(), nullptr);
  // No event or frame comes between this write and the tap, so the tap has to look at the claim
  // flag itself.
  Pass().GetCommonPassLevelInfo(Pass().CurPassTheme, 5)->IsCommonRewardGet = true;
  ASSERT_TRUE(Board().Click(Row(5, false) + "/BtnTip"));
  Frames(3);
  EXPECT_EQ(Top<RewardBoxShowDialog>(), nullptr);
  EXPECT_EQ(Toast(), Framework::LocalizedUtil::T("UI_COMMON_PASS_TIP_GET_REWARD_ALREADY"));
  // The tap area lies over its reward cell, so a plain reward on a locked track tells why too.
  ASSERT_TRUE(Board().Click(Row(3, true) + "/BtnTip"));
  Frames(3);
  // Level 3 is reached at pass level 5, so the locked gold track is the reason left to tell.
  EXPECT_EQ(Toast(), Framework::LocalizedUtil::T("UI_COMMON_PASS_TIP_UNLOCK_GOLD_PASS"));
}

TEST_F(PassScreensTest, TheSpecialBoxBeforeItsThousandPointsShowsThePassChestAsAGoldenOne) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(Pass().GetMaxLevel());
  // 350 of the 1000 points a box costs, so the tap can only preview it.
  Pass().SpecialRewardBoxPoint = 350;
  OpenBoard();
  ScrollToTheSpecialBox();
  ASSERT_TRUE(Board().Click(kSpecialBox + std::string("/BtnSpecialRewardBox")));
  Frames(30);
  RewardBoxShowDialog* preview = Top<RewardBoxShowDialog>();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->Data(), nullptr);
  // The row keeps the pass's own box type; only the grade, the sprites and the title checked below
  // are those of a golden chest.
  EXPECT_EQ(preview->Data()->Type, RewardBoxType::CommonPassSpecific);
  EXPECT_EQ(preview->Grade(), 2);
  ScreenDriver dialog(preview->gameObject());
  EXPECT_EQ(dialog.Find("Content/ImgBox/ImgBoxB")->GetComponent<UI::Image>()->sprite->name, "CommonGoldAdvanced_B");
  EXPECT_EQ(dialog.Find("Content/TxtBoxName")->GetComponent<UI::Text>()->text,
            Framework::LocalizedUtil::T("BOX_TITLE_CommonGold"));
  EXPECT_TRUE(dialog.Find("Content/ObjBtn")->ActiveSelf());
  EXPECT_EQ(Pass().SpecialRewardBoxPoint, 350) << "a preview opens nothing";
}

TEST_F(PassScreensTest, TheClaimAllListShowsTheSpecialBoxsRandomPiecesInTheirPoolsCell) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(Pass().GetMaxLevel());
  Pass().SpecialRewardBoxPoint = 1000;  // one special box waits: diamonds, a key, 10 mixed pieces
  // Shown directly, as this test needs the claim list and not the board.
  CommonPassGetAllRewardDialog* claim = CommonPassGetAllRewardDialog::Show();
  ASSERT_NE(claim, nullptr);
  Frames(30);
  Engine::GameObject* cells = ScreenDriver(claim->gameObject()).Find("Content/Shown/TransReards");
  ASSERT_NE(cells, nullptr);
  int pools = 0;
  for (int i = 0; i < cells->ChildCount(); ++i) {
    // Cells of other kinds yield null here and are skipped; only the pool cells are counted.
    if (auto* cell = cells->GetChild(i)->GetComponent<HeroRandomItem>()) {
      ++pools;
      EXPECT_EQ(cell->PoolType(), RewardType::HeroPuzzleRandomCU);
      EXPECT_EQ(cell->TxtNum->text, "x10");
    }
  }
  // The ten pieces share one cell. The count also catches a list without such a cell, for which
  // the checks inside the loop would never run.
  EXPECT_EQ(pools, 1);
  Screenshot("pass_claim_all_pool_cell");
}

// The header's two buttons read on one line in every language, in a readable size, and the
// board's header shows its theme and a countdown in days.
TEST_F(PassScreensTest, TheHeaderButtonsReadOnOneLineInEveryLanguage) {
  BootMenu();
  StartPass(3);
  for (Framework::LanguageEnum lang :
       {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    Framework::Localization::SetLanguage(lang);
    // The texts are dropped and loaded again after the language changes and before the board
    // opens, so the captions are built from the new language.
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::Load_ScriptText();
    OpenBoard();
    for (const char* button : {"Header/BtnActive", "Header/BtnUnlockLevel"}) {
      const auto* label = Board().Find(std::string(button) + "/Label")->GetComponent<UI::Text>();
      SCOPED_TRACE(Framework::LanguageName(lang) + " " + label->text);
      // With wrapping off the caption cannot break into a second line, so the width check below
      // decides whether it fits.
      EXPECT_FALSE(label->wrap);
      // Half a unit of slack absorbs rounding: a caption of 200.4 passes in a label 200 wide, one
      // of 201 does not.
      EXPECT_LE(label->PreferredWidth(), label->rectTransform().Size().x + 0.5f);
      EXPECT_GE(label->fontSize, 30) << "a button's caption, not fine print";
    }
    if (lang == Framework::LanguageEnum::en) {
      // npos means the word does not occur in the title. It is an English word, so only the
      // English round looks for it.
      EXPECT_EQ(Board().Find("Header/TxtTitle")->GetComponent<UI::Text>()->text.find("Ground"), std::string::npos);
    }
    // Leaves the board, so that the next round opens it again with its own language.
    UI::UIMod<ModMenu>::Ins()->Back(true);
    Frames(20);
  }
  // The language and the dictionary are shared by the whole process, so English is put back for
  // the tests that run afterwards.
  Framework::Localization::SetLanguage(Framework::LanguageEnum::en);
  Framework::LocalizedDict::Instance().UnLoad();
  Framework::LString::Load_ScriptText();
}

TEST_F(PassScreensTest, ALevelBoughtOnTheBoardCostsThirtyDiamonds) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(3);
  // 45 pays for one level at 30 and leaves 15, which is too little for a second.
  Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(45);
  OpenBoard();
  ASSERT_TRUE(Board().Click("Header/BtnUnlockLevel"));
  Frames(40);
  auto* confirm = Top<CommonPassUnLockLevelDialog>();
  ASSERT_NE(confirm, nullptr);
  // BtnFree is the button that confirms the payment here: 45 - 30 = 15 diamonds remain and the
  // level goes from 3 to 4.
  ASSERT_TRUE(ScreenDriver(confirm->gameObject()).Click("Content/BtnFree"));
  Frames(40);
  EXPECT_EQ(Pass().CurPassLevel, 4);
  EXPECT_EQ(Amount(ItemType::Diamond), 15);
  // Fifteen diamonds are not enough: the diamond shortage dialog, no confirmation.
  RecordingRewardBoxes shop;
  // Must be in place before the next click, so that the shortage request lands in the recorder's
  // list.
  shop.Install();
  ASSERT_TRUE(Board().Click("Header/BtnUnlockLevel"));
  Frames(5);
  EXPECT_EQ(Top<CommonPassUnLockLevelDialog>(), nullptr);
  // Compares the whole list: exactly one request, with the first flag set and the second clear.
  EXPECT_EQ(shop.shortages, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_EQ(Pass().CurPassLevel, 4);
}

TEST_F(PassScreensTest, TheSecondTierBoughtAtLevelZeroPaysTenLevelsInOneClaim) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(0);
  OpenBoard();
  ASSERT_TRUE(Board().Click("Header/BtnActive"));
  Frames(40);
  auto* buy = Top<CommonPassBuyGoldPassDialog>();
  ASSERT_NE(buy, nullptr);
  Screenshot("gold_pass_dialog");
  ASSERT_TRUE(ScreenDriver(buy->gameObject()).Click("Content/GoldPass/BtnBuyGoldPass"));
  // The store's answer arrives some frames after the click, so the test waits for the unlock
  // itself and not for a fixed time.
  ASSERT_TRUE(WaitFrames([&] { return Pass().IsGoldPassUnlocked; }));
  // The unlock comes before the claim dialog is up; these frames give it time to appear.
  Frames(60);
  EXPECT_EQ(Pass().CurPassLevel, 10);
  auto* claim = Top<CommonPassGetAllRewardDialog>();
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(Board().Find("Header/BtnActive")->ActiveSelf());
  ASSERT_TRUE(ScreenDriver(claim->gameObject()).Click("Content/Shown/BtnGet"));
  Frames(40);
  for (int level = 1; level <= 10; ++level) {
    // One click has to set both flags on ten levels, twenty claims in all.
    EXPECT_TRUE(Claimed(level, false) && Claimed(level, true)) << level;
  }
  // Level 11 is the first one not reached, so the claim must stop short of it.
  EXPECT_FALSE(Claimed(11, false));
  Continue();
  // The purchase is the one transaction; claiming its levels adds none.
  EXPECT_EQ(SaveNow()["ModIAP"]["Transactions"].Count(), 1);
}

TEST_F(PassScreensTest, ACancelledPurchaseLeavesTheDialogOpenAndThePassAsItWas) {
  UseDesktopHost(HostAnswerMode::Cancel);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  OpenGoldPassPurchase();
  Frames(40);
  auto* buy = Top<CommonPassBuyGoldPassDialog>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(ScreenDriver(buy->gameObject()).Click("Content/CommonPass/BtnBuyCommonPass"));
  // A cancel changes nothing in the pass that could be waited for, so the end of the dialog's own
  // buying state is the signal.
  ASSERT_TRUE(WaitFrames([&] { return !buy->Buying(); }));
  Frames(5);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);
  EXPECT_EQ(Pass().CurPassLevel, 2);
  // Compares the pointer, so a dialog closed and replaced by a new one would fail too.
  EXPECT_EQ(Top<CommonPassBuyGoldPassDialog>(), buy);
}

TEST_F(PassScreensTest, WhileThePassHasEndedEveryWayInOpensTheEndOfPassDialog) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(3);
  Pass().EndTime = 1;  // long past
  // Moves the state from Started to End on account of the past end time; the routing below depends
  // on that state.
  Pass().CheckEnd();
  ASSERT_EQ(Pass().CurPassState, PassState::End);

  OpenGoldPassPurchase();  // the shop's and the board's purchase entry
  Frames(40);
  EXPECT_EQ(Top<CommonPassBuyGoldPassDialog>(), nullptr);
  auto* end = Top<CommonPassBeforeBuyRewardDialog>();
  ASSERT_NE(end, nullptr);
  Screenshot("pass_end_dialog");
  ASSERT_TRUE(ScreenDriver(end->gameObject()).Click("Content/Shown/BtnGet"));  // the free rewards
  Frames(40);
  // Claiming at the end closes the old pass and starts the next at once, so level 3 falls back to
  // 0.
  EXPECT_EQ(Pass().CurPassState, PassState::Started);
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);
  Continue();
  // The entry that is diverted while the pass has ended leads to the board again.
  OpenCommonPass();
  Frames(3);
  EXPECT_NE(CommonPassBoard::Ins(), nullptr);
}

TEST_F(PassScreensTest, BuyingAtTheEndPaysBothTracksOfReachedLevelsAndStartsTheNextPass) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  Pass().EndTime = 1;
  Pass().CheckEnd();
  OpenCommonPass();
  Frames(40);
  // The ordinary entry is diverted as well: the dialog opens in place of the board.
  EXPECT_EQ(CommonPassBoard::Ins(), nullptr);
  auto* end = Top<CommonPassBeforeBuyRewardDialog>();
  ASSERT_NE(end, nullptr);
  const int diamonds = Amount(ItemType::Diamond);
  ASSERT_TRUE(ScreenDriver(end->gameObject()).Click("Content/Shown/BtnMoreGet"));
  // The state was End before the click, so Started shows that the purchase went through and the
  // next pass has begun.
  ASSERT_TRUE(WaitFrames([&] { return Pass().CurPassState == PassState::Started; }));
  Frames(40);
  EXPECT_GT(Amount(ItemType::Diamond), diamonds);  // level 1's gold diamonds
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);  // the next pass starts without it
  // The rewards of the old pass are still shown although the module already holds the new one.
  EXPECT_NE(Top<RewardGetDialog>(), nullptr);
}

TEST_F(PassScreensTest, ALockedPassTaskOffersTheGoldPass) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(1);
  TaskDialog::Show();
  Frames(40);
  TaskModule& tasks = *Client::Ins()->Task;
  // The first task names the path below, so an empty list has to stop the test here.
  ASSERT_FALSE(tasks.TodayDailyPassTaskList.empty());
  // Built from the task's own ID, so the test works whichever pass task leads today's list.
  const std::string lock = "Content/Daily/Task_" + std::to_string(tasks.TodayDailyPassTaskList[0]->ID) + "/ObjLock";
  ScreenDriver dialog(TaskDialog::Shown()->gameObject());
  ASSERT_TRUE(dialog.Find(lock)->ActiveSelf());
  ASSERT_TRUE(dialog.Click(lock));
  Frames(40);
  EXPECT_NE(Top<CommonPassBuyGoldPassDialog>(), nullptr);
}

// The special box's glow shows while a box can be opened and the box is scrolled into the
// list's view; opening it hands the chest's contents to the box opening as the golden box.
TEST_F(PassScreensTest, TheSpecialBoxGlowsWhileItCanOpenAndIsInViewAndOpensAsTheGoldenBox) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  RecordingRewardBoxes boxes;
  // Installed before the box is clicked, so that the opening is recorded with its type and
  // contents.
  boxes.Install();
  StartPass(Pass().GetMaxLevel());
  // 1250 is one box at 1000 points and 250 towards the next.
  Pass().SpecialRewardBoxPoint = 1250;
  OpenBoard();
  auto* scroll = Board().Find("ScrollReward")->GetComponent<UI::ScrollRect>();
  // Kept for the whole test: the same object is switched on and off as the points and the scroll
  // position change.
  Engine::GameObject* glow = Board().Find(kSpecialBox + std::string("/ObjEff"));
  ASSERT_NE(glow, nullptr);
  scroll->SetVerticalNormalizedPosition(0);  // level 1 at the top: the box lies below the view
  Frames(2);
  EXPECT_FALSE(glow->ActiveSelf());
  ScrollToTheSpecialBox();
  EXPECT_TRUE(glow->ActiveSelf());
  Screenshot("pass_special_box_glow");
  // One point short of a box. No event is raised, so the glow has to follow the points by itself
  // within the two frames.
  Pass().SpecialRewardBoxPoint = 999;
  Frames(2);
  EXPECT_FALSE(glow->ActiveSelf()) << "no box to open";
  Pass().SpecialRewardBoxPoint = 1250;
  Frames(2);
  ASSERT_TRUE(Board().Click(kSpecialBox + std::string("/BtnSpecialRewardBox")));
  Frames(2);
  ASSERT_EQ(boxes.openings.size(), 1u);
  EXPECT_EQ(boxes.openings[0].type, RewardBoxType::CommonGoldAdvanced);
  EXPECT_GE(boxes.openings[0].granted.size(), 3u) << "diamonds, a key and the mixed pieces";
  // 1250 - 1000 = 250. The rest is less than a box costs, so the glow goes out although the box is
  // still in view.
  EXPECT_EQ(Pass().SpecialRewardBoxPoint, 250);
  EXPECT_FALSE(glow->ActiveSelf());
  // The contents went to the opening, so nothing may also be left in this list to be shown.
  EXPECT_TRUE(Game().BoxRewardToShowList.empty());
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

// "Gold rewards this month": the panel ends under its cells (no empty lower part), and every
// cell reads its count, a single chest's "x1" too.
TEST_F(PassScreensTest, TheGoldRewardsListFitsItsPanelAndCountsEveryChest) {
  BootMenu();
  StartPass(2);
  GoldPassInfoDialog* dialog = GoldPassInfoDialog::Show();
  ASSERT_NE(dialog, nullptr);
  Frames(40);
  Engine::GameObject* content = ScreenDriver(dialog->gameObject()).Find("Content");
  Engine::GameObject* cells = content->Find("Shown/TransReards");
  ASSERT_NE(cells, nullptr);
  int chests = 0;
  for (int i = 0; i < cells->ChildCount(); ++i) {
    Engine::GameObject* cell = cells->GetChild(i);
    Engine::GameObject* count = cell->Find("TxtNum");
    // Stops at the first cell without a count label, since the label is dereferenced next.
    ASSERT_NE(count, nullptr) << cell->Name();
    EXPECT_NE(count->GetComponent<UI::Text>()->text, "") << cell->Name() << " has no count";
    // The comparison adds 1 for a cell that reads exactly "x1" and 0 for any other.
    chests += count->GetComponent<UI::Text>()->text == "x1";
  }
  // A lower bound, because a reward that is no chest may read "x1" too.
  EXPECT_GE(chests, 3) << "the month's three chests";
  EXPECT_LT(UI::Testing::LargestEmptyBand(content), 200);
}

// The reward list runs down to the page's foot, whatever the page's height: no band of the
// page below it where the list stops short.
TEST_F(PassScreensTest, TheRewardListRunsDownToThePagesFoot) {
  BootMenu();
  StartPass(2);
  OpenBoard();
  auto* page = CommonPassBoard::Ins()->gameObject()->GetComponent<UI::RectTransform>();
  auto* list = Board().Find("ScrollReward")->GetComponent<UI::RectTransform>();
  // The page as the screen makes it, then as a taller window (a long phone) makes it.
  for (const float taller : {0.0f, 400.0f}) {
    SCOPED_TRACE(taller);
    // The negative margin pushes the page's lower edge out: 0 keeps the page at its normal height,
    // 400 makes it that much taller.
    page->Stretch(0, 0, 0, -taller);
    // The rectangles are read straight away without a frame in between, so the layout is run by
    // hand.
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect shown = page->WorldRect(), view = list->WorldRect();
    // y + h is the lower edge. The check works both ways: a list that runs more than 24 past the
    // foot fails like one that stops short.
    EXPECT_NEAR(view.y + view.h, shown.y + shown.h, 24)
        << "the list ends " << shown.y + shown.h - (view.y + view.h) << " units above the page's foot";
  }
}

}  // namespace
}  // namespace GameClient::Testing
