/*
 * Drives the account dialog by clicks and typing, then compares its page, toasts, saved state and
 * reported result. Open shows a dialog and keeps its group, screen driver and callback results in
 * the fixture; Fill, Tick and Press then act on that latest dialog. Press waits for requests to be
 * answered and runs a frame before the test looks at the outcome. Each test calls StartMenu before
 * its first Open.
 */
#include <gtest/gtest.h>

#include "client/boot/ModMenu.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/login/TavroPassUI.h"
#include "platform/screens/QRCodeDialog.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/framework/support/QRDecode.h"
#include "tests/platform/login/AccountServiceFixture.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Framework::LocalizedUtil::T;

// The account dialog in the menu scene, pressed through the real input routing.
class AccountDialogTest : public Testing::AccountServiceFixture {
 protected:
  // Clearing `reported` keeps earlier results out of the counts made for this dialog. A failed
  // ASSERT ends this helper, not the test that called it.
  void Open(TavroPassUIType type) {
    reported.clear();
    ui = TavroPassUI::Show("app-1", [this](std::optional<JObject> login) {
      reported.push_back(std::move(login));
    }, type, {});
    ASSERT_NE(ui, nullptr);
    group = ui->Group();
    screen = std::make_unique<UI::Testing::ScreenDriver>(ui->gameObject());
  }
  // Clicks a button and waits for the request it may send.
  void Press(const std::string& path) {
    ASSERT_TRUE(screen->Click(path));
    // Also passes when the click sent nothing, as when a field check refuses the input.
    ASSERT_TRUE(WaitForRequests()) << path << ": the request it sent was never answered";
    runtime.Step(kFrame);
  }
  // Empties a field before typing, so the text does not join what an earlier row left. Fields not
  // named keep their text: the consent test fills in the password alone and relies on the saved
  // name.
  void Fill(const std::string& page, std::vector<std::pair<std::string, std::string>> fields) {
    for (auto& [name, text] : fields) {
      auto* input = screen->Find("Content/" + page + "/" + name)->GetComponent<UI::InputField>();
      input->SetText("");
      ASSERT_TRUE(screen->Type("Content/" + page + "/" + name, text));
    }
  }
  // Clicks only when the toggle differs from the wanted state, since a click flips it.
  void Tick(const std::string& page, bool on) {
    auto* toggle = screen->Find("Content/" + page + "/TglAgree")->GetComponent<UI::Toggle>();
    if (toggle->IsOn() != on) {
      ASSERT_TRUE(screen->Click("Content/" + page + "/TglAgree"));
    }
  }
  bool Visible(const std::string& page) {
    return screen->Find("Content/" + page)->ActiveSelf();
  }

  // Non-owning; refers to the dialog opened last.
  TavroPassUI* ui = nullptr;
  UI::UIGroupPtr group;
  std::unique_ptr<UI::Testing::ScreenDriver> screen;
  // One entry for each run of a dialog's callback: a login, or nullopt for none. Its size shows
  // whether a result was told twice.
  std::vector<std::optional<JObject>> reported;
};

