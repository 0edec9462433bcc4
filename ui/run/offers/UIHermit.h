#pragma once
// The hermit's offer in a run (opened by skill data): two buffs side by side, the left from the
// hermit's left pool and the right from its right pool, one of which the player takes for free;
// the screen then closes. A side whose pool has nothing for the run stays hidden, and with
// nothing on either side the screen gives way at once.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/run/BuffDataConfig.h"

namespace game {

class UIBuffItem;

class UIHermit : public UIBase {
public:
    // --- Set by the template ---
    std::vector<engine::Ref<UIBuffItem>> uibuffitemlist;  // left first

    // Takes the buff once; later choices are ignored.
    void OnBuffChoose(const BuffData& buff);
    bool isChoose() const { return m_isChoose; }
    const BuffDataConfig::BuffList& buffdatalist() const { return m_buffdatalist; }

    void Awake() override;
    void Start() override;

private:
    bool m_isChoose = false;
    BuffDataConfig::BuffList m_buffdatalist;  // left first; null for a side without a candidate
};

}  // namespace game
