/*
 * Builds the start scene's interface in code and registers it with the engine. Each template
 * function makes a root, adds the box's component, then a card whose labels and buttons are stored
 * in that component's fields or bound to its methods. Register fills the class and template
 * tables, while RegisterScene stores a builder that makes the screen manager and then the start
 * screen under it. Register has to run before the start screen is used, because the real-name
 * button and the message box find their templates by type.
 */
#include "ui/start/StartScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <utility>
#include <vector>

#include "data/texts/TextData.h"
#include "engine/app/SceneManager.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UILocalizationImage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerBuilder.h"
#include "ui/framework/UIOpen.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
#include "ui/start/LogoVideo.h"
#include "ui/start/StartWidgets.h"
#include "ui/start/UIAccountPassword.h"
#include "ui/start/UIAntiAddiction.h"
#include "ui/start/UIPrompt.h"
#include "ui/start/UIResetTest.h"
#include "ui/start/UIStartScene.h"
#include "ui/start/UIUpdateDownload.h"
#include "ui/start/UIVerificationSucceeded.h"

namespace game {
namespace {

using W = StartWidgets;

// Ids into the text table. Buttons take the id itself and look it up; labels take the string that
// Text returns.
constexpr int kOkText = 10105;
constexpr int kCloseText = 10106;
constexpr int kDownloadText = 10107;
constexpr int kNewAccountTitle = 10109;
constexpr int kAccountText = 10103;
constexpr int kPasswordText = 10104;
constexpr int kNameText = 10110;
constexpr int kIdText = 10111;
constexpr int kStartText = 10100;
constexpr int kLogInText = 10101;
constexpr int kRegisterText = 10102;
constexpr int kResetText = 10112;
constexpr int kSigningInText = 10113;
constexpr int kUpdateText = 10114;
constexpr int kRealNameText = 10116;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// A call on the screen while it exists.
template <class Screen>
std::function<void()> On(Screen& screen, void (Screen::*fn)()) {
    // The lambda keeps a Ref instead of the raw reference, so a click that comes after the screen
    // is destroyed finds null and does nothing.
    engine::Ref<Screen> ref(&screen);
    return [ref, fn] {
        if (Screen* s = ref.Get()) (s->*fn)();
    };
}

// The label starts empty because its words are known only when the box is opened. The caller
// stores it in destext, through which UIPrompt::SetInfo writes it.
engine::Text* Message(engine::SceneObject& card, float y, float height) {
    engine::Text* label = W::Label(card.transform(), "destext", {0, y}, {540, height}, "", 30, W::kLight);
    return label;
}

// The component is added before the buttons because their click handlers bind to it.
engine::SceneObject* PromptTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIPrompt");
    auto* box = root->AddComponent<UIPrompt>();
    engine::SceneObject* card = W::Card(*root, {620, 400});
    box->destext = Message(*card, 50, 220);
    W::Button(card->transform(), "PromptConfirmButton", {0, -130}, {240, 80}, kOkText, W::kAccent,
              On(*box, &UIPrompt::OnClickDtermine));
    // Stored because UIPrompt::SetState hides this button in states 1 to 3, which leaves the
    // confirm button alone on the card.
    box->closebtn = W::Button(card->transform(), "PromptCloseButton", {260, 150}, {90, 60}, kCloseText, W::kSecondary,
                              On(*box, &UIPrompt::CloseUI));
    // Looked up each time a box is made, so state 3 opens whatever is registered under UILastGame
    // by then.
    box->uilastgame = UITemplates::Find(UIType::UILastGame);
    return root;
}

// The single button only closes the box, so it can be bound straight to CloseUI and needs no field
// of its own.
engine::SceneObject* SmallPromptTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIVerificationSucceeded");
    auto* box = root->AddComponent<UIVerificationSucceeded>();
    engine::SceneObject* card = W::Card(*root, {560, 300});
    box->destext = Message(*card, 40, 160);
    W::Button(card->transform(), "SmallPromptCloseButton", {0, -90}, {240, 80}, kOkText, W::kAccent,
              On(*box, &UIVerificationSucceeded::CloseUI));
    return root;
}

