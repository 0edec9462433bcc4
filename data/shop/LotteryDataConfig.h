#pragma once
// The prizes of the run's lottery wheels (asset "LotteryConfig"), loaded on first use and kept
// for the process. The wheel screens read the prize list; nothing else does.
#include <memory>

#include "LotteryDataConfig.pb.h"

namespace game {

class LotteryDataConfig {
public:
    static LotteryDataConfig& GetIns();
    void Init() {}

    const google::protobuf::RepeatedPtrField<rec::LotteryData>& LotteryDatas() const { return m_table->lotterydatas(); }

    // --- Tests and tools ---
    static void SetTable(rec::LotteryDataConfig table);
    static void Reset();

private:
    explicit LotteryDataConfig(std::shared_ptr<const rec::LotteryDataConfig> table) : m_table(std::move(table)) {}
    std::shared_ptr<const rec::LotteryDataConfig> m_table;
};

}  // namespace game
