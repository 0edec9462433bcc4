/*
 * Builds the settings popup as a tree of labels, images and buttons. Registration puts a template,
 * not a finished popup, into the screen table. When the template is called, it makes the root,
 * attaches UISetting and lets the builders fill the panel under it. BuildPlayer stores the name,
 * level and bar in the references that SetPlayerInfo writes to, and the buttons made here call
 * UISetting's methods.
 */
#include "ui/meta/settings/SettingsScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/settings/UISetting.h"

namespace game {
namespace {

using W = UISettingWidgets;

constexpr int kTextTitle = 43615;
constexpr int kTextLanguage = 43616;
constexpr int kTextLanguageName = 43617;
constexpr int kTextContact = 43618;
constexpr int kTextClose = 43619;
constexpr int kTextLevel = 43620;
constexpr int kTextAccount = 43630;

void BuildPlayer(engine::Transform& panel, UISetting& screen) {
    W::Label(panel, "accountcaption", {-170, 400}, {200, 44}, 28, kTextAccount);
    screen.playername = &W::Label(panel, "playername", {90, 400}, {320, 44}, 30);
    W::Label(panel, "levelcaption", {-170, 340}, {200, 44}, 28, kTextLevel);
    screen.leveltext = &W::Label(panel, "leveltext", {-60, 340}, {80, 44}, 30);
    engine::SceneObject* back = W::Child(panel, "expback", {130, 340}, {280, 20});
    back->AddComponent<engine::UIImage>()->SetColor(W::kBoard);
    // The bar is a child of its backing and has the same size, so the part not yet earned shows
    // the board colour behind it.
    engine::SceneObject* fill = W::Child(back->transform(), "expbar", {0, 0}, {280, 20});
    auto* bar = fill->AddComponent<engine::UIImage>();
    bar->SetColor(W::kPrimary);
    // SetPlayerInfo sets nothing but a fill amount from 0 to 1, which a plain image would not
    // show. With this type 0.5 draws 140 of the 280 units.
    bar->SetType(engine::UIImage::Type::Filled);
    bar->SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    screen.expbar = bar;
}

void BuildLanguage(engine::Transform& panel, UISetting& screen) {
    W::Label(panel, "languagecaption", {0, -230}, {560, 40}, 30, kTextLanguage);
    // The click handlers hold this reference instead of a raw pointer and ask it again at each
    // click, so a click that finds no screen does nothing.
    engine::Ref<UISetting> ref(&screen);
    // Makes one handler per direction: step(-1) for the left button and step(1) for the right one.
    // Both end in SetLang, which does the wrapping.
    auto step = [ref](int by) {
        return [ref, by] {
            if (UISetting* s = ref.Get()) s->SetLang(by);
        };
    };
    engine::Button& prev = W::AddButton(panel, "SettingsLangPrevButton", {-210, -290}, {90, 64}, W::kNeutral, 0, step(-1));
    W::Label(prev.transform(), "mark", {0, 0}, {90, 64}, 34).SetText("<");
    W::Label(panel, "languagename", {0, -290}, {300, 64}, 32, kTextLanguageName);
    engine::Button& next = W::AddButton(panel, "SettingsLangNextButton", {210, -290}, {90, 64}, W::kNeutral, 0, step(1));
    W::Label(next.transform(), "mark", {0, 0}, {90, 64}, 34).SetText(">");
}

}  // namespace

void RegisterSettingsScreens(std::vector<UIScreenEntry>& table) {
    engine::ComponentRegistry::Register<UISetting>("UISetting");
    UIScreenTable::Put(table, UIScreenEntry{UIType::UISetting, false, SettingsScreens::Setting()});
}

UITemplate SettingsScreens::Setting() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UISetting");
        auto* screen = root->AddComponent<UISetting>();
        engine::Transform& panel = W::Popup(root->transform(), {640, 1120})->transform();
        W::Label(panel, "title", {0, 500}, {560, 70}, 44, kTextTitle);
        BuildPlayer(panel, *screen);

        W::AddSettingControls(panel, *screen, "Settings", 240);
        BuildLanguage(panel, *screen);

        W::AddButton(panel, "SettingsContactButton", {0, -395}, {400, 80}, W::kPrimary, kTextContact,
                     W::Call(*screen, &UISetting::OnClipBoard));
        W::AddButton(panel, "SettingsCloseButton", {0, -490}, {400, 80}, W::kNeutral, kTextClose,
                     W::Call(*screen, &UISetting::CloseUI));
        return root;
    };
}

}  // namespace game
