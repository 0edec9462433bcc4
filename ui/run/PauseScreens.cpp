/*
 * Builds the pause popup and the buff cell it repeats, and registers the popup's component and
 * template. The function from Pause lays out the captions, a scrolling row, the setting controls
 * and two buttons. It hands the row's content and the BuffItem function to the UIPause component,
 * which gives that component what it needs to fill the row. Both buttons call methods of the same
 * component.
 */
#include "ui/run/PauseScreens.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UITemplates.h"
#include "ui/run/ScrollingRow.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIPause.h"

namespace game {
namespace {

using W = UISettingWidgets;

constexpr int kTextTitle = 43600;
constexpr int kTextContinue = 43601;
constexpr int kTextLeave = 43602;
constexpr int kTextBuffs = 43613;

}  // namespace

void RegisterPauseScreens() {
    engine::ComponentRegistry::Register<UIPause>("UIPause");
    UITemplates::Register(UIType::UIPause, PauseScreens::Pause());
}

UITemplate PauseScreens::BuffItem() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::SceneObject* obj = W::Child(*parent, "PauseBuffItem", {0, 0}, {120, 150});
        // The cell is built inactive, so the code that adds it to the row has to switch it on.
        obj->SetActive(false);
        obj->AddComponent<engine::UIImage>()->SetColor(W::kBoard);
        auto* cell = obj->AddComponent<UIBuffChoosBtn>();
        engine::SceneObject* icon = W::Child(obj->transform(), "icon", {0, 20}, {90, 90});
        cell->icon = icon->AddComponent<engine::UIImage>();
        cell->buffname = &W::Label(obj->transform(), "buffname", {0, -52}, {118, 40}, 18);
        return obj;
    };
}

UITemplate PauseScreens::Pause() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIPause");
        auto* screen = root->AddComponent<UIPause>();
        engine::Transform& panel = W::Popup(root->transform(), {640, 1080})->transform();
        W::Label(panel, "title", {0, 470}, {560, 70}, 44, kTextTitle);

        W::Label(panel, "buffcaption", {0, 385}, {560, 40}, 28, kTextBuffs);
        // A run with many buffs scrolls its row sideways rather than running past the panel.
        ScrollingRow::Parts list = ScrollingRow::Build(panel, "buffList", "itemContent", {0, 280}, {580, 160}, 10);
        list.window->AddComponent<engine::UIImage>()->SetColor({0.07f, 0.12f, 0.22f, 1});
        // Cells belong under the content, not the window, because the content is what scrolls. At
        // 120 wide with spacing and padding of 10, four cells take 530 and fit the 580 window; a
        // fifth makes it 660 and the row scrolls.
        screen->itemContent = &engine::RectTransform::Of(*list.content);
        screen->buffItem = BuffItem();

        W::AddSettingControls(panel, *screen, "Pause", 140);

        W::AddButton(panel, "PauseContinueButton", {0, -330}, {400, 90}, W::kPrimary, kTextContinue,
                     W::Call(*screen, &UIPause::OnClickContinueBtn));
        W::AddButton(panel, "PauseLeaveButton", {0, -450}, {400, 90}, W::kDanger, kTextLeave,
                     W::Call(*screen, &UIPause::OnClickExitBtn));
        return root;
    };
}

}  // namespace game
