// The start screen: the logo, the start button with and without a service, the returning
// player's ways in, the manual sign-in's messages and the registration.
#include <string>

#include "data/run/GameData.h"
#include "data/inventory/ItemConfig.h"
#include "data/texts/TextData.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UILocalization.h"
#include "ui/framework/UILocalizationImage.h"
#include "ui/start/LogoVideo.h"
#include "ui/start/UIAccountPassword.h"
#include "ui/start/UIUpdateDownload.h"
#include "tests/ui/start/StartFixture.h"

namespace game::test {
namespace {

using StartSceneTest = StartFixture;

TEST(StartResolutionTest, WideScreensAreScaledTo750Wide) {
    struct Case {
        int w, h;
        float ew, eh;
    };
    // 1080 is over 750, so both sides shrink by the same factor: 1920 * 750 / 1080 is 1333.3,
    // which comes out as 1333. 720 and exactly 750 stay as they are; a narrow screen is not scaled
    // up.
    for (Case c : {Case{1080, 1920, 750, 1333}, Case{720, 1280, 720, 1280}, Case{750, 1334, 750, 1334}}) {
        engine::Vector2 r = UIStartScene::StartResolution(c.w, c.h);
        EXPECT_EQ(r.x, c.ew) << c.w;
        EXPECT_EQ(r.y, c.eh) << c.w;
    }
}

TEST_F(StartSceneTest, TheFadeBeginsOnlyAfterTheLogoPlayedAndItsStayPassed) {
    // Loaded by hand, because OpenStart would run past the whole logo.
    engine::SceneManager::Get().LoadScene(StartScreens::kStartScene);
    Frame();
    UIStartScene* screen = UIManager::Ins->uipara->GetComponentInChildren<UIStartScene>();
    ASSERT_NE(screen, nullptr);
    // The three waits add up to the clip's length minus 0.1 s, plus 0.4 s and plus 0.6 s. The last
    // two fall on either side of the end of the 0.5 s stay, so the state must turn from 1 to 2
    // between them.
    Run(LogoVideo::kDefaultLengthSeconds - 0.1f);  // the clip is still running
    EXPECT_EQ(screen->LogoState(), 1);
    Run(0.5f);  // stopped, but the 0.5 s stay is not over
    EXPECT_EQ(screen->LogoState(), 1);
    Run(0.2f);
    EXPECT_EQ(screen->LogoState(), 2);
    EXPECT_NE(Find("teamgroup"), nullptr);
    // The fade takes less than this, after which the logo group is no longer active.
    Run(1.5f);
    EXPECT_EQ(Find("teamgroup"), nullptr);
    EXPECT_EQ(TextOf(Find("UIStartScene"), "versiontext"), "Version 1.0.0");
}

// The title picture is the game's name in the player's language, and follows a change of it.
TEST_F(StartSceneTest, TheTitlePictureIsThePlayersLanguages) {
    engine::SceneManager::Get().LoadScene(StartScreens::kStartScene);
    Frame();
    engine::SceneObject* title = Find("titlepic");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->GetComponent<UILocalizationImage>(), nullptr);
    // Fetched once and kept, so it is the same image that has to change its sprite in each round.
    const auto* picture = title->GetComponent<engine::UIImage>();
    struct Case {
        LangText lang;
        const char* shows;
    };
    // The fixture already starts in English, so it is the second and third cases that prove a
    // change of language is followed.
    for (Case c : {Case{LangText::en, "title_en"}, Case{LangText::tw, "title_tw"}, Case{LangText::cn, "title_cn"}}) {
        SCOPED_TRACE(c.shows);
        TextData::GetIns().SetLang(c.lang);
        UILocalization::Refresh(*Find("UIStartScene"));
        EXPECT_EQ(picture->sprite(), UIIcons::Picture(c.shows));
    }
}

TEST_F(StartSceneTest, AFirstStartWithoutAServiceEntersWithLocalProgressAndTheStarterGifts) {
    // Has to come before the press, which starts the sign-in that is meant to fail.
    ServiceDown();
    OpenStart();
    engine::LogCapture log;
    Press("StartButton");
    // Checked before any frame runs: the press itself swaps the button for the loading picture, so
    // it can't be pressed a second time while the sign-in is pending.
    EXPECT_EQ(Find("StartButton"), nullptr);
    EXPECT_NE(Find("loadpic"), nullptr);
    Settle();
    ASSERT_TRUE(PrefileData::IsLoaded());
    const rec::PrefileData& d = PrefileData::GetIns()->Data();
    // The gifts are all that this new record holds: 2000 gold, one weapon and one plus entry. The
    // report line below must carry the same 2000.
    EXPECT_EQ(d.gold(), 2000);
    ASSERT_EQ(d.equiplist_size(), 1);
    EXPECT_EQ(d.equiplist(0).itemplantformid(), 40006);
    EXPECT_EQ(d.weaponplus().weaponplus().count(), 1);
    EXPECT_NE(std::find(reports.lines.begin(), reports.lines.end(), "GetCurrecy|1|TuTorialSendItems|2000"),
              reports.lines.end());
    EXPECT_TRUE(log.Contains("sign-in: failed; entering with the local progress"));
    // The tutorial scene is not part of this build: the lobby stands in.
    EXPECT_TRUE(log.Contains("entering gamemain"));
    // Time for the loading scene to pass and the lobby to come up.
    Run(1.5f);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "gamemain");
    EXPECT_TRUE(log.Contains("lobby: reached gamemain"));
    // The manager belongs to the scene, so this is the lobby's own, with its main screen already
    // open.
    EXPECT_TRUE(UIManager::Ins);
    EXPECT_TRUE(UIManager::Ins->GetMainUIRes().uiobj);
}

