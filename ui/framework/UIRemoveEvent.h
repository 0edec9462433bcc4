#pragma once
// Asks the scene's screen manager to close the screen whose object this is. Executed at once.
#include "core/EventData.h"
#include "core/GameEvent.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class UIRemoveEvent : public EventData {
public:
    explicit UIRemoveEvent(engine::Ref<engine::SceneObject> obj) : EventData(GameEvent::UIRemove), removeui(obj) {}

    engine::Ref<engine::SceneObject> removeui;
};

}  // namespace game
