#pragma once
// The idle reward calculation. The idle reward is not defined yet: the routine waits one frame
// and ends without computing anything (reslt stays false), and the read-outs answer from fields
// that nothing fills, neutrally when they are empty.
#include <optional>
#include <vector>

#include "IdleDataConfig.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"

namespace game {

class IdleCalculateAction : public DataAction {
public:
    IdleCalculateAction(engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    // The ids of the reward records present in the list; empty without a list.
    std::vector<int> GetItemDataIDList() const;
    // The initial quality of the equipment record at index; 0 (logged) when there is none or it
    // is not equipment.
    int GetEquipQualityByIndex(int index) const;
    // The idle row's video seconds, video multiplier and cap; 0 without a row.
    int GetCanVedioTime() const { return m_idledata ? m_idledata->vediosecond() : 0; }
    int GetVedioPower() const { return m_idledata ? m_idledata->vediopower() : 0; }
    int GetMaxSeconds() const { return m_idledata ? m_idledata->maxseconds() : 0; }
    int GetGoldNum() const { return m_goldnum; }

    int spd = 0;
    int timesecond = 0;
    std::optional<std::vector<const rec::ItemData*>> m_itemlist;
    std::optional<rec::IdleData> m_idledata;
    int m_goldnum = 0;
};

}  // namespace game
