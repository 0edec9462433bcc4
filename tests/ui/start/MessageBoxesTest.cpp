// The message box, the small box and the real-name form: their states, how they close, the
// time-scale hold, the server-time check, the verification outcomes and the update notice's
// address check.
#include "ui/start/StartFlow.h"
#include "ui/start/UIAntiAddiction.h"
#include "ui/start/UIPrompt.h"
#include "ui/start/UIUpdateDownload.h"
#include "tests/ui/start/StartFixture.h"

namespace game::test {
namespace {

// The boxes come up in two ways here: through the manager, which puts them on its stack, or from
// StartFlow::MakeBox, which leaves the stack as it is. The stack count therefore tells the two
// kinds apart.
class MessageBoxesTest : public StartFixture {
protected:
    // The lobby's screen manager, where the boxes open through the manager.
    UIManager& Lobby() {
        // Ins is dereferenced below without a check, so a frame has to run after the load first.
        engine::SceneManager::Get().LoadScene("gamemain");
        Frame();
        return *UIManager::Ins;
    }
    // Null if something other than the message box ended up on top, so callers assert on the
    // result. The pointer is only borrowed and goes stale once the box is destroyed.
    UIPrompt* OpenPrompt() {
        Open(UIType::UIPrompt);
        UIRes top = UIManager::Ins->GetTopUIRes();
        return top.uitype == UIType::UIPrompt ? top.uiobj->GetComponent<UIPrompt>() : nullptr;
    }
    // A box that has no close button at all counts as one whose button is hidden.
    static bool CloseShown(UIPrompt& box) { return box.closebtn && box.closebtn->activeSelf(); }
};

TEST_F(MessageBoxesTest, TheStateDecidesTheCloseButtonAndWhatConfirmingDoes) {
    Lobby();
    UIPrompt* box = OpenPrompt();
    ASSERT_NE(box, nullptr);
    struct Case {
        int state;
        bool closeShown;
    };
    // One box goes through all the states, so the button has to be hidden, shown at state 0 and
    // hidden again. State 7 comes last because the next step confirms in it.
    for (Case c : {Case{3, false}, Case{0, true}, Case{1, false}, Case{7, false}}) {
        box->SetState(c.state);
        EXPECT_EQ(box->State(), c.state);
        EXPECT_EQ(CloseShown(*box), c.closeShown) << c.state;
    }
    box->OnClickDtermine();  // state 7 does nothing
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 1);
    EXPECT_FALSE(GameMain::GetIns().IsLoading());
    // State 0 closes on confirming: the count falls from 1 to 0.
    box->SetState(0);
    box->OnClickDtermine();
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

TEST_F(MessageBoxesTest, ABoxMadeToDestroyItselfLeavesTheStackAloneAndGivesTheTimeScaleBack) {
    UIManager& ui = Lobby();
    // An unrelated box goes on the stack first. If closing the made box popped the stack, this one
    // would go and the count would drop from 1 to 0.
    Open(UIType::UIVerificationSucceeded);
    ASSERT_EQ(ui.GetPushUICount(), 1);
    engine::SceneObject* made =
        StartFlow::MakeBox(UITemplates::Find(UIType::UIPrompt), &ui.uipara->transform(), "the message box");
    ASSERT_NE(made, nullptr);
    auto* box = made->GetComponent<UIPrompt>();
    box->SetIsDestroy(true);
    box->SetTimeScale(0);
    EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 0);
    // Taken before the close, because the raw pointers can't be used to ask whether the object
    // still exists. The reference turns false once it is destroyed.
    engine::Ref<engine::SceneObject> ref(made);
    box->CloseUI();
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ui.GetPushUICount(), 1);
    EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 1);

    // A box that goes with its scene gives the time scale back too.
    UIPrompt* held = OpenPrompt();
    ASSERT_NE(held, nullptr);
    // This box is never closed by hand: only the scene change below removes it, and the base scale
    // must still return from 0 to 1.
    held->SetTimeScale(0);
    engine::SceneManager::Get().LoadScene(StartScreens::kStartScene);
    Frame();
    EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 1);
}

TEST_F(MessageBoxesTest, TheNetworkErrorWindowOpensARealMessageBox) {
    UIManager& ui = Lobby();
    ui.NetworkErrorWindow();
    UIRes top = ui.GetTopUIRes();
    ASSERT_EQ(top.uitype, UIType::UIPrompt);
    EXPECT_EQ(TextOf(top.uiobj.Get()), "Network error.");
}

