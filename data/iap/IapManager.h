#pragma once
// The purchase bridge (platform class org.OstrelIapHelper): registers the store products, opens
// an order for every purchase, keeps the open orders in the order file "/IapRequests" so they
// survive a restart, moves them through their states as the store answers, and grants or fails
// them. A component on its own object "IapManager", kept across scene loads, where the store's
// answers arrive.
//
// Every grant happens once: an order the store confirmed is first marked confirmed in the file;
// the pack is then applied and the progress record written, with the order's id among the
// record's granted orders; only then is the order removed. A kill at any point leaves either a
// confirmed order that is granted at the next start, or an order the record already names, which
// is removed without granting. A confirmation that names no stored order grants nothing. Orders
// confirmed before a progress record is loaded wait for it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/iap/Channel.h"
#include "data/iap/IapRequest.h"
#include "engine/object/Component.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"

namespace game {

class IapManager : public engine::Component {
public:
    static inline const std::string ClassName = "org.OstrelIapHelper";
    static inline const std::string requestpath = "/IapRequests";
    // Order states as stored.
    static constexpr int kSent = 1;
    static constexpr int kAnswered = 2;
    static constexpr int kChecking = 3;
    static constexpr int kConfirmed = 4;
    // A first answer that does not succeed still goes to the check once the order is older than
    // this many ticks of 100 ns (just under 11 s).
    static constexpr long long kCheckAfterTicks = 109999999;
    static constexpr float kCheckRealSeconds = 0.3f;
    // The desktop development path grants an order this long after it was sent.
    static constexpr float kSimulatedAnswerRealSeconds = 2;
    // How many granted order ids the progress record remembers.
    static constexpr int kGrantedOrdersKept = 50;

    // Created on first use, on its own object kept across scene loads; loads the order file.
    static IapManager& GetIns();
    static bool Exists();

    Channel m_currectChannel = Channel::win;

    // Opens an order for the pack, writes the order file and sends the order to the store.
    // Returns the order id.
    std::string Buy(const rec::ItemData& iapitem, std::shared_ptr<IapAction> requeobj);
    // The transaction stopped waiting: a later answer still settles the order, without it.
    void Forget(const std::string& orderid);

    // --- The store's answers (JSON texts) ---
    void OnIapInitCallBack(const std::string& json);
    void OnIapCallBack(const std::string& json);
    void OnIosIapCallBack(const std::string& json);
    void OnCheckCallBack(const std::string& json);
    // 0 grants the order, 1 fails it, other values change nothing; nothing for an unknown order.
    void FinishIapRequest(int state, const std::string& orderid);

    const std::map<std::string, IapRequest>& Requests() const { return m_requests; }
    // The clock of order ages, in 100 ns ticks since 1970 UTC; tests replace it (empty: the
    // system clock).
    static long long NowTicks();
    static void SetTickClockForTests(std::function<long long()> clock);
    // The "BuyEvent" text of an order: keys orderId, iapDataId, productId, amount, name, des in
    // that order, every value a string.
    static std::string BuyEventJson(const IapRequest& order, Channel channel);

    void Awake() override;

private:
    void Init();
    void LoadRequests();
    bool SaveRequests();
    void RemoveRequest(const std::string& orderid);
    std::string NewOrderId() const;
    // Applies a confirmed order once a progress record is loaded; true when it was settled.
    bool Grant(const std::string& orderid);
    // Grant for every order the store confirmed.
    void GrantConfirmed();
    engine::Task DoOrderCheck(std::string orderid);
    engine::Task SimulateAnswer(std::string orderid);
    engine::Task GrantWhenRecordLoads();

    std::map<std::string, IapRequest> m_requests;
    engine::TaskHandle m_waitForRecord;
};

}  // namespace game
