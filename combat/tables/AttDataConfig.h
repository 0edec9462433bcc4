#pragma once
// The attribute display table and the combat asset ids that go with attributes, loaded once from
// the configuration bundle and kept for the process.
#include <memory>

#include "AttDataConfig.pb.h"
#include "combat/tables/AttData.h"

namespace game {

class AttDataConfig {
public:
    // The record; null when it is missing (the loader logs it; the miss is remembered).
    static std::shared_ptr<const rec::AttDataConfig> GetIns();
    // A new display record copied from the first listed record of the type (Value and
    // PlusAddValue 0), or an empty one when the type is not listed or the table is missing.
    static AttData GetAttDataByType(AttType type);
    // Tests: installs a record (null forgets it, so the next GetIns loads again).
    static void SetForTest(std::shared_ptr<const rec::AttDataConfig> config);
};

}  // namespace game