TEST_F(StartSceneTest, AFirstStartWithAServiceStoresTheNewAccountAndDropsAnOldRun) {
    StartService();
    // No account is stored yet, so the start registers first and then signs in with what it was
    // given. Both answers are therefore set in advance.
    service->Answer("register", {200, R"({"ec":0,"account":"u1","pd":"p1"})"});
    service->Answer("login", {200, R"({"ec":0})"});
    // A saved run is planted before the account exists, and the assertion makes sure that there is
    // something to drop.
    GameData::NewRun(0)->Save();
    ASSERT_TRUE(GameData::GetGameData());
    OpenStart();
    engine::LogCapture log;
    Press("StartButton");
    Settle();
    EXPECT_TRUE(log.Contains("sign-in: succeeded"));
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "u1");
    EXPECT_EQ(AcountData::GetIns().GetPassword(), "p1");
    EXPECT_FALSE(GameData::GetGameData());
    EXPECT_EQ(PrefileData::GetIns()->Data().acountname(), "u1");
    // The load has begun but is not run to its end, as the test above covers the arrival.
    EXPECT_TRUE(GameMain::GetIns().IsLoading());
}

TEST_F(StartSceneTest, AReturningPlayerSeesTheResumeOfferOrGoesToTheLobbyWithoutGifts) {
    for (bool savedRun : {true, false}) {
        SCOPED_TRACE(savedRun ? "saved run" : "no saved run");
        // The framework has already called SetUp once, so each round clears that world, or what
        // the last round left, before it builds its own.
        Clean();
        SetUp();
        ServiceDown();
        AcountData::GetIns().Data().set_acountname("ann");
        AcountData::GetIns().SetPassword("pw");
        AcountData::GetIns().SaveAcount();
        PrefileData* record = PrefileData::LoadPrefileData("ann");
        // A finished tutorial step is what makes the record a returning player's; the starter
        // gifts are then withheld.
        record->SetTutorialStepState(TutorialStep::Move, 1, true);
        if (savedRun) GameData::NewRun(0)->Save();
        // Drops the record from memory after everything is written, so the sign-in has to load it
        // again from storage.
        PrefileData::Forget();
        OpenStart();
        Press("StartButton");
        Settle();
        EXPECT_EQ(Find("UILastGame") != nullptr, savedRun);
        if (savedRun) EXPECT_EQ(Find("loadpic"), nullptr);  // no "Signing in" left under the offer
        // With a saved run the game waits for the player's choice, so nothing may load yet.
        // Without one it goes straight on.
        EXPECT_EQ(GameMain::GetIns().IsLoading(), !savedRun);
        // A first start would have left 2000 here.
        EXPECT_EQ(PrefileData::GetIns()->Data().gold(), 0);
        // Lets a load that has begun finish before the world is taken down.
        Run(1.5f);
        TearDown();
    }
}

