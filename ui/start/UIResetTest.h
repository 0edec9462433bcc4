#pragma once
// The developer reset: a hidden button that puts the progress record back to a known test state
// (every chapter open, no currencies, no equipment, no task or talent progress).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class UIResetTest : public engine::Component {
public:
    static constexpr int kOpenChapters = 10;
    static constexpr int kOpenMaps = 30;
    static constexpr int kResetBoxes = 27;

    engine::Ref<engine::SceneObject> resetbtn;

    void Start() override;
    void OnClickReset();
};

}  // namespace game
