#pragma once
// Opening a screen the way an opener does: execute a Push at once, then take the screen
// component of the newest entry of that type. Answers null when nothing of that type opened or
// the screen lacks the component (an interface, often).
#include "core/GameMain.h"
#include "ui/framework/UIAddEvent.h"
#include "ui/framework/UIManager.h"

namespace game {

class UIOpen {
public:
    template <class T>
    static T* Push(UIType type) {
        UIAddEvent ev(type, UIAddType::Push);
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
        UIManager* ui = UIManager::Ins.Get();
        if (!ui) return nullptr;
        const UIRes res = ui->GetUIResByTypeLast(type);
        engine::SceneObject* obj = res.uitype == type ? res.uiobj.Get() : nullptr;
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

}  // namespace game
