#pragma once
// One entry of the screen stack, as the manager's queries hand it out: a plain value. The object
// is a weak handle; an empty entry has type UIMain and no object, so callers compare uitype (and
// test uiobj) before they fill the screen they fetched.
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/framework/UIType.h"

namespace game {

struct UIRes {
    UIType uitype = UIType::UIMain;
    engine::Ref<engine::SceneObject> uiobj;
    bool isInScene = false;

    // The screen component of type T on the entry's object, when the entry is of that type and
    // its object lives; null otherwise.
    template <class T>
    T* Get(UIType expected) const {
        if (uitype != expected) return nullptr;
        engine::SceneObject* obj = uiobj.Get();
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

}  // namespace game