TEST_F(MessageBoxesTest, TheServerTimeCheckOpensACopyWithItsOutcome) {
    StartService();
    Lobby();
    // The failing answer comes first, then the good one, each with a fresh box from the manager.
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed" : "answered");
        service->FailStamps(fails);
        UIPrompt* box = OpenPrompt();
        ASSERT_NE(box, nullptr);
        // Confirming in state 2 asks for the server time. The outcome arrives in a second box:
        // state 0, which can be closed, on failure, or state 3, which has no close button, on
        // success.
        box->SetState(2);
        box->OnClickDtermine();
        Settle();
        UIPrompt* copy = nullptr;
        // The copy hangs beside the first box under the same parent. It is recognised by its
        // destroy flag, which marks a box that removes itself instead of leaving the stack.
        for (engine::Transform* child : box->transform().parent()->children())
            if (auto* p = child->gameObject().GetComponent<UIPrompt>(); p && p != box && p->IsDestroy()) copy = p;
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(box->gameObject().activeSelf());  // the first box stays below
        EXPECT_EQ(copy->State(), fails ? 0 : 3);
        EXPECT_EQ(TextOf(&copy->gameObject()), fails ? "Network error." : "Time left: 00:10:01");
        // Both boxes go before the next round, or its search among the siblings could pick up this
        // round's copy.
        copy->CloseUI();
        box->CloseUI();
        Run(0.5f);
    }
}

TEST_F(MessageBoxesTest, ConfirmingABoxWhosePageIsTheStartScreenStartsARegistration) {
    StartService();
    service->Answer("register", {200, R"({"ec":0,"account":"u2","pd":"p2"})"});
    UIStartScene& start = OpenStart();
    engine::SceneObject* made = StartFlow::MakeBox(UITemplates::Find(UIType::UIPrompt), &start.transform(), "box");
    auto* box = made->GetComponent<UIPrompt>();
    // The box was never pushed, so confirming has to destroy it rather than pop the stack.
    box->SetIsDestroy(true);
    // The page is what turns confirming into a registration. The answer's u2 must reach the stored
    // account and the popup must open.
    box->SetPage(&start.gameObject());
    box->OnClickDtermine();
    Settle();
    EXPECT_EQ(AcountData::GetIns().Data().acountname(), "u2");
    EXPECT_EQ(Find("UIPrompt"), nullptr);
    EXPECT_NE(Find("UIAccountPassword"), nullptr);
}

TEST_F(MessageBoxesTest, EachVerificationOutcomeOpensItsBoxBesideTheForm) {
    StartService();
    UIManager& ui = Lobby();
    struct Case {
        const char* what;
        Reply reply;
        bool stampFails;
        const char* box;  // nullptr: none
        const char* text;
    };
    // The first and last cases get the same reply, ec 0, and differ only in the time stamp: a good
    // verification reply without a server time still ends in the network error box.
    const Case cases[] = {
        {"no server time", {200, R"({"ec":0})"}, true, "UIPrompt", "Network error."},
        {"ec -1", {200, R"({"ec":-1})"}, false, "UIPrompt", "Submitted."},
        {"ec 7", {200, R"({"ec":7})"}, false, "UIVerificationSucceeded", "Refused."},
        {"ec -3", {200, R"({"ec":-3})"}, false, "UIVerificationSucceeded", "Not valid."},
        {"verified", {200, R"({"ec":0})"}, false, nullptr, ""},
    };
    Open(UIType::UIAntiAddiction);
    engine::SceneObject* formObj = ui.GetTopUIRes().uiobj.Get();
    ASSERT_NE(formObj, nullptr);
    auto* form = formObj->GetComponent<UIAntiAddiction>();
    // The fields are filled once, as the form stays open through all five outcomes and is
    // submitted again for each.
    Type("RealNameInput", "Han Meimei");
    Type("IdNumberInput", "440301");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service->FailStamps(c.stampFails);
        service->Answer("verify", c.reply);
        // A new capture for each case, begun before the press, so it covers the whole submission.
        // Neither the name nor the number may turn up in it.
        engine::LogCapture log;
        Press("RealNameConfirmButton");
        Settle();
        engine::SceneObject* shown = nullptr;
        // Both kinds are looked for whatever the case expects, so a box of the wrong kind is
        // noticed too.
        for (const char* name : {"UIPrompt", "UIVerificationSucceeded"})
            if (engine::SceneObject* o = FindUnder(*formObj->transform().parent(), name)) shown = o;
        if (!c.box) {
            EXPECT_EQ(shown, nullptr);
        } else {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->name(), c.box);
            EXPECT_EQ(TextOf(shown), c.text);
            // Removed by hand, or the next case would find this box and take it for its own; the
            // last case expects none at all.
            engine::Destroy(shown);
            Frame();
        }
        EXPECT_TRUE(form->gameObject().activeSelf());
        EXPECT_FALSE(log.Contains("440301"));
        EXPECT_FALSE(log.Contains("Han Meimei"));
    }
}

TEST(UpdateDownloadTest, OnlyPlainHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://get.example.com/app?v=2", true}, {"HTTPS://get.example.com", true},
        {"http://get.example.com/app", false},      {"market://details?id=x", false},
        {"javascript:alert(1)", false},             {"https://", false},
        {"https:///path", false},                   {"https://get.example.com/a b", false},
        {"https://get.example.com/\"x", false},     {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UIUpdateDownload::IsHttps(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace game::test