// The title and captions are fixed when the popup is made. The two values beside them start empty
// and are written by UIAccountPassword::SetInfo, so it must be called after the popup is built.
engine::SceneObject* AccountPasswordTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIAccountPassword");
    auto* popup = root->AddComponent<UIAccountPassword>();
    engine::SceneObject* card = W::Card(*root, {620, 420});
    engine::Transform& t = card->transform();
    W::Label(t, "title", {0, 150}, {560, 50}, Text(kNewAccountTitle), 34, W::kAccent);
    W::Label(t, "accountcaption", {-170, 70}, {200, 50}, Text(kAccountText), 28, W::kSecondary);
    popup->accounttext = W::Label(t, "accounttext", {90, 70}, {340, 50}, "", 30, W::kLight);
    W::Label(t, "passwordcaption", {-170, 0}, {200, 50}, Text(kPasswordText), 28, W::kSecondary);
    popup->passwordtext = W::Label(t, "passwordtext", {90, 0}, {340, 50}, "", 30, W::kLight);
    W::Button(t, "AccountPasswordCloseButton", {0, -140}, {240, 80}, kOkText, W::kAccent,
              On(*popup, &UIAccountPassword::CloseUI));
    return root;
}

// The notice has one fixed text, so no label is stored and nothing has to be filled in after it is
// made.
engine::SceneObject* UpdateDownloadTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIUpdateDownload");
    auto* notice = root->AddComponent<UIUpdateDownload>();
    engine::SceneObject* card = W::Card(*root, {620, 400});
    engine::Transform& t = card->transform();
    W::Label(t, "destext", {0, 60}, {540, 200}, Text(kUpdateText), 30, W::kLight);
    W::Button(t, "DownloadButton", {-140, -130}, {240, 80}, kDownloadText, W::kAccent,
              On(*notice, &UIUpdateDownload::OnClickToDownload));
    W::Button(t, "DownloadCloseButton", {140, -130}, {240, 80}, kCloseText, W::kSecondary,
              On(*notice, &UIUpdateDownload::CloseUI));
    return root;
}

// The des label is left empty because UIAntiAddiction::Start writes it. The two inputs are stored
// because their contents are read when the confirm button is clicked.
engine::SceneObject* AntiAddictionTemplate(engine::Transform* parent) {
    engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIAntiAddiction");
    auto* form = root->AddComponent<UIAntiAddiction>();
    engine::SceneObject* card = W::Card(*root, {660, 560});
    engine::Transform& t = card->transform();
    form->des = W::Label(t, "des", {0, 200}, {600, 100}, "", 30, W::kLight);
    W::Label(t, "namecaption", {-240, 80}, {140, 50}, Text(kNameText), 28, W::kSecondary);
    form->nameinput = W::Input(t, "RealNameInput", {70, 80}, false);
    W::Label(t, "idcaption", {-240, -20}, {140, 50}, Text(kIdText), 28, W::kSecondary);
    form->idinput = W::Input(t, "IdNumberInput", {70, -20}, false);
    W::Button(t, "RealNameConfirmButton", {-140, -190}, {240, 80}, kOkText, W::kAccent,
              On(*form, &UIAntiAddiction::OnClickRealName));
    W::Button(t, "RealNameCloseButton", {140, -190}, {240, 80}, kCloseText, W::kSecondary,
              On(*form, &UIAntiAddiction::CloseUI));
    // Set directly from the functions above, so the outcome boxes open whatever the template table
    // holds.
    form->uismallprompt = SmallPromptTemplate;
    form->uibigprompt = PromptTemplate;
    return root;
}

// The logo: a black screen with the studio mark, standing for the logo clip.
engine::SceneObject* LogoGroup(engine::Transform& parent) {
    engine::SceneObject* group = W::Stretched(parent, "teamgroup");
    // Opaque and blocking touches, so the controls under the logo can be neither seen nor pressed
    // while the group is active.
    W::Panel(*group, {0, 0, 0, 1}, true);
    engine::SceneObject* mark = W::Child(group->transform(), "teammark", {0, 60}, {160, 160});
    W::Panel(*mark, W::kAccent, false);
    // A square turned by 45 degrees shows as a diamond. The black inner square is a child of the
    // mark and turns with it, leaving a border of (160 - 90) / 2 = 35 units on each side.
    mark->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
    engine::SceneObject* inner = W::Child(mark->transform(), "teammarkinner", {0, 0}, {90, 90});
    W::Panel(*inner, {0, 0, 0, 1}, false);
    return group;
}

