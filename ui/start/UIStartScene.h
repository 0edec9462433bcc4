#pragma once
// The start screen: the logo, then the title with its music, the version and the stored account.
// The start button signs in (creating an account first when none is stored) and enters the game
// with the device's progress record whether or not the sign-in succeeded; the manual sign-in
// loads the record only on success and does not enter the game; the registration button creates
// an account (after a confirmation when one is shown). A Start pressed while a manual sign-in or
// registration is pending waits for it to end, then signs in. Its message boxes are made from its
// own templates under it and destroy themselves when closed.
#include <memory>
#include <string>

#include "data/transactions/DataAction.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Task.h"
#include "ui/framework/UITemplate.h"

namespace engine {
class InputField;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class LogoVideo;

class UIStartScene : public engine::Component {
public:
    static constexpr int kMaxWidth = 750;
    static constexpr int kFrameRate = 60;
    static constexpr int kStarterGold = 2000;
    static constexpr int kStarterGun = 40006;
    static constexpr int kStarterGunPart = 180067;

    // --- Template fields ---
    engine::Ref<LogoVideo> teamvideo;
    engine::Ref<engine::SceneObject> teamgroup;
    engine::Ref<engine::UIImage> fadeimg;
    std::shared_ptr<const engine::AudioClip> bgmusic;
    float vedioendstaytime = 0.5f;
    float teamhidetime = 0.5f;
    float hideshowspace = 0.2f;
    float bgshowtime = 0.5f;
    engine::Ref<engine::Text> versiontext;
    engine::Ref<engine::InputField> accountID;
    engine::Ref<engine::InputField> password;
    engine::Ref<engine::SceneObject> registerLoginBtn;
    engine::Ref<engine::SceneObject> registeredbtn;
    engine::Ref<engine::SceneObject> loadpic;
    UITemplate uismallprompt;       // a UIVerificationSucceeded
    UITemplate uibigprompt;         // a UIPrompt
    UITemplate uiaccountpassword;   // a UIAccountPassword
    UITemplate uiupdatedownload;    // a UIUpdateDownload
    UITemplate uilastgame;          // the resume offer

    // --- Buttons ---
    void OnClickAutoRegisterAndLogin();
    void OnClickLogIn();
    void OnClickRegistered();
    void TestStartGame();

    // --- Transaction callbacks ---
    void OnAutoRegisterAndLogin(DataAction& action);
    void OnLogIn(DataAction& action);
    void OnRegistered(DataAction& action);

    // The starter gifts of a player who owns no gun yet.
    void SendItems();

    // The resolution the start screen asks for on a screen of w x h pixels.
    static engine::Vector2 StartResolution(int w, int h);
    // 0 before the logo played, 1 while it plays or has played, 2 once the fade began.
    int LogoState() const { return teamvideostate; }

    void Start() override;
    void Update() override;

private:
    engine::Task FadeToTitle();
    // Hands the start button's sign-in to the runner; false while another transaction of this
    // screen is pending.
    bool TrySignInToStart();
    void ShowStartButton();
    void ShowSmallBox(const std::string& text);
    void StoreAccount(const std::string& account, const std::string& pwd);
    void LoadRecordAndGreet(const std::string& account);

    int teamvideostate = 0;
    bool m_startWaiting = false;  // Start was pressed while another sign-in was pending
    float m_vedioendstaytime = 0;
};

}  // namespace game
