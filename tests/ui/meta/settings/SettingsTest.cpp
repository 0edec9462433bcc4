/*
 * Checks the settings popup over a small stand-alone lobby: how it shows the stored account
 * settings, saves changes to them, switches the language and copies the contact number. Each test
 * opens the popup through the screen manager, works it through its buttons or methods, and reads
 * the result from the widgets, from the account data or from the recorded platform calls. Account
 * data, texts, quality level, platform bridge and contact number are reached through static
 * access, so the fixture or the test itself puts back what it changes.
 */
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "online/PlatformBridge.h"
#include "online/SdkManager.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UISettingControls.h"
#include "ui/framework/UIText.h"
#include "ui/framework/UITextTishi.h"
#include "ui/meta/settings/ContactSetting.h"
#include "ui/meta/settings/SettingsScreens.h"
#include "ui/meta/settings/UISetting.h"

namespace game::test {
namespace {

constexpr int kLangName = 43617;

// A lobby in miniature: a default screen with one localised label, the settings popup from its
// table filler, a signed-in player and texts in all three languages.
class SettingsTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        WriteTexts(LangText::cn, {{kLangName, "cn"}});
        WriteTexts(LangText::tw, {{kLangName, "tw"}});
        UseTexts(LangText::en, {{kLangName, "en"}, {UISetting::kTextCopied, "copied"}});
        // The record and the account carry the same player name, which the popup is later expected
        // to show.
        record = PrefileData::LoadPrefileData("tester");
        AcountData::GetIns().Data().set_acountname("tester");
        std::vector<UIScreenEntry> table{{UIType::UIMain, false, Lobby()}};
        RegisterSettingsScreens(table);
        RegisterSettingsScreens(table);  // filling twice lists the popup once
        // One entry for the lobby and one for the popup.
        EXPECT_EQ(table.size(), 2u);
        Build(UIType::UIMain, std::move(table));
        Frame();
    }
    void TearDown() override {
        // The quality level belongs to the platform and outlives a test. One test lowers it to 0,
        // so it is put back here.
        engine::Platform::SetQualityLevel(2);
        PlatformBridge::Get().Reset();
        UiFixture::TearDown();
    }
    // The template captures nothing: the label id is a namespace constant, so the lobby can be
    // built again from the same function after a language change.
    static UITemplate Lobby() {
        return [](engine::Transform* parent) {
            engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "lobby");
            engine::SceneObject* label = UIScreenTemplate::CreateChild(root->transform(), "label");
            label->AddComponent<engine::Text>();
            label->AddComponent<UIText>(kLangName);
            return root;
        };
    }
    UISetting& OpenSettings() {
        Open(UIType::UISetting);
        UISetting* s = UIManager::Ins->GetTopUIRes().Get<UISetting>(UIType::UISetting);
        EXPECT_NE(s, nullptr);
        return *s;
    }
    static std::string LobbyLabel() {
        return UIManager::Ins->GetMainUIRes().uiobj->GetComponentInChildren<engine::Text>()->text();
    }

    PrefileData* record = nullptr;
};

TEST_F(SettingsTest, FillingShowsTheStoredSettingsAndThePlayer) {
    struct Case {
        int stored, index;
    } cases[] = {{-2, 0}, {1, 3}, {0, 2}, {5, 2}};  // out of range reads as high
    record->Data().set_level(3);
    record->Data().set_exp(900);  // half of what level 3 needs
    // The stored states are inverted: 1 means switched off and 0 means on. Music is left at 0 and
    // therefore shows its open icon.
    AcountData::GetIns().Data().set_soundstate(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AcountData::GetIns().Data().set_picturequalitystate(c.stored);
        UISetting& s = OpenSettings();
        EXPECT_EQ(s.qualitybtn->value(), c.index);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.qualitytexts[i]->color(),
                      (i == c.index ? engine::Color{1, 1, 1, 1} : UISettingControls::kCaptionOff));
        EXPECT_TRUE(s.musicopen->activeSelf());
        EXPECT_FALSE(s.soundopen->activeSelf());
        EXPECT_TRUE(s.soundclose->activeSelf());
        EXPECT_EQ(s.leveltext->text(), "3");
        EXPECT_FLOAT_EQ(s.expbar->fillAmount(), 0.5f);
        EXPECT_EQ(s.playername->text(), "tester");
        // The popup is removed so that the next case opens a fresh one and fills it from the new
        // stored value.
        UIManager::Ins->RemoveAllUI();
    }
}

