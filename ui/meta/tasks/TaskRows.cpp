/*
 * Builds the scrolled list of a task board and fills it with pooled rows. List makes the nesting
 * of view, content and rows parent once; Show then resizes the pool, sets the content's height and
 * places the rows. The two depend on each other: Show sizes the parent of the rowparent it is
 * given, which is the content object when that rowparent came from List.
 */
#include "ui/meta/tasks/TaskRows.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/MulScrollControl.h"
#include "ui/meta/tasks/UITaskItem.h"

namespace game {
namespace {

UITaskItem* Place(const std::vector<engine::Ref<engine::SceneObject>>& rows, size_t i) {
    engine::SceneObject* obj = i < rows.size() ? rows[i].Get() : nullptr;
    if (!obj) return nullptr;
    obj->SetActive(true);
    obj->transform().SetLocalScale({1, 1, 1});
    // Puts each row's origin half a row below its top edge: row 0 at y -100, row 1 at -300.
    obj->transform().SetLocalPosition({0, -TaskRows::kRowHeight * (static_cast<float>(i) + 0.5f), 0});
    return obj->GetComponent<UITaskItem>();
}

// Makes the scrolled list that holds rowparent as tall as count rows.
void Fit(const engine::Ref<engine::RectTransform>& rowparent, int count) {
    // The height goes to the parent of rowparent, not to rowparent itself: three rows make the
    // content 600 tall. Without a parent nothing is sized.
    engine::RectTransform* rows = rowparent.Get();
    engine::Transform* content = rows ? rows->transform().parent() : nullptr;
    if (!content) return;
    engine::RectTransform::Of(content->gameObject())
        .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, TaskRows::kRowHeight * static_cast<float>(count));
}

}  // namespace

std::vector<UITaskItem*> TaskRows::Show(RowPool& pool, const UITemplate& row,
                                        const engine::Ref<engine::RectTransform>& rowparent, size_t count) {
    // An empty pool is bound to the template and parent, on first use and again after a call with
    // count 0. A pool that holds rows keeps its earlier binding.
    if (pool.Count() == 0 && rowparent) pool = RowPool(row, engine::Ref<engine::SceneObject>(&rowparent->gameObject()));
    const auto& rows = pool.Resize(static_cast<int>(count));
    Fit(rowparent, pool.Count());
    std::vector<UITaskItem*> shown;
    // A missing row still adds a null, so entry i always belongs to row i and callers must check
    // each one.
    for (size_t i = 0; i < rows.size(); ++i) shown.push_back(Place(rows, i));
    return shown;
}

engine::RectTransform& TaskRows::List(engine::Transform& parent, engine::Vector2 pos, engine::Vector2 size) {
    engine::RectTransform& view = MetaWidgets::Child(parent, "list", pos, size);
    MetaWidgets::Picture(view, {0, 0, 0, 0}, true);  // takes drags over the whole list
    view.gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& content = MetaWidgets::Child(view.transform(), "content", {0, 0}, {0, 0});
    // Stretched along the view's top edge with the pivot at the top, so a change of height moves
    // only the bottom and the first row stays in place.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 0});
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // A sideways swipe that starts on the list turns the lobby's pages.
    view.gameObject().AddComponent<MulScrollControl>();
    // Only an origin for the rows, which are placed from it by local position; the 10 by 10 size
    // does not limit them.
    engine::RectTransform& rows = MetaWidgets::Child(content.transform(), "rows", {0, 0}, {10, 10});
    rows.SetAnchors({0.5f, 1}, {0.5f, 1});
    rows.SetAnchoredPosition({0, 0});
    return rows;
}

}  // namespace game
