/*
 * Builds the shared UI of a scene in code: a canvas, its layers and a UIManager wired to them.
 * Build creates the layers in the order HUD, screen parent, damage flash, hint panel and veil,
 * which is also their order under the canvas. The manager sits on an inactive object until its
 * fields are filled and the caller's configure has run, because its Awake reads them on
 * activation. The flash and hint pictures are computed on first use and shared afterwards.
 */
#include "ui/framework/UIManagerBuilder.h"

#include "ui/framework/UIItemBox.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIDamageScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UITextInfo.h"
#include "ui/framework/UITextTishi.h"

namespace game {
namespace {

engine::SceneObject* Stretched(engine::Transform& parent, std::string name) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, std::move(name));
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    // Anchors in opposite corners with a zero size delta make the rectangle as large as its parent
    // and let it follow the parent's size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return obj;
}

engine::Text* AddLabel(engine::SceneObject& obj, int size, engine::TextAnchor alignment) {
    auto* label = obj.AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor({1, 1, 1, 1});
    // Labels are decoration here and must not catch touches.
    label->SetRaycastTarget(false);
    return label;
}

// Red towards the edges, clear in the middle.
std::shared_ptr<const engine::Image> FlashPicture() {
    static std::shared_ptr<const engine::Image> picture = [] {
        auto img = std::make_shared<engine::Image>();
        img->name = "damageflash";
        img->width = img->height = 64;
        img->rgba.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Distance of the pixel's centre from the middle, scaled so that the border is 1:
                // x = 0 gives 0.984 and x = 31 gives 0.016.
                float dx = std::abs((static_cast<float>(x) + 0.5f) / 32.0f - 1.0f);
                float dy = std::abs((static_cast<float>(y) + 0.5f) / 32.0f - 1.0f);
                // The larger distance counts, so the clear area is a square. Up to 0.55 the result
                // is 0, and from there it rises evenly to 1. In the outermost column, 0.984 gives
                // 0.965 and an alpha of 193.
                float edge = std::clamp((std::max(dx, dy) - 0.55f) / 0.45f, 0.0f, 1.0f);
                // Rows follow one another with four bytes per pixel, so x = 1, y = 2 starts at
                // byte (2 * 64 + 1) * 4 = 516.
                uint8_t* p = &img->rgba[static_cast<size_t>((y * 64 + x) * 4)];
                p[0] = 220;
                p[1] = 20;
                p[2] = 20;
                p[3] = static_cast<uint8_t>(edge * 200);
            }
        }
        return std::shared_ptr<const engine::Image>(img);
    }();
    return picture;
}

// A round light badge: the hint panel's picture when a hint brings none.
std::shared_ptr<const engine::Image> HintPicture() {
    static std::shared_ptr<const engine::Image> picture = [] {
        auto img = std::make_shared<engine::Image>();
        img->name = "hintbadge";
        img->width = img->height = 64;
        img->rgba.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // 31.5 is the middle of the pixel indexes 0 to 63, so the disc is symmetric.
                float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
                float d = std::sqrt(dx * dx + dy * dy);
                uint8_t* p = &img->rgba[static_cast<size_t>((y * 64 + x) * 4)];
                p[0] = 255;
                p[1] = 205;
                p[2] = 70;
                // Opaque up to a distance of 30.5 and faded out over the last pixel, which smooths
                // the rim: a distance of 31 gives 0.5 and an alpha of 127. The clamp keeps the
                // corners, about 44.5 away, at 0.
                p[3] = static_cast<uint8_t>(std::clamp(31.5f - d, 0.0f, 1.0f) * 255);
            }
        }
        return std::shared_ptr<const engine::Image>(img);
    }();
    return picture;
}

}  // namespace

engine::SceneObject* UIManagerBuilder::CreateVeil(engine::Transform& parent) {
    engine::SceneObject* veil = Stretched(parent, "uitransition");
    auto* block = veil->AddComponent<engine::UIImage>();
    block->SetColor({0, 0, 0, 0});  // invisible, but it takes every touch
    // The dimming and the loading mark are direct children, so ShowUITransition switches them with
    // needloading, while the touch block on the veil itself works in both cases.
    engine::SceneObject* dim = Stretched(veil->transform(), "dim");
    dim->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0.45f});
    engine::SceneObject* mark = UIScreenTemplate::CreateChild(veil->transform(), "loading");
    engine::RectTransform::Of(*mark).SetSizeDelta({64, 64});
    mark->AddComponent<engine::UIImage>()->SetColor({1, 1, 1, 0.9f});
    // A turn of -360 degrees ends at the angle it started from, so the rotation mode has to allow
    // a full turn. The linear ease keeps the speed even where one loop meets the next.
    engine::Tween::LocalRotate(mark->transform(), engine::Vector3{0, 0, -360}, 1.0f, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
    return veil;
}

