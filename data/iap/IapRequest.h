#pragma once
// One store order as the purchase bridge keeps it in memory: the stored fields, plus the pack
// record and the transaction waiting for it (none for an order loaded from the file).
#include <memory>
#include <string>

#include "ItemData.pb.h"
#include "data/record/DateTime.h"

namespace game {

class IapAction;

struct IapRequest {
    std::string orderid;
    int requeststate = 0;
    std::string requestTime;  // UTC "yyyy-MM-dd HH:mm:ss"
    int iapItemDataId = 0;
    DateTime starttime;       // requestTime as a point in time
    long long startticks = 0; // the same in 100 ns ticks since 1970 (to the second once reloaded)
    const rec::ItemData* iapItemData = nullptr;
    std::weak_ptr<IapAction> requeAction;
};

}  // namespace game