TEST_F(StartSceneTest, TheManualSignInShowsTheMessageOfEachRefusal) {
    struct Case {
        const char* body;
        const char* message;
    };
    // -1 and -2 share one message, and 4 has a text of its own without the sign-in line. A code
    // with no special meaning, such as 5, and a body that can't be parsed both count as a network
    // error, even though the HTTP status is 200.
    const Case cases[] = {
        {R"({"ec":-1})", "Sign-in failed.\nWrong account."},
        {R"({"ec":-2})", "Sign-in failed.\nWrong account."},
        {R"({"ec":4})", "Blocked."},
        {R"({"ec":5})", "Sign-in failed.\nNetwork error."},
        {"not json", "Sign-in failed.\nNetwork error."},
    };
    StartService();
    OpenStart();
    Type("AccountInput", "ann");
    Type("PasswordInput", "pw");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        service->Answer("login", {200, c.body});
        Press("LoginButton");
        Settle();
        engine::SceneObject* box = Find("UIVerificationSucceeded");
        EXPECT_EQ(TextOf(box), c.message);
        // The box must be gone before the next case, or Find would return this one and its old
        // message.
        Press("SmallPromptCloseButton");
        Frame();
        EXPECT_EQ(Find("UIVerificationSucceeded"), nullptr);
    }
    // None of the refusals may have loaded a record or begun to enter the game.
    EXPECT_FALSE(PrefileData::IsLoaded());
    EXPECT_FALSE(GameMain::GetIns().IsLoading());
}

TEST_F(StartSceneTest, AManualSignInThatNeedsAnUpdateShowsTheNoticeWithTheAddress) {
    StartService();
    service->Answer("login", {200, R"({"ec":3,"downloadurl":"https://get.example.com/app"})"});
    OpenStart();
    Press("LoginButton");
    Settle();
    engine::SceneObject* notice = Find("UIUpdateDownload");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<UIUpdateDownload>()->Url(), "https://get.example.com/app");
    Press("DownloadButton");
    // The assertion guards the index below. Opening the address goes through the bridge as a
    // single "Rate" call.
    ASSERT_EQ(PlatformBridge::Get().Calls().size(), 1u);
    EXPECT_EQ(PlatformBridge::Get().Calls()[0].method, "Rate");
    // Pressing the download button leaves the notice open; only its close button takes it away.
    Press("DownloadCloseButton");
    Frame();
    EXPECT_EQ(Find("UIUpdateDownload"), nullptr);
}

TEST_F(StartSceneTest, ASuccessfulManualSignInLoadsTheRecordGrantsTheTestPackOnceAndStaysOnTheScreen) {
    StartService();
    // Type 13 is what brings the test pack: it sets the level to 30 and testreward to 1, which
    // marks the pack as given.
    service->Answer("login", {200, R"({"ec":0,"type":13})"});
    OpenStart();
    // Long enough that no temporary folder's random name can hold it by chance.
    const std::string password = "hunter2-never-logged";
    Type("AccountInput", "tester");
    Type("PasswordInput", password);
    engine::LogCapture log;
    Press("LoginButton");
    Settle();
    ASSERT_TRUE(PrefileData::IsLoaded());
    EXPECT_EQ(PrefileData::GetIns()->Data().acountname(), "tester");
    EXPECT_EQ(PrefileData::GetIns()->Data().testreward(), 1);
    EXPECT_EQ(PrefileData::GetIns()->Data().level(), 30);
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "tester");
    EXPECT_TRUE(log.Contains("sign-in: succeeded"));
    EXPECT_FALSE(log.Contains(password));
    // Lowered and saved, so that both the record in memory and a fresh load give 5. A second pack
    // would bring the level back to 30.
    PrefileData::GetIns()->Data().set_level(5);
    PrefileData::GetIns()->SavePrefile();
    Press("LoginButton");
    Settle();
    EXPECT_EQ(PrefileData::GetIns()->Data().level(), 5);  // no second pack
    // A manual sign-in only loads the record; entering the game is left to the start button.
    EXPECT_FALSE(GameMain::GetIns().IsLoading());
}

