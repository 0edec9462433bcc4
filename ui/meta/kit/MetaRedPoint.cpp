/*
 * Attaches a red point to a screen element at most once. The caller keeps the returned handle and
 * passes it back as existing, which makes repeated calls cheap and free of duplicates.
 */
#include "ui/meta/kit/MetaRedPoint.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "ui/framework/UIManager.h"

namespace game {

engine::Ref<RedPointItem> MetaRedPoint::Ensure(engine::Ref<RedPointItem> existing, engine::SceneObject* at,
                                               std::vector<RedPointType> types, engine::Ref<engine::SceneObject> page) {
    // A live red point is returned untouched: types and page are ignored here, so new ones do not
    // rebind it.
    if (existing) return existing;
    const UIManager* ui = UIManager::Ins.Get();
    if (!ui || !ui->redpointitem || !at) {
        engine::LogWarning("MetaRedPoint: no red point template or marker; the red point is left out");
        return {};
    }
    engine::SceneObject* obj = ui->redpointitem(&at->transform());
    if (!obj) return {};
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->SetActive(true);
    auto* item = obj->GetComponent<RedPointItem>();
    if (!item) {
        engine::LogError("MetaRedPoint: the red point template carries no RedPointItem");
        // The copy is already in the scene under the marker, so it must be destroyed here or an
        // unbound red point would stay visible.
        engine::Destroy(obj);
        return {};
    }
    item->SetInfo(std::move(types), page);
    return engine::Ref<RedPointItem>(item);
}

engine::Ref<RedPointItem> MetaRedPoint::Ensure(engine::Ref<RedPointItem> existing,
                                               const engine::Ref<engine::RectTransform>& at, std::vector<RedPointType> types,
                                               engine::Ref<engine::SceneObject> page) {
    engine::RectTransform* marker = at.Get();
    // A marker that is gone becomes a null object, which the other overload logs and answers with
    // a null handle, unless existing is still alive.
    return Ensure(existing, marker ? &marker->gameObject() : nullptr, std::move(types), page);
}

}  // namespace game