// Walks one new account through the whole path: refused registrations, a successful one, refused
// cards, then the binding that closes the dialog and reports the login.
TEST_F(AccountDialogTest, RegistrationChecksItsFieldsInOrderThenMovesToTheCardPage) {
  StartMenu();
  Open(TavroPassUIType::Register);
  struct Case {
    const char* what;
    bool ticked;
    const char* name;
    const char* password;
    const char* check;
    std::string toast;
  };
  // Some rows break a later rule too, which pins the order. An empty repeat also differs from the
  // password, yet its toast is not the one for a mismatch; an empty name is also shorter than six
  // characters, yet its toast is not the one for a short name.
  const std::vector<Case> cases = {
      {"agreement", false, "player_7", "secret_7", "secret_7", T("UI_TAVROPASSUI_DOCHECK")},
      {"no name", true, "", "secret_7", "secret_7", T("UI_TAVROPASSUI_DOLOGIN")},
      {"no password", true, "player_7", "", "secret_7", T("UI_TAVROPASSUI_DOLOGIN_1")},
      {"no repeat", true, "player_7", "secret_7", "", T("UI_TAVROPASSUI_DOREGISTER")},
      {"five letters", true, "playe", "secret_7", "secret_7", T("UI_TAVROPASSUI_DOREGISTER_1")},
      {"password class", true, "player_7", "secret@7", "secret@7", T("UI_TAVROPASSUI_DOREGISTER_2")},
      {"differ", true, "player_7", "secret_7", "secret_8", T("UI_TAVROPASSUI_DOREGISTER_3")},
  };
  // The last row leaves the eight-character secret_7 in InpPassword, which gives the eight
  // asterisks checked after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tick("Register", c.ticked);
    Fill("Register", {{"InpUserName", c.name}, {"InpPassword", c.password}, {"InpCheck", c.check}});
    Press("Content/Register/BtnRegister");
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(ui->Page(), TavroPassUIType::Register);
    EXPECT_TRUE(TavroPassLogin::Username().empty());  // nothing was sent
  }
  // The password fields mask what they hold.
  EXPECT_EQ(screen->Find("Content/Register/InpPassword")->GetComponent<UI::InputField>()->DisplayText(),
            "********");

  // The tick is still on from the last row. The account now exists, but the callback waits until
  // the card page is done.
  Fill("Register", {{"InpUserName", "player_7"}, {"InpPassword", "secret_7"}, {"InpCheck", "secret_7"}});
  Press("Content/Register/BtnRegister");
  EXPECT_EQ(TavroPassLogin::Username(), "player_7");
  EXPECT_TRUE(TavroPassLogin::UserAgree());
  EXPECT_EQ(ui->Page(), TavroPassUIType::BindCard);  // no card yet
  EXPECT_TRUE(Visible("BindCard"));
  EXPECT_FALSE(Visible("Register"));
  EXPECT_TRUE(reported.empty());

  // The card page checks the name and the number (the mended patterns) before sending.
  const std::vector<std::pair<std::pair<const char*, const char*>, std::string>> cards = {
      {{"", "11010519491231002X"}, "请输入姓名"},
      {{"张s", "11010519491231002X"}, "您输入的姓名不正确"},
      {{"张三", ""}, "请输入身份证号"},
      {{"张三", "11010549123100"}, "您输入的身份证号不正确"},  // 14 digits
  };
  // The second row has a well-formed number and the fourth a well-formed name, so the toast can
  // only stem from the other field.
  for (const auto& [card, toast] : cards) {
    SCOPED_TRACE(card.first);
    Fill("BindCard", {{"InpCardName", card.first}, {"InpCardID", card.second}});
    Press("Content/BindCard/BtnBindCard");
    EXPECT_EQ(Toast(), toast);
    EXPECT_FALSE(Pass().isBindCard);
  }
  // The 15-digit form, which has no check character, is accepted here too and reaches the service.
  Fill("BindCard", {{"InpCardName", "张三"}, {"InpCardID", "110105491231002"}});
  Press("Content/BindCard/BtnBindCard");
  EXPECT_EQ(Toast(), "实名注册成功");
  ASSERT_EQ(reported.size(), 1u);  // told once, with the login, and closed
  ASSERT_TRUE(reported[0]);
  EXPECT_EQ((*reported[0])["token"].OptString(), Pass().Token);
  EXPECT_FALSE(ModMenu::Ins()->Contains(group));
}

// Consent has to come from a ticked login that succeeds; the steps try each condition alone before
// both together.
TEST_F(AccountDialogTest, ConsentIsRecordedOnlyWhenTickedAndTheLoginSucceeded) {
  StartMenu();
  ASSERT_TRUE(RegisterAs("player_8", "secret_8"));
  // Starts from no consent, so the toggle starts off and a later true can only come from the
  // dialog.
  TavroPassLogin::SetUserAgree(false);

  Open(TavroPassUIType::Login);
  EXPECT_EQ(screen->Find("Content/Login/InpUserName")->GetComponent<UI::InputField>()->GetText(),
            "player_8");  // the saved name; never a saved password
  EXPECT_EQ(screen->Find("Content/Login/InpPassword")->GetComponent<UI::InputField>()->GetText(), "");
  Fill("Login", {{"InpPassword", "secret_8"}});
  Press("Content/Login/BtnLogin");
  EXPECT_EQ(Toast(), T("UI_TAVROPASSUI_DOCHECK"));

  Tick("Login", true);
  // wrong_88 is well formed, so the refusal comes from the service, not from a field check.
  Fill("Login", {{"InpPassword", "wrong_88"}});
  Press("Content/Login/BtnLogin");
  EXPECT_FALSE(TavroPassLogin::UserAgree());  // ticked, but the login failed
  EXPECT_EQ(ui->Page(), TavroPassUIType::Login);

  // A visitor login needs no tick, and records no consent without one.
  Tick("Login", false);
  // The visitor account has no card yet, so this login leads to the card page instead of closing
  // the dialog.
  Press("Content/Login/BtnQuickLogin");
  EXPECT_FALSE(TavroPassLogin::UserAgree());
  EXPECT_EQ(ui->Page(), TavroPassUIType::BindCard);

  // Closing the card page reports the login already received.
  Press("Content/BtnClose");
  // Exactly one entry, and it holds a login, so the refused attempts before it reported nothing.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_TRUE(reported[0]);

  Open(TavroPassUIType::Login);
  Tick("Login", true);
  Fill("Login", {{"InpUserName", "player_8"}, {"InpPassword", "secret_8"}});
  Press("Content/Login/BtnLogin");
  EXPECT_TRUE(TavroPassLogin::UserAgree());
  // A new dialog takes its tick from the saved consent, even on another page than the one where it
  // was given.
  Open(TavroPassUIType::Register);
  EXPECT_TRUE(screen->Find("Content/Register/TglAgree")->GetComponent<UI::Toggle>()->IsOn());
}

