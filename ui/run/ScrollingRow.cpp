/*
 * Builds a masked window with a ScrollRect and, inside it, a content object whose layout group
 * places the cells and whose fitter sets the width. The caller gets both objects and adds cells to
 * the content.
 */
#include "ui/run/ScrollingRow.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIWidgets.h"

namespace game {

ScrollingRow::Parts ScrollingRow::Build(engine::Transform& parent, const std::string& windowName,
                                        const std::string& contentName, engine::Vector2 pos, engine::Vector2 size,
                                        float spacing) {
    engine::SceneObject* window = UIWidgets::Child(parent, windowName, pos, size);
    window->AddComponent<engine::RectMask2D>();
    auto* scroll = window->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    engine::SceneObject* content = UIWidgets::Child(window->transform(), contentName, {0, 0}, {0, 0});
    engine::RectTransform& rt = engine::RectTransform::Of(*content);
    // The content is tied to the window's left edge and stretched over its height, so a size of 0
    // in y means full height. With the pivot at the left, growth goes to the right and the first
    // cell keeps its place.
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({size.x, 0});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetPadding({spacing, spacing, 0, 0});
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // From here the width follows the cells; the window's width set above is only the starting
    // value.
    content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&rt);
    return {window, content};
}

}  // namespace game
