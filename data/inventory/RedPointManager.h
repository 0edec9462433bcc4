#pragma once
// The red-point manager: one checker per red-point type, and per type the dots registered for
// it. Refreshing a type re-evaluates every live dot registered for it over all of that dot's own
// types, so a dot shows when any of its types holds. Made on first use and kept for the process;
// dots are held weakly and a destroyed dot is skipped (it unregisters itself as it goes).
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/inventory/RedPointBase.h"
#include "data/inventory/RedPointType.h"
#include "engine/object/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class RedPointItem;

class RedPointManager {
public:
    static RedPointManager& GetIns();
    // Clears the checker table and registers the checker of every type that has one.
    void Init();
    // Replaces the checker of a type (null removes it).
    void SetChecker(RedPointType type, std::unique_ptr<RedPointBase> checker);

    // --- Dots ---
    // Registers the dot under each type; a dot may be registered more than once under a type.
    void AddListener(const std::vector<RedPointType>& redpointtypes, RedPointItem& redpointitem);
    void AddRedPoint(RedPointType redpointtype, RedPointItem& redpointitem);
    // Removes every registration of the dot, under every type.
    void RemoveListener(const RedPointItem& redpointitem);
    // Registrations under the type, dead dots included until they are removed.
    size_t ListenerCount(RedPointType type) const;

    // --- Checks ---
    // The type's checker's answer; false for a type without a checker.
    bool Check(RedPointType redpointtype, engine::SceneObject* obj);
    // True when any of the types checks true (stops at the first).
    bool Checks(const std::vector<RedPointType>& redpointtypes, engine::SceneObject* obj);
    // Re-evaluates every live dot registered for the type, in registration order, against obj
    // (each dot's own page when obj is null), and shows or hides it.
    void RefreshRedPointState(RedPointType redpointtype, engine::SceneObject* obj = nullptr);

    // How often a type was refreshed since the last reset.
    int RefreshCount(RedPointType type) const;
    void ResetCounts() { m_refreshes.fill(0); }

private:
    RedPointManager() { Init(); }

    std::map<RedPointType, std::unique_ptr<RedPointBase>> redPointDataDic;
    std::map<RedPointType, std::vector<engine::Ref<RedPointItem>>> redPointObjDic;
    std::array<int, 12> m_refreshes{};
};

}  // namespace game
