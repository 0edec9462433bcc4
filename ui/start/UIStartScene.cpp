/*
 * Update steps the logo through its states and starts the fade to the title, while the buttons
 * hand account transactions to DataActionManager, whose answers arrive in the callbacks. A start
 * press goes through TrySignInToStart to OnAutoRegisterAndLogin, which loads the progress record
 * and lets TestStartGame choose between the resume offer, the lobby and the tutorial. The manual
 * callbacks store the account on success but stay on this screen. m_startWaiting carries a start
 * press that was not accepted over to later frames, where Update tries it again.
 */
#include "ui/start/UIStartScene.h"

#include "core/GameMain.h"
#include "core/GameSound.h"
#include "data/files/AcountData.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/transactions/DataActionManager.h"
#include "data/run/GameData.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/record/TrackingReports.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScreen.h"
#include "online/LogInAction.h"
#include "online/RegisterAndLoginAction.h"
#include "online/RegisteredAction.h"
#include "online/TrackingManager.h"
#include "engine/app/Time.h"
#include "ui/framework/OfflineNotice.h"
#include "ui/framework/UIManager.h"
#include "ui/start/LogoVideo.h"
#include "ui/start/StartFlow.h"
#include "ui/start/StartWidgets.h"
#include "ui/start/UIAccountPassword.h"
#include "ui/start/UIPrompt.h"
#include "ui/start/UIUpdateDownload.h"