UITemplate UIManagerBuilder::ToastTemplate() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = parent ? engine::SceneObject::CreateChild("uitexttishi", *parent)
                                           : engine::SceneObject::Create("uitexttishi");
        // Kept inactive while it is put together, so that UITextTishi has its label and background
        // before it becomes active; UIManager::Instantiate activates the finished toast.
        root->SetActive(false);
        engine::RectTransform::Of(*root).SetSizeDelta({560, 80});
        auto* bg = root->AddComponent<engine::UIImage>();
        bg->SetColor({0.08f, 0.08f, 0.1f, 0.85f});
        bg->SetRaycastTarget(false);
        engine::SceneObject* text = Stretched(root->transform(), "tishitext");
        auto* toast = root->AddComponent<UITextTishi>();
        toast->tishitext = AddLabel(*text, 28, engine::TextAnchor::MiddleCenter);
        toast->background = bg;
        return root;
    };
}

UITextInfo* UIManagerBuilder::CreateHintPanel(engine::Transform& parent) {
    engine::SceneObject* panel = UIScreenTemplate::CreateChild(parent, "textinfor");
    // Inactive until the fields of UITextInfo are set, so that its creation steps do not run with
    // them empty.
    panel->SetActive(false);
    engine::RectTransform& rt = engine::RectTransform::Of(*panel);
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetSizeDelta({660, 120});
    panel->AddComponent<engine::UIImage>()->SetColor({0.1f, 0.16f, 0.28f, 0.92f});
    engine::SceneObject* icon = UIScreenTemplate::CreateChild(panel->transform(), "icon");
    engine::RectTransform& irt = engine::RectTransform::Of(*icon);
    irt.SetAnchors({0, 0.5f}, {0, 0.5f});
    irt.SetSizeDelta({88, 88});
    irt.SetAnchoredPosition({64, 0});  // from the left edge
    auto* iconImage = icon->AddComponent<engine::UIImage>();
    iconImage->SetPreserveAspect(true);
    engine::SceneObject* text = Stretched(panel->transform(), "infor");
    // Leaves room for the icon: 88 wide around x = 64, it ends at 108 with a centred pivot, which
    // leaves a gap of 16 before the text.
    engine::RectTransform::Of(*text).SetOffsetMin({124, 8});
    engine::RectTransform::Of(*text).SetOffsetMax({-16, -8});
    auto* info = panel->AddComponent<UITextInfo>();
    info->icon = iconImage;
    info->infor = AddLabel(*text, 26, engine::TextAnchor::MiddleLeft);
    info->defaultpic = HintPicture();
    info->hidepos = {0, -120, 0};
    info->showpos = {0, 260, 0};
    panel->SetActive(true);
    return info;
}

UIDamageScreen* UIManagerBuilder::CreateDamageFlash(engine::Transform& parent) {
    engine::SceneObject* obj = Stretched(parent, "uidamageScreen");
    auto* image = obj->AddComponent<engine::UIImage>();
    image->SetSprite(FlashPicture());
    // The flash covers the whole canvas and comes after the screens, so it must let touches
    // through to them.
    image->SetRaycastTarget(false);
    return obj->AddComponent<UIDamageScreen>();
}

UIManager* UIManagerBuilder::Build(UIType defaultuitype, std::vector<UIScreenEntry> uiobjs,
                                   const std::function<void(UIManager&)>& configure) {
    engine::SceneObject* canvasObj = engine::SceneObject::Create("UICanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvasObj->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    engine::Transform& root = canvasObj->transform();
    engine::SceneObject* hud = Stretched(root, "hudtrans");
    engine::SceneObject* para = Stretched(root, "uipara");
    UIDamageScreen* flash = CreateDamageFlash(root);
    UITextInfo* hint = CreateHintPanel(root);
    engine::SceneObject* veil = CreateVeil(root);

    engine::SceneObject* obj = engine::SceneObject::Create("UIManager");
    // On an active object AddComponent would start Awake at once, with an empty screen table and
    // no parent for the screens.
    obj->SetActive(false);
    auto* manager = obj->AddComponent<UIManager>();
    manager->uicanvas = canvas;
    manager->hudtrans = hud;
    manager->uipara = para;
    manager->uidamageScreen = flash;
    manager->textinfor = hint;
    manager->uitransition = veil;
    manager->uitexttishi = ToastTemplate();
    manager->itembox = UIItemBox::Template();
    manager->defaultuitype = defaultuitype;
    manager->uiobjs = std::move(uiobjs);
    // Runs after the fields above are set, so the caller can replace any of them, and before
    // activation, so that Awake sees the result.
    if (configure) configure(*manager);
    // Awake builds the in-scene and default screens during this call, so they are already there,
    // if their templates succeeded, when Build returns.
    obj->SetActive(true);
    return manager;
}

}  // namespace game