// Runs the same dialog with both settings: without QR codes the find-password button is hidden and
// the register link sits at the centre; with them the link stands 200 units to the left.
TEST_F(AccountDialogTest, ItDimsTheGameBehindAndCentresTheRegisterLinkWhenItStandsAlone) {
  StartMenu();
  for (const bool qrCodes : {false, true}) {
    // Set before Open, which shows the dialog that the checks below look at.
    Client::Ins()->Config.SupportQRCode = qrCodes;
    Open(TavroPassUIType::Login);
    // The game beneath is dimmed by the backdrop drawn under the dialog.
    const UI::UIItem* backdrop = group->FindItem("UI/BlackBg");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->Instance.Get(), nullptr);
    EXPECT_TRUE(backdrop->Instance.Get()->ActiveInHierarchy());
    Engine::GameObject* find = screen->Find("Content/Login/BtnFindPassword");
    Engine::GameObject* reg = screen->Find("Content/Login/BtnGoRegister");
    // Measured against the centre of Content, so the result does not depend on where the dialog
    // stands on the screen.
    const float offset = UI::Testing::ScreenDriver::Centre(reg).x -
                         UI::Testing::ScreenDriver::Centre(screen->Find("Content")).x;
    EXPECT_EQ(find->ActiveSelf(), qrCodes);
    EXPECT_NEAR(offset, qrCodes ? -200.0f : 0.0f, 0.5f) << "QR codes " << qrCodes;
    EXPECT_TRUE(UI::Testing::ScreenDriver::Reachable(reg));
  }
}

TEST_F(AccountDialogTest, TelevisionFindPasswordShowsAQRCodeAndTheAgreementPageShowsNoPage) {
  StartMenu();
  // Stays on for the whole test: the login tip, the find-password code and the user centre's
  // dialog are all checked in this mode.
  Client::Ins()->Config.TVMode = true;
  Open(TavroPassUIType::Login);
  EXPECT_TRUE(screen->Find("Content/TxtLoginTip")->ActiveSelf());
  ui->DoFindPassword();
  EXPECT_EQ(ui->Page(), TavroPassUIType::FindPassword);
  EXPECT_NE(screen->Find("Content/FindPassword/ImgQRCode")->GetComponent<UI::RawImage>()->texture,
            nullptr);

  // The user centre in television mode: its address as a QR code in a dialog of its own, over
  // the see-through backdrop; the code reads back as the address and the dialog's button closes it.
  ASSERT_TRUE(RegisterAs("player_9", "secret_9"));
  // Taken before the user centre opens, to compare with the top group after its dialog closes.
  const UI::UIGroupPtr under = ModMenu::Ins()->TopGroup();
  Login().OpenUserCenter();
  for (int i = 0; i < 30; ++i) runtime.Step(kFrame);  // popped in
  UI::UIGroupPtr centreGroup = ModMenu::Ins()->TopGroup();
  ASSERT_NE(centreGroup, nullptr);
  auto* centre = centreGroup->GetScreen<QRCodeDialog>();
  ASSERT_NE(centre, nullptr);
  const UI::UIItem* backdrop = centreGroup->FindItem(QRCodeDialog::kBackdrop);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->Instance.Get()->ActiveInHierarchy());
  EXPECT_NE(centre->Url().find("data="), std::string::npos) << centre->Url();
  ASSERT_NE(centre->imgQRCode->texture, nullptr);
  // Decodes the drawn texture itself, so an unreadable picture fails the test even when Url() is
  // right.
  const Framework::Testing::QRRead read = Framework::Testing::ReadQRCode(*centre->imgQRCode->texture);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.bytes, centre->Url());
  // A driver of its own, since `screen` looks for paths under the account dialog.
  UI::Testing::ScreenDriver centreScreen(centre->gameObject());
  EXPECT_EQ(centreScreen.Find("Content/TxtHint")->GetComponent<UI::Text>()->text, T("UI_QRCODE_HINT"));
  ASSERT_TRUE(centreScreen.Click("Content/BtnBack"));
  // Gives the closing time to finish before the menu is asked again.
  for (int i = 0; i < 40; ++i) runtime.Step(kFrame);
  EXPECT_FALSE(ModMenu::Ins()->Contains(centreGroup));
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), under) << "the button goes back to the page under it";

  // Opens another account dialog; `ui` now points to this one and `reported` starts empty.
  Open(TavroPassUIType::UserAgreement);
  for (const char* page : {"Login", "Register", "FindPassword", "BindCard", "About"}) {
    EXPECT_FALSE(Visible(page)) << page;
  }
  // Removed from outside: told none, once.
  ModMenu::Ins()->Remove(ui->Group(), true);
  // A removal without a login still runs the callback, with nullopt, so an opener waiting for it
  // gets an answer.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FALSE(reported[0]);
}

}  // namespace
}  // namespace GameClient
