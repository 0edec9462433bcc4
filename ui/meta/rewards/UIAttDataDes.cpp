/*
 * Builds an attribute row in code and fills its labels from attribute data or from ready strings.
 * The SetInfo family differs only in which text goes into the value label, and all of it passes
 * through Show. The icon is created here, but no method here gives it a picture.
 */
#include "ui/meta/rewards/UIAttDataDes.h"

#include "engine/ui/RectTransform.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/kit/MetaWidgets.h"

namespace game {
UITemplate UIAttDataDes::Template() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        using W = UISettingWidgets;
        // Without a parent the row becomes a free-standing object.
        engine::SceneObject* root = parent ? UIScreenTemplate::CreateChild(*parent, "attdatades")
                                           : engine::SceneObject::Create("attdatades");
        // The row starts inactive, so whoever places it must activate it.
        root->SetActive(false);
        engine::RectTransform::Of(*root).SetSizeDelta({520, 56});
        auto* row = root->AddComponent<UIAttDataDes>();
        auto* picture = W::Child(root->transform(), "icon", {-232, 0}, {48, 48})->AddComponent<engine::UIImage>();
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        row->icon = picture;
        engine::Text& name = W::Label(root->transform(), "attname", {-90, 0}, {220, 50}, 28);
        name.SetAlignment(engine::TextAnchor::MiddleLeft);
        row->attname = &name;
        engine::Text& value = W::Label(root->transform(), "attvalue", {80, 0}, {120, 50}, 28);
        value.SetAlignment(engine::TextAnchor::MiddleRight);
        row->attvalue = &value;
        // The columns meet without overlap, measured from the row's centre: the name ends at 20,
        // the value runs from 20 to 140 and this label from 140 to 260, half of the 520 width.
        engine::Text& compare = W::Label(root->transform(), "attcomparevalue", {200, 0}, {120, 50}, 28);
        compare.SetAlignment(engine::TextAnchor::MiddleRight);
        compare.SetColor(UISkin::kGood);
        row->attcomparevalue = &compare;
        return root;
    };
}

// Leaves attcomparevalue as it was; only the compare overloads write it.
void UIAttDataDes::Show(const std::string& name, const std::string& value) {
    MetaWidgets::SetText(attname, name);
    MetaWidgets::SetText(attvalue, value);
}

void UIAttDataDes::SetInfo(const AttData& data) {
    m_attdata = data;
    Show(data.Name(), data.ValueStr());
}

void UIAttDataDes::SetBaseInfo(const AttData& data) {
    m_attdata = data;
    Show(data.Name(), data.BaseValueStr());
}

void UIAttDataDes::SetCompareInfo(const AttData& left, const AttData& right) {
    m_attdata = left;
    m_compareattdata = right;
    Show(left.Name(), left.ValueStr());
    MetaWidgets::SetText(attcomparevalue, right.ValueStr());
}

// For text already formatted by the caller; the stored attribute data stays unchanged.
void UIAttDataDes::SetCompareInfo(const std::string& name, const std::string& left, const std::string& right) {
    Show(name, left);
    MetaWidgets::SetText(attcomparevalue, right);
}

}  // namespace game