// A turning mark and "Signing in..." where the start button was.
engine::SceneObject* WaitingPicture(engine::Transform& parent) {
    engine::SceneObject* wait = W::Child(parent, "loadpic", {0, -150}, {360, 100});
    engine::SceneObject* mark = W::Child(wait->transform(), "mark", {-150, 0}, {40, 40});
    W::Panel(*mark, W::kAccent, false);
    // One full turn a second, repeated without end. Beyond360 is needed because -360 degrees is
    // the same orientation as 0, so a shortest-path rotation would not move. Linear easing keeps
    // the speed even where one loop joins the next.
    engine::Tween::LocalRotate(mark->transform(), engine::Vector3{0, 0, -360}, 1.0f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
    W::Label(wait->transform(), "waittext", {20, 0}, {300, 60}, Text(kSigningInText), 32, W::kLight);
    return wait;
}

// The game's name as a picture in the player's language, beside the emblem.
void TitlePicture(engine::SceneObject& band) {
    engine::SceneObject* title = W::Child(band.transform(), "titlepic", {0, 0}, {200, 200});
    engine::UIImage& picture = *title->AddComponent<engine::UIImage>();
    picture.SetRaycastTarget(false);
    // The English picture is set at once, so the image has a sprite before the language component
    // receives its list.
    picture.SetSprite(UIIcons::Picture("title_en"));
    std::vector<LangPic> pictures;
    // The first entry spells out std::pair because the element type is deduced from it; the bare
    // braces after it are converted to that type.
    for (auto [lang, name] : {std::pair{LangText::en, "title_en"}, {LangText::cn, "title_cn"}, {LangText::tw, "title_tw"}})
        pictures.push_back(LangPic{lang, UIIcons::Picture(name)});
    title->AddComponent<UILocalizationImage>(std::move(pictures));
}

void BuildStartScreen(engine::Transform& parent) {
    engine::SceneObject* root = W::Stretched(parent, "UIStartScene");
    // The root stays inactive until the last line of this function, so the components on it do not
    // start running while their fields are still unset. New wiring belongs before that line.
    root->SetActive(false);
    W::Panel(*root, W::kBackground, false);
    auto* screen = root->AddComponent<UIStartScene>();
    screen->bgmusic = UISounds::Get(SoundNames::LobbyMusic);
    engine::Transform& t = root->transform();

    engine::SceneObject* band = W::Child(t, "titleband", {0, 330}, {750, 220});
    W::Panel(*band, {0.11f, 0.16f, 0.3f, 1}, false);
    engine::SceneObject* emblem = W::Child(band->transform(), "emblem", {-250, 0}, {120, 120});
    W::Panel(*emblem, W::kAccent, false);
    emblem->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));
    TitlePicture(*band);

    W::Label(t, "accountcaption", {-270, 130}, {150, 50}, Text(kAccountText), 28, W::kSecondary);
    // The last argument chooses password mode: off for the account name, on for the password
    // below.
    screen->accountID = W::Input(t, "AccountInput", {60, 130}, false);
    W::Label(t, "passwordcaption", {-270, 40}, {150, 50}, Text(kPasswordText), 28, W::kSecondary);
    screen->password = W::Input(t, "PasswordInput", {60, 40}, true);

    screen->registerLoginBtn = W::Button(t, "StartButton", {0, -150}, {380, 100}, kStartText, W::kAccent,
                                         On(*screen, &UIStartScene::OnClickAutoRegisterAndLogin));
    // Has the same centre as StartButton, (0, -150), so showing both at once would draw one over
    // the other. Both are stored in the screen for that reason.
    screen->loadpic = WaitingPicture(t);
    W::Button(t, "LoginButton", {-140, -290}, {240, 80}, kLogInText, W::kSecondary, On(*screen, &UIStartScene::OnClickLogIn));
    screen->registeredbtn = W::Button(t, "RegisterButton", {140, -290}, {240, 80}, kRegisterText, W::kSecondary,
                                      On(*screen, &UIStartScene::OnClickRegistered));
    // The real-name form is the player's to open from the start screen, before or after signing in.
    W::Button(t, "RealNameButton", {0, -400}, {320, 70}, kRealNameText, W::kSecondary,
              [] { UIOpen::Push<UIAntiAddiction>(UIType::UIAntiAddiction); });
    screen->versiontext = W::Label(t, "versiontext", {0, -610}, {600, 40}, "", 24, {0.75f, 0.8f, 0.9f, 1});

    // A second component on the same root, with its own button, so the reset is handled apart from
    // UIStartScene.
    auto* reset = root->AddComponent<UIResetTest>();
    reset->resetbtn = W::Button(t, "ResetButton", {250, 610}, {220, 70}, kResetText, W::kSecondary,
                                On(*reset, &UIResetTest::OnClickReset));

    // Made after the controls so that it lies over them; fadeimg comes later still and lies over
    // the logo too.
    engine::SceneObject* logo = LogoGroup(t);
    screen->teamgroup = logo;
    // playOnStart keeps its default of true, so the count begins by itself in LogoVideo::Start and
    // isPlaying turns false after about 1.2 seconds of game time.
    screen->teamvideo = logo->AddComponent<LogoVideo>();
    engine::SceneObject* fade = W::Stretched(t, "fadeimg");
    // Fully transparent and open to touches, so it changes nothing until its alpha is raised, and
    // even then the controls below still receive touches.
    screen->fadeimg = W::Panel(*fade, {0, 0, 0, 0}, false);

    // The screen gets its boxes as templates and can make a new one each time it needs it.
    screen->uismallprompt = SmallPromptTemplate;
    screen->uibigprompt = PromptTemplate;
    screen->uiaccountpassword = AccountPasswordTemplate;
    screen->uiupdatedownload = UpdateDownloadTemplate;
    screen->uilastgame = UITemplates::Find(UIType::UILastGame);
    root->SetActive(true);
}

