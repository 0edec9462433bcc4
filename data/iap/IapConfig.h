#pragma once
// The store product table "IapConfig", loaded on first use; when it cannot be loaded the next
// use tries again, and meanwhile no product exists (such packs cannot be bought).
#include <memory>
#include <vector>

#include "IapConfig.pb.h"
#include "data/iap/IapData.h"

namespace game {

class IapConfig {
public:
    static IapConfig& GetIns();
    // Replaces the loaded table (tests); Reset forgets it, so the next use loads again.
    static void SetTable(const rec::IapConfig& table);
    static void Reset();

    std::vector<IapData> iapDatas;  // in table order

    // The product record, or null.
    IapData* GetIapData(int iapID);

private:
    explicit IapConfig(const rec::IapConfig& table);
};

}  // namespace game
