#pragma once
// The claim every task-like record shares: the record's own entry is looked up again by id (the
// screen may hand in a copy), and only a complete, unclaimed entry is granted, once. itemlist holds
// the rewards shown before the claim and the granted items after. Helper gives the record's
// rules: IsComplete, RewardItemDataList and LootRewardItemDataList.
#include <string>

#include "data/transactions/DataAction.h"
#include "data/record/Item.h"
#include "data/inventory/ItemConfig.h"
#include "engine/log/Log.h"
#include "engine/task/Wait.h"

namespace game {

template <class Record, class Helper>
class RecordRewardAction : public DataAction {
public:
    engine::Task DoAction() final {
        Record* r = m_has ? Find(m_id) : nullptr;
        if (m_has && !r) engine::LogWarning(m_name + ": no " + m_missing + " " + std::to_string(m_id));
        if (r && (!Helper::IsComplete(*r) || r->isgetreward())) {
            engine::LogWarning(m_name + ": " + m_noun + " " + std::to_string(m_id) +
                               (r->isgetreward() ? " is claimed already" : " is not complete"));
            r = nullptr;
        }
        if (!r || itemlist.empty()) {
            co_await engine::NextFrame();
            co_return;
        }
        r->set_isgetreward(true);
        itemlist = Helper::LootRewardItemDataList(*r);
        ItemConfig::GetIns().RewardRefresh(itemlist, "TaskReward");
        reslt = true;
        Claimed(*r);
        co_await engine::NextFrame();
    }

    ItemList itemlist;

protected:
    // name, noun and missing label the log lines ("Name: no <missing> id", "Name: <noun> id is ...").
    RecordRewardAction(const Record* record, engine::Ref<engine::SceneObject> caller, Callback cb, std::string name,
                       std::string noun, std::string missing)
        : DataAction(caller, std::move(cb)),
          m_has(record != nullptr),
          m_id(record ? record->id() : 0),
          m_name(std::move(name)),
          m_noun(std::move(noun)),
          m_missing(std::move(missing)) {
        dataActionType = DataActionType::TaskReward;
        if (record) itemlist = Helper::RewardItemDataList(*record);
    }
    // The saved entry of that id, or null.
    virtual Record* Find(int id) const = 0;
    // After the grant (reports).
    virtual void Claimed(const Record&) {}

private:
    bool m_has;
    int m_id;
    std::string m_name;  // for log lines
    std::string m_noun;
    std::string m_missing;
};

}  // namespace game