// Lists the three types whose templates Register puts in the table. UIAccountPassword and
// UIUpdateDownload have no entry because the start screen holds their templates itself.
std::vector<UIScreenEntry> StartTable() {
    return {UIScreenEntry{UIType::UIPrompt, false, {}}, UIScreenEntry{UIType::UIAntiAddiction, false, {}},
            UIScreenEntry{UIType::UIVerificationSucceeded, false, {}}};
}

}  // namespace

void StartScreens::Register() {
    engine::ComponentRegistry::Register<UIStartScene>("UIStartScene");
    engine::ComponentRegistry::Register<UIPrompt>("UIPrompt");
    engine::ComponentRegistry::Register<UIAntiAddiction>("UIAntiAddiction");
    engine::ComponentRegistry::Register<UIVerificationSucceeded>("UIVerificationSucceeded");
    engine::ComponentRegistry::Register<UIAccountPassword>("UIAccountPassword");
    engine::ComponentRegistry::Register<UIUpdateDownload>("UIUpdateDownload");
    engine::ComponentRegistry::Register<UIResetTest>("UIResetTest");
    engine::ComponentRegistry::Register<LogoVideo>("LogoVideo");
    // UIPrompt::OnVerificationOnlineTime finds this template by type to open a further message
    // box, so it is needed beyond the start screen's own fields.
    UITemplates::Register(UIType::UIPrompt, PromptTemplate);
    UITemplates::Register(UIType::UIAntiAddiction, AntiAddictionTemplate);
    UITemplates::Register(UIType::UIVerificationSucceeded, SmallPromptTemplate);
}

void StartScreens::RegisterScene() {
    // Only the builder is stored here; the objects are made when the scene manager runs it.
    engine::SceneManager::Get().Register(kStartScene, [] {
        UIManager* ui = UIManagerBuilder::Build(UIType::UIMain, StartTable());
        // The start screen hangs under the manager's uipara. If the manager or that object is
        // missing, the scene is left without a start screen.
        if (engine::SceneObject* para = ui ? ui->uipara.Get() : nullptr) BuildStartScreen(para->transform());
    });
}

}  // namespace game
