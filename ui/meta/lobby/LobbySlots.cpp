#include "ui/meta/lobby/LobbySlots.h"

#include "data/inventory/RedPointItem.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITemplates.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/kit/UISlotPlaceholder.h"
#include "ui/meta/lobby/LobbyTutorialHooks.h"

namespace game {
namespace {

using W = MetaWidgets;

const engine::Color kRed{0.92f, 0.2f, 0.18f, 1};

// With a null parent the object is created on its own instead of being refused. It is returned
// inactive, so a caller must activate it to show it.
engine::SceneObject* InactiveChild(engine::Transform* parent, const char* name) {
    engine::SceneObject* obj = parent ? UIScreenTemplate::CreateChild(*parent, name) : engine::SceneObject::Create(name);
    obj->SetActive(false);
    return obj;
}

}  // namespace

UITemplate LobbySlots::RedPoint() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = InactiveChild(parent, "redpointitem");
        engine::RectTransform::Of(*root).SetSizeDelta({28, 28});
        engine::RectTransform& dot = W::Fill(root->transform(), "redPoint");
        W::Picture(dot, W::kText).SetSprite(W::Dot(kRed));
        // redPoint is the child and not the root, so the dot can be switched off while the object
        // that carries RedPointItem stays active.
        root->AddComponent<RedPointItem>()->redPoint = &dot.gameObject();
        return root;
    };
}

// Entries are picked by position, so new ones belong at the end. Index 3 is bold kText and index 6
// is the plain grey; inserting a row earlier would change how buttons look.
std::vector<UIFontMaterial> LobbySlots::FontMaterials() {
    using Style = engine::Text::FontStyle;
    const engine::Color grey{0.62f, 0.64f, 0.68f, 1};
    return {
        {W::kText, Style::Normal},    {W::kSoftText, Style::Normal}, {W::kAccent, Style::Bold},
        {W::kText, Style::Bold},      {W::kSoftText, Style::Bold},   {kRed, Style::Bold},
        {grey, Style::Normal},
    };
}

// The pointer is captured, not the characters, so name must outlive the returned template. A
// string literal, as Fill passes, does.
UITemplate LobbySlots::CellPlaceholder(const char* name) {
    return [name](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = InactiveChild(parent, name);
        engine::RectTransform& rt = engine::RectTransform::Of(*root);
        rt.SetSizeDelta({120, 120});
        W::Fallback(rt, W::kMuted, name, 18);
        return root;
    };
}

void LobbySlots::Fill(UIManager& ui) {
    ui.redpointitem = RedPoint();
    ui.fontmaterials = FontMaterials();
    ui.itemboxequip = UIItemBoxEquip::Template();
    // The fly-in's library registers its template; without it a labelled stand-in keeps the slot.
    ui.uirewardanimation = UITemplates::Has(UIType::UIRewardAnimation) ? UITemplates::Find(UIType::UIRewardAnimation)
                                                                        : CellPlaceholder("uirewardanimation");
    // The tutorial puts its overlay in; without it a named stand-in keeps the slot, on the canvas
    // beside the screen layer where the overlay would lie above every screen.
    if (const auto& install = LobbyTutorialHooks::Get().installOverlay) {
        install(ui);
        if (ui.uitutorial) return;
    }
    engine::SceneObject* para = ui.uipara.Get();
    if (engine::Transform* canvas = para ? para->transform().parent() : nullptr) {
        engine::SceneObject* tutorial = InactiveChild(canvas, "uitutorial");
        auto* slot = tutorial->AddComponent<UISlotPlaceholder>();
        slot->slot = "uitutorial";
        ui.uitutorial = slot;
    }
}

}  // namespace game
