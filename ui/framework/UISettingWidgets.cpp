/*
 * Builds the popup's widgets as scene objects under a given parent, with fixed sizes and
 * positions. Child places a rectangle, Fill puts a plain image on it, and UISkin then gives it a
 * shape and a readable text colour. The switch and the slider are put together from these smaller
 * builders. Nothing here reads the stored settings, so a screen has to show the real state after
 * building.
 */
#include "ui/framework/UISettingWidgets.h"

#include <utility>

#include "engine/ui/BuildHelpers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UIText.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kDim = UISkin::kDim;
const engine::Color kTrack = UISkin::kTrack;

// hit decides whether the image takes touches. The switch looks, slider fill and handle pass
// false, so a touch on them reaches the button or track below.
engine::UIImage& Fill(engine::SceneObject& obj, engine::Color colour, bool hit) {
    auto* image = obj.AddComponent<engine::UIImage>();
    image->SetColor(colour);
    image->SetRaycastTarget(hit);
    return *image;
}

// Anchors at the parent's corners with no size delta make the child cover the parent and follow
// its size.
engine::SceneObject* Stretched(engine::Transform& parent, const std::string& name) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return obj;
}

}  // namespace

engine::SceneObject* UISettingWidgets::Popup(engine::Transform& root, Vector2 size) {
    // Made before the panel so that the panel draws over it.
    Fill(*Stretched(root, "dim"), kDim, true);
    engine::SceneObject* panel = Child(root, "panel", {0, 0}, size);
    UISkin::Dress(Fill(*panel, kPanel, true), UISkin::Part::Panel, kPanel);
    return panel;
}

engine::SceneObject* UISettingWidgets::Child(engine::Transform& parent, const std::string& name, Vector2 pos,
                                             Vector2 size) {
    engine::SceneObject* obj = UIScreenTemplate::CreateChild(parent, name);
    RectTransform& rt = RectTransform::Of(*obj);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return obj;
}

engine::Text& UISettingWidgets::Label(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                                      int fontSize, int textid) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    engine::Text& label = engine::AddLabel(RectTransform::Of(*obj), "", fontSize, kWhite, engine::TextAnchor::MiddleCenter);
    // The label starts empty and UIText fills it; with textid 0 it stays empty until the caller
    // sets a text.
    if (textid > 0) obj->AddComponent<UIText>(textid);
    return label;
}

engine::Button& UISettingWidgets::AddButton(engine::Transform& parent, const std::string& name, Vector2 pos,
                                            Vector2 size, engine::Color colour, int textid,
                                            std::function<void()> onClick) {
    engine::SceneObject* obj = Child(parent, name, pos, size);
    engine::UIImage& image = Fill(*obj, colour, true);
    auto* button = obj->AddComponent<engine::Button>();
    button->SetPressScale(0.95f);
    UISkin::DressButton(*button, image, colour);
    if (textid > 0) UISkin::TextOnto(Label(obj->transform(), "label", {0, 0}, size, 30, textid), colour);
    if (onClick) button->onClick().AddListener(std::move(onClick));
    return *button;
}

// Across the 560-wide row (-280 to 280) the caption spans -270 to 50 and the button 110 to 270.
UISettingWidgets::SwitchLooks UISettingWidgets::AddSwitch(engine::Transform& parent, const std::string& name, Vector2 pos,
                                                          int textid, std::function<void()> onClick) {
    engine::SceneObject* row = Child(parent, name + "Row", pos, {560, 72});
    engine::Text& caption = Label(row->transform(), "caption", {-110, 0}, {320, 60}, 30, textid);
    caption.SetAlignment(engine::TextAnchor::MiddleLeft);
    // No caption of its own (textid 0), because each look carries a label and covers the whole
    // button.
    engine::Button& button = AddButton(row->transform(), name, {190, 0}, {160, 64}, kNeutral, 0, std::move(onClick));
    SwitchLooks looks;
    looks.open = Child(button.transform(), "open", {0, 0}, {160, 64});
    UISkin::Dress(Fill(*looks.open, kOn, false), UISkin::Part::Button, kOn);
    // TextOnto replaces the white: on kOn the dark text contrasts about 7 to 1 and the light only
    // about 2.4, so this label turns dark, while the one on kNeutral stays light.
    UISkin::TextOnto(Label(looks.open->transform(), "label", {0, 0}, {160, 64}, 28, kTextOn), kOn);
    looks.close = Child(button.transform(), "close", {0, 0}, {160, 64});
    UISkin::Dress(Fill(*looks.close, kNeutral, false), UISkin::Part::Button, kNeutral);
    UISkin::TextOnto(Label(looks.close->transform(), "label", {0, 0}, {160, 64}, 28, kTextOff), kNeutral);
    // A new switch shows ON until UISettingControls::Show applies the stored state.
    looks.close->SetActive(false);
    return looks;
}

engine::Slider& UISettingWidgets::AddQualitySlider(engine::Transform& parent, const std::string& name, Vector2 pos,
                                                   std::vector<engine::Ref<engine::Text>>& captions,
                                                   std::function<void()> onChanged) {
    Label(parent, name + "Caption", {pos.x, pos.y + 56}, {560, 40}, 30, kTextQuality);
    engine::SceneObject* track = Child(parent, name, pos, {480, 28});
    UISkin::Dress(Fill(*track, kTrack, true), UISkin::Part::Bar, kTrack);
    auto* slider = track->AddComponent<engine::Slider>();
    engine::SceneObject* fill = Stretched(track->transform(), "fill");
    Fill(*fill, kPrimary, false);
    engine::SceneObject* handle = Stretched(track->transform(), "handle");
    // With stretched anchors the delta adds to the track's size, so the height becomes 28 + 20 =
    // 48.
    RectTransform::Of(*handle).SetSizeDelta({40, 20});
    UISkin::Dress(Fill(*handle, kWhite, false), UISkin::Part::Round, kWhite);
    slider->SetFillRect(&RectTransform::Of(*fill));
    slider->SetHandleRect(&RectTransform::Of(*handle));
    slider->SetMinValue(0);
    slider->SetMaxValue(3);
    slider->SetWholeNumbers(true);
    // Captions lie 160 apart, a third of the 480-wide track: offsets -240, -80, 80 and 240, so the
    // first and last sit under its ends. The count must match the slider's range and
    // kTextQualitySteps.
    for (int i = 0; i < 4; ++i) {
        const float x = pos.x - 240 + 160 * static_cast<float>(i);
        captions.emplace_back(&Label(parent, name + "Step" + std::to_string(i), {x, pos.y - 50}, {150, 40}, 26,
                                     kTextQualitySteps[i]));
    }
    // Added after the range is set, so the setup cannot run onChanged. Unlike AddButton's onClick,
    // onChanged is not tested for being empty, so callers must pass a function.
    slider->onValueChanged().AddListener([fn = std::move(onChanged)](float) { fn(); });
    return *slider;
}

}  // namespace game