namespace game {
namespace {

constexpr int kVersionText = 10003;
constexpr int kRegisterFailedText = 10027;
constexpr int kSignInFailedText = 10029;
constexpr int kBadAccountText = 10030;
constexpr int kNetworkErrorText = 10031;
constexpr int kNewAccountText = 10035;
constexpr int kBlockedText = 17206;
constexpr const char* kGiftLabel = "TuTorialSendItems";

std::string Text(int id) { return TextData::GetIns().GetText(id); }

void ShowField(engine::Ref<engine::InputField>& field, const std::string& text) {
    if (engine::InputField* f = field.Get()) f->SetText(text);
}

// A callback that reaches the screen only while it exists.
DataAction::Callback To(UIStartScene& screen, void (UIStartScene::*fn)(DataAction&)) {
    engine::Ref<UIStartScene> ref(&screen);
    return [ref, fn](DataAction& a) {
        if (UIStartScene* s = ref.Get()) (s->*fn)(a);
    };
}

// Creates one item of the record, applies it and saves; false when the table lacks it.
bool Grant(int itemid, int para) {
    // An id missing from the table is turned away before anything is created. False also means
    // that nothing was saved here, which SendItems relies on.
    if (!ItemDataConfig::GetIns().GetItemData(itemid)) return false;
    std::shared_ptr<rec::Item> item = ItemData::Reward(itemid, para);
    if (!item) return false;
    Item::Loot(*item);
    PrefileData::GetIns()->SavePrefile();
    ItemConfig::GetIns().RewardRefresh({item}, kGiftLabel);
    return true;
}

}  // namespace

// Narrow screens keep their size; wider ones shrink to kMaxWidth with the height in proportion, so
// 1500 x 3000 becomes 750 x 1500. The division must be done in float, as 750 / w in integers would
// be 0 for these widths, and the height is cut to a whole pixel.
engine::Vector2 UIStartScene::StartResolution(int w, int h) {
    if (w <= kMaxWidth) return {static_cast<float>(w), static_cast<float>(h)};
    return {static_cast<float>(kMaxWidth), static_cast<float>(static_cast<int>(static_cast<float>(kMaxWidth) / w * h))};
}

void UIStartScene::Start() {
    if (engine::UIImage* fade = fadeimg.Get()) fade->SetColor({0, 0, 0, 0});
    if (engine::SceneObject* wait = loadpic.Get()) wait->SetActive(false);
    teamvideostate = 0;
    m_vedioendstaytime = 0;
    if (engine::Text* version = versiontext.Get())
        version->SetText(TextData::Fill(Text(kVersionText), {{"%s", engine::Platform::Version()}}));
    AcountData& account = AcountData::GetIns();
    ShowField(accountID, account.Data().acountname());
    ShowField(password, account.GetPassword());

    engine::Vector2 size = StartResolution(engine::Platform::ScreenWidth(), engine::Platform::ScreenHeight());
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The camera is given the same size as the screen, and both calls are skipped when the size is
    // already right.
    if (w != engine::Platform::ScreenWidth() || h != engine::Platform::ScreenHeight()) {
        engine::UIScreen::SetSize(w, h);
        engine::Camera::SetScreenSize(w, h);
    }
    engine::Platform::SetTargetFrameRate(kFrameRate);
    engine::Platform::SetQualityLevel(account.GetPictureQuality());
    engine::Log("start: the start screen is up");
}

void UIStartScene::Update() {
    // The retry stands before the logo's early returns, so a waiting start is still served once
    // the logo state has reached 2.
    if (m_startWaiting && TrySignInToStart()) m_startWaiting = false;
    if (teamvideostate == 2) return;
    LogoVideo* video = teamvideo.Get();
    if (video && video->isPlaying()) {
        teamvideostate = 1;
        return;
    }
    // Without a clip there is nothing to wait for.
    if (teamvideostate == 0 && video) return;
    // Time adds up only when no clip is playing: after one has played, or from the first frame
    // when there is none. With the default of 0.5 the fade begins half a second later.
    m_vedioendstaytime += engine::Time::deltaTime();
    if (m_vedioendstaytime < vedioendstaytime) return;
    // Set before the task starts, so that later frames return early and the fade is started once.
    teamvideostate = 2;
    engine::Tasks::Start(*this, FadeToTitle());
}

// With the default times the picture is black at 0.5 s, the logo group is switched off at that
// moment, the black lifts from 0.7 s to 1.2 s, and then the music starts.
engine::Task UIStartScene::FadeToTitle() {
    if (engine::UIImage* fade = fadeimg.Get()) {
        engine::Ref<engine::UIImage> img(fade);
        // The tween callbacks hold a reference instead of the raw pointer, so they still work out
        // to something harmless when the image goes during the fade.
        auto get = [img] { return img ? img->color() : engine::Color{0, 0, 0, 0}; };
        auto set = [img](engine::Color c) {
            if (engine::UIImage* i = img.Get()) i->SetColor(c);
        };
        engine::Tween::To<engine::Color>(fade->gameObject(), get, set, engine::Color{0, 0, 0, 1}, teamhidetime);
        // Both tweens are created together; the delay keeps this one from writing the colour until
        // the first has ended and the pause is over.
        engine::Tween::To<engine::Color>(fade->gameObject(), get, set, engine::Color{0, 0, 0, 0}, bgshowtime)
            .SetDelay(teamhidetime + hideshowspace);
    }
    co_await engine::WaitSeconds(teamhidetime);
    if (engine::SceneObject* logo = teamgroup.Get()) logo->SetActive(false);
    engine::Log("start: the title is shown");
    co_await engine::WaitSeconds(hideshowspace + bgshowtime);
    if (bgmusic) GameSound::GetIns().PlayMusic(bgmusic);
}

// --- The start button ---

void UIStartScene::OnClickAutoRegisterAndLogin() {
    if (engine::SceneObject* btn = registerLoginBtn.Get()) btn->SetActive(false);
    if (engine::SceneObject* wait = loadpic.Get()) wait->SetActive(true);
    // A start that is already waiting is retried by Update, so a further press must not hand in a
    // second request.
    if (m_startWaiting) return;
    engine::Log("sign-in: the start button signs in");
    if (TrySignInToStart()) return;
    // A manual sign-in or registration of this screen is still out: the start goes once it ends.
    m_startWaiting = true;
    engine::Log("sign-in: the start waits for the sign-in or registration under way");
}

// The stored name and password are read again on each try. A start that waited for a registration
// therefore signs in with the account that registration has just stored.
bool UIStartScene::TrySignInToStart() {
    AcountData& account = AcountData::GetIns();
    return DataActionManager::GetIns().AddAction(std::make_shared<RegisterAndLoginAction>(
        account.Data().acountname(), account.GetPassword(), &gameObject(), To(*this, &UIStartScene::OnAutoRegisterAndLogin)));
}

void UIStartScene::ShowStartButton() {
    if (engine::SceneObject* wait = loadpic.Get()) wait->SetActive(false);
    if (engine::SceneObject* btn = registerLoginBtn.Get()) btn->SetActive(true);
}

void UIStartScene::OnAutoRegisterAndLogin(DataAction& action) {
    auto* signIn = dynamic_cast<RegisterAndLoginAction*>(&action);
    if (!signIn || !signIn->reslt) {
        // The sign-in came back without an answer to act on: the player may press Start again.
        ShowStartButton();
        return;
    }
    if (signIn->isSuccess) {
        // A new account must not be offered the run saved before it, so the run is cleared ahead
        // of the check in TestStartGame.
        if (signIn->isNewAccount) GameData::Clear();
        // Must come before LoadRecordAndGreet, which is given the name read back from AcountData.
        // After a failed sign-in that name is the one stored earlier.
        StoreAccount(signIn->m_accountID, signIn->m_password);
        OfflineNotice::Clear();
        engine::Log("sign-in: succeeded; entering with the account's progress");
    } else {
        OfflineNotice::Raise();
        engine::Log("sign-in: failed; entering with the local progress");
    }
    LoadRecordAndGreet(AcountData::GetIns().Data().acountname());
    TestStartGame();
    if (engine::SceneObject* btn = registerLoginBtn.Get())
        if (auto* image = btn->GetComponent<engine::UIImage>()) image->SetRaycastTarget(true);
}

void UIStartScene::TestStartGame() {
    // Covers the case where the load in LoadRecordAndGreet left no record, and a call that did not
    // come through the sign-in.
    if (!PrefileData::IsLoaded()) PrefileData::LoadPrefileData(AcountData::GetIns().Data().acountname());
    if (StartFlow::MoveDone()) {
        if (GameData::GetGameData()) {
            // The sign-in is over: its waiting picture does not stay under the offer.
            if (engine::SceneObject* wait = loadpic.Get()) wait->SetActive(false);
            StartFlow::MakeBox(uilastgame, &transform(), "the resume offer");
            return;
        }
        StartFlow::Enter(UIManager::kLobbyScene);
        return;
    }
    // Reached only while the move lesson is not done; the gifts are given before the scene
    // changes.
    SendItems();
    StartFlow::Enter(StartFlow::kTutorialScene);
}

void UIStartScene::SendItems() {
    // A player who has a gun equipped or in the list gets nothing, so coming back here with the
    // starter gun does not add the gold again.
    if (ItemConfig::GetIns().IsExitGuned() || !ItemConfig::GetIns().GetGunList().empty()) return;
    PrefileData* record = PrefileData::GetIns();
    if (!record) return;
    record->Data().set_gold(record->Data().gold() + kStarterGold);
    TrackingReports::Get().GetCurrecy(ItemType::Gold, kGiftLabel, kStarterGold);
    // Grant saves the record itself on success, and the gold goes with it; when it fails, the gold
    // still needs its own save.
    if (!Grant(kStarterGun, 0)) record->SavePrefile();
    // Sent after the new amount is in the record, so that listeners reading it find the raised
    // gold.
    GameMain::GetIns().GetGameEventSystem().AddEvent(std::make_shared<CurrencyChangeEvent>(ItemType::Gold));
    Grant(kStarterGunPart, 1);
}

// --- Manual sign-in and registration ---

void UIStartScene::OnClickLogIn() {
    DataActionManager::GetIns().AddAction(std::make_shared<LogInAction>(StartWidgets::Typed(accountID), StartWidgets::Typed(password), &gameObject(),
                                                                        To(*this, &UIStartScene::OnLogIn)));
}

void UIStartScene::OnLogIn(DataAction& action) {
    auto* signIn = dynamic_cast<LogInAction*>(&action);
    if (!signIn || !signIn->reslt) return;
    if (signIn->isSuccess) {
        LoadRecordAndGreet(signIn->m_accountID);
        PrefileData* record = PrefileData::GetIns();
        // testreward marks the pack as granted in the record, so the next sign-in skips it.
        // TestReward gets the last digit of the account type: type 12 passes 2.
        if (record && signIn->AccountType() > 0 && record->Data().testreward() == 0) {
            record->Data().set_testreward(1);
            ItemConfig::GetIns().TestReward(signIn->AccountType() % 10);
            record->SavePrefile();
            engine::Log("sign-in: the test account's pack was granted");
        }
        StoreAccount(signIn->m_accountID, signIn->m_password);
        return;
    }
    if (signIn->failurestate == 3) {
        engine::SceneObject* obj = StartFlow::MakeBox(uiupdatedownload, &transform(), "the update notice");
        if (auto* notice = obj ? obj->GetComponent<UIUpdateDownload>() : nullptr)
            notice->SetInfo(signIn->downloadurl.value_or(""));
        return;
    }
    // State 3 has already returned above. States 1 and 2 share the bad account text, 4 has its
    // own, and any other value is reported as a network error.
    if (signIn->failurestate == 1 || signIn->failurestate == 2)
        ShowSmallBox(Text(kSignInFailedText) + "\n" + Text(kBadAccountText));
    else if (signIn->failurestate == 4)
        ShowSmallBox(Text(kBlockedText));
    else
        ShowSmallBox(Text(kSignInFailedText) + "\n" + Text(kNetworkErrorText));
}

void UIStartScene::OnClickRegistered() {
    // An empty account field registers at once. With a name in it the player is asked first, and
    // the page handed to the box lets its confirm button start the registration.
    if (StartWidgets::Typed(accountID).empty()) {
        DataActionManager::GetIns().AddAction(
            std::make_shared<RegisteredAction>(&gameObject(), To(*this, &UIStartScene::OnRegistered)));
        return;
    }
    if (UIPrompt* box = StartFlow::MakePrompt(uibigprompt, &transform(), Text(kNewAccountText)))
        box->SetPage(&gameObject());
}

void UIStartScene::OnRegistered(DataAction& action) {
    auto* made = dynamic_cast<RegisteredAction*>(&action);
    if (!made || !made->reslt) return;
    if (!made->isSuccess) {
        ShowSmallBox(Text(kRegisterFailedText));
        return;
    }
    // As with a new account from the start button, the saved run is dropped before the account
    // changes.
    GameData::Clear();
    StoreAccount(made->accountID, made->password);
    ShowField(accountID, made->accountID);
    ShowField(password, made->password);
    engine::SceneObject* obj = StartFlow::MakeBox(uiaccountpassword, &transform(), "the account popup");
    if (auto* popup = obj ? obj->GetComponent<UIAccountPassword>() : nullptr) {
        // The popup is made directly under this screen, so it has to be marked to destroy itself
        // on closing.
        popup->SetIsDestroy(true);
        popup->SetInfo(made->accountID, made->password);
    }
}

// --- Helpers ---

void UIStartScene::ShowSmallBox(const std::string& text) {
    StartFlow::MakeSmallBox(uismallprompt, &transform(), text);
}

void UIStartScene::StoreAccount(const std::string& account, const std::string& pwd) {
    AcountData& record = AcountData::GetIns();
    record.Data().set_acountname(account);
    record.SetPassword(pwd);
    // One save after both fields are set, so the name and password are written as a pair.
    record.SaveAcount();
}

void UIStartScene::LoadRecordAndGreet(const std::string& account) {
    PrefileData* record = PrefileData::LoadPrefileData(account);
    // Without a record there are no level, gold and gem values to report, so tracking is not
    // initialised.
    if (!record) return;
    const rec::PrefileData& d = record->Data();
    TrackingManager::GetIns().GameInit(d.level(), d.gold(), d.gem());
}

}  // namespace game