TEST_F(StartSceneTest, RegistrationAsksFirstWhenAnAccountIsShownThenShowsTheNewOne) {
    StartService();
    service->Answer("register", {200, R"({"ec":0,"account":"u5","pd":"p5"})"});
    OpenStart();
    // Any text in the account field makes the button ask before it registers.
    Type("AccountInput", "old");
    Press("RegisterButton");
    engine::SceneObject* ask = Find("UIPrompt");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(TextOf(ask), "Create a new account?");
    // Nothing may reach the service until the question is confirmed.
    EXPECT_TRUE(service->Posts().empty());
    Press("PromptConfirmButton");
    Settle();
    EXPECT_EQ(Find("UIPrompt"), nullptr);
    engine::SceneObject* popup = Find("UIAccountPassword");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "accounttext"), "u5");
    EXPECT_EQ(TextOf(popup, "passwordtext"), "p5");
    // The new account also replaces "old" in the field, ready for the next sign-in.
    EXPECT_EQ(Find("AccountInput")->GetComponent<engine::InputField>()->text(), "u5");
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "u5");

    // With no account shown, the registration starts at once; a refusal says so.
    Press("AccountPasswordCloseButton");
    // The field now holds "u5", which would bring the question up again, so it is cleared to reach
    // the direct path.
    Type("AccountInput", "");
    service->Answer("register", {200, R"({"ec":2})"});
    Press("RegisterButton");
    Settle();
    EXPECT_EQ(TextOf(Find("UIVerificationSucceeded")), "Registration failed.");
    // A refused registration leaves the stored account as it was.
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "u5");
}

TEST_F(StartSceneTest, AStartPressedWhileASignInOrRegistrationIsPendingGoesOnceItEnds) {
    struct Case {
        const char* name;
        // Empty for the registration, because a filled field would open the question instead of
        // sending the request.
        const char* typed;   // the account field
        const char* button;  // pressed just before Start, in the same frame
        const char* entersAs;
    } cases[] = {
        {"a manual sign-in", "ann", "LoginButton", "ann"},
        {"a registration", "", "RegisterButton", "u7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        SetUp();
        StartService();
        service->Answer("register", {200, R"({"ec":0,"account":"u7","pd":"p7"})"});
        service->Answer("login", {200, R"({"ec":0})"});
        OpenStart();
        Type("AccountInput", c.typed);
        Type("PasswordInput", "pw");
        engine::LogCapture log;
        Press(c.button);
        // No frame runs between the two presses, so the first request is still pending. Start may
        // only note the wish and show the loading picture; the load must not begin yet.
        Press("StartButton");
        EXPECT_EQ(Find("StartButton"), nullptr);
        EXPECT_NE(Find("loadpic"), nullptr);
        EXPECT_FALSE(GameMain::GetIns().IsLoading());
        Settle();
        // The first wait covers the request that was pending; the second covers whatever the held
        // start begins once that has ended.
        Settle();
        EXPECT_TRUE(log.Contains("sign-in: succeeded"));
        // The game is entered with the account of the request that was pending: the typed "ann",
        // or the registered "u7".
        EXPECT_EQ(AcountData::GetIns().Data().acountname(), c.entersAs);
        EXPECT_TRUE(GameMain::GetIns().IsLoading());
        Run(1.5f);
        TearDown();
    }
}

}  // namespace
}  // namespace game::test