TEST_F(SettingsTest, SwitchesAndQualityAreSavedAndTheQualityChangeIsAnnounced) {
    UISetting& s = OpenSettings();
    int qualityEvents = 0;
    // The listener only counts, which is enough to tell a missing event from a repeated one.
    GameMain::GetIns().GetGameEventSystem().AddListener(
        GameEvent::PictureQualityChange, engine::SceneObject::Create("listener"),
        [&qualityEvents](EventData&) { ++qualityEvents; }, 0);
    TapButton("SettingsMusicToggle");
    TapButton("SettingsShakeToggle");
    s.qualitybtn->SetValue(0);
    EXPECT_EQ(engine::Platform::QualityLevel(), 0);
    EXPECT_EQ(s.qualitytexts[0]->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(s.musicclose->activeSelf());
    EXPECT_TRUE(s.shakeclose->activeSelf());
    // The account data held in memory is dropped first, so the checks below see what was saved and
    // not what the popup left behind.
    AcountData::Forget();
    const rec::AcountData& saved = AcountData::GetIns().Data();
    EXPECT_EQ(saved.musicstate(), 1);
    // One tap takes a switch from 0, on, to 1, off. Sound was not tapped and has to stay at 0.
    EXPECT_EQ(saved.soundstate(), 0);
    EXPECT_EQ(saved.shakestate(), 1);
    // Slider index 0 is stored as -2, the reverse of the mapping used when the popup is filled.
    EXPECT_EQ(saved.picturequalitystate(), -2);
    // The announcement is delivered with the next frame and not inside SetValue, so a listener
    // cannot rely on it right after the change.
    EXPECT_EQ(qualityEvents, 0);
    Frame();
    EXPECT_EQ(qualityEvents, 1);
}

TEST_F(SettingsTest, LanguageStepsCycleAndReTextEveryScreen) {
    // From en, one step back gives tw and one step forward gives cn, and a step forward from tw
    // returns to en.
    struct Case {
        LangText from;
        int step;
        const char* to;
        LangText stored;
    } cases[] = {{LangText::en, -1, "tw", LangText::tw},
                 {LangText::tw, 1, "en", LangText::en},
                 {LangText::en, 1, "cn", LangText::cn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        TextData::GetIns().SetLang(c.from);
        UISetting& s = OpenSettings();
        // This reference turns null when its object is destroyed, which is how the test sees that
        // the old lobby is really gone.
        engine::Ref<engine::SceneObject> oldLobby = UIManager::Ins->GetMainUIRes().uiobj;
        // The first text is only a starting value. The loop picks the label by its object name and
        // includes inactive objects in the search.
        engine::Text* popupName = s.gameObject().GetComponentInChildren<engine::Text>(true);
        for (engine::Text* t : s.gameObject().GetComponentsInChildren<engine::Text>(true))
            if (t->gameObject().name() == "languagename") popupName = t;
        s.SetLang(c.step);
        // The popup changes its texts in place, so the pointer taken before the switch is still
        // good, unlike the lobby, which has to be looked up again.
        EXPECT_EQ(popupName->text(), c.to);
        EXPECT_EQ(LobbyLabel(), c.to);
        EXPECT_NE(UIManager::Ins->GetMainUIRes().uiobj, oldLobby);  // the lobby is built anew
        EXPECT_FALSE(oldLobby);
        AcountData::Forget();
        EXPECT_EQ(AcountData::GetIns().GetLang(), c.stored);
        UIManager::Ins->RemoveAllUI();
        Frame();
    }
}

TEST_F(SettingsTest, ContactButtonCopiesTheNumberAndAlwaysShowsTheToast) {
    OpenSettings();
    // Calls recorded while the popup opened are cleared, so the check for an empty list speaks for
    // the button alone.
    PlatformBridge::Get().ClearCalls();
    TapButton("SettingsContactButton");
    ASSERT_FALSE(PlatformBridge::Get().Calls().empty());
    const PlatformCall& call = PlatformBridge::Get().Calls().back();
    EXPECT_EQ(call.className, SdkManager::ClassName);
    EXPECT_EQ(call.method, "ClipBoard");
    EXPECT_EQ(call.args, (std::vector<PlatformArg>{ContactSetting::Get()}));
    auto toasts = UIManager::Ins->uipara->GetComponentsInChildren<UITextTishi>(true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->tishitext->text(), "copied");

    engine::LogCapture log;
    const std::string number = ContactSetting::Get();
    // A number with a space and an empty one are refused, and a refusal leaves the stored number
    // as it was.
    EXPECT_FALSE(ContactSetting::Set("12 34"));
    EXPECT_FALSE(ContactSetting::Set(""));
    EXPECT_EQ(ContactSetting::Get(), number);
    EXPECT_TRUE(ContactSetting::Set("0123456789"));
    // The number is kept as text, so its leading zero survives.
    EXPECT_EQ(ContactSetting::Get(), "0123456789");
    // The contact number is static and would carry over into later tests.
    ContactSetting::Set(ContactSetting::kDefault);
}

TEST_F(SettingsTest, CloseButtonClosesThePopup) {
    OpenSettings();
    TapButton("SettingsCloseButton");
    // The lobby is the main screen and is not part of this count, so 0 means that no popup is
    // left.
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

}  // namespace
}  // namespace game::test
