#pragma once
// A red point on a screen element: shows its dot (redPoint, a child object set by the screen's
// template) while any of its red-point types holds for its page. Registered with the red-point
// manager by SetInfo, it unregisters itself when its element is destroyed. Once its element is
// first active, the element bobs 5 units up and back every 0.8 s for ever (unscaled time, so it
// goes on while the game is paused).
#include <vector>

#include "data/inventory/RedPointType.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace game {

class RedPointItem : public engine::Component {
public:
    static constexpr float kBobHeight = 5;
    static constexpr float kBobSeconds = 0.8f;

    // The dot shown and hidden; none leaves only showState to change.
    engine::Ref<engine::SceneObject> redPoint;

    // Stores the types and the page, registers under the types, hides the dot.
    void SetInfo(std::vector<RedPointType> redPointTypes, engine::Ref<engine::SceneObject> page);
    // Shows or hides the dot when forced or when the state differs from the one shown.
    void SetShowState(bool showstate, bool forceRefresh);
    // With a page: unregisters (clearing the page) and hides the dot.
    void ResetRedPointListener();
    // Unregisters from the manager and clears the page.
    void RemoveListener();

    const std::vector<RedPointType>& GetRedPointTypes() const { return m_redPointTypes; }
    engine::Ref<engine::SceneObject> GetPage() const { return m_page; }
    bool ShowState() const { return showState; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowDot(bool show);

    std::vector<RedPointType> m_redPointTypes;
    engine::Ref<engine::SceneObject> m_page;
    bool showState = false;
};

}  // namespace game
