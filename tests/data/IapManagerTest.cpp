// The purchase bridge and its order file: orders through their states, grants that happen once
// however the store answers and wherever the process stops, and a damaged order file.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "IapRequestDatas.pb.h"
#include "data/iap/IapAction.h"
#include "data/iap/IapConfig.h"
#include "data/iap/IapManager.h"
#include "data/iap/IapPlatform.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "tests/data/TransactionFixture.h"

namespace game::test {
namespace {

// IapID links a pack to its product below. Pack 110009 names a product that does not exist, and
// 20035 is plain currency rather than a pack; both serve as purchases that cannot start.
const char* kPacks = R"(
itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }
itemDatas { key: 110001 value { ID: 110001 itemType: IapGem nameId: 1 iapItemData { iapType: Gem value: 100 IapID: 0 } } }
itemDatas { key: 110002 value { ID: 110002 itemType: IapGem iapItemData { iapType: Gem value: 600 IapID: 1 } } }
itemDatas { key: 110009 value { ID: 110009 itemType: IapGem iapItemData { iapType: Gem value: 50 IapID: 5 } } }
)";
const char* kProducts = R"(
iapDatas { iapID: Iap_gem_100 defaultPriceStr: "$0.99" amount: 99 iosID: "ios.100" googleID: "g.100" }
iapDatas { iapID: Iap_gem_600 defaultPriceStr: "$4.99" amount: 499 iosID: "ios.600" googleID: "g.600" }
)";

// A store under the test's control: it records calls and lets the test answer.
class FakeStore : public IapPlatform {
public:
    Mode mode = Mode::Store;
    std::string channel;
    // Calls are kept in order with their arguments, so a test can check the first, the last or the
    // number of one kind.
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    std::map<std::string, Handler> handlers;

    Mode GetMode() override { return mode; }
    std::string ChannelName() override { return channel; }
    void Call(const std::string& method, std::vector<std::string> args) override { calls.emplace_back(method, args); }
    void Listen(engine::Component&, const std::string& method, Handler handler) override { handlers[method] = handler; }
    // Throws when nothing listens for the method. Handlers stay here after Restart until a new
    // bridge registers its own, so start the bridge again before sending.
    void Send(const std::string& method, const std::string& text) { handlers.at(method)(text); }
    int CountOf(const std::string& method) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.first == method; }));
    }
};

// The final answer carries its state as text: 1 confirms the payment and 0 fails the order.
std::string Final(const std::string& id, int state) {
    return nlohmann::json{{"orderId", id}, {"productId", ""}, {"state", std::to_string(state)}}.dump();
}
// The first answer names the order "id" instead of "orderId" and carries its state as a number, so
// the two texts cannot be swapped.
std::string First(const std::string& id, int state) {
    return nlohmann::json{{"id", id}, {"iapid", "0"}, {"state", state}}.dump();
}

class IapManagerTest : public TransactionFixture {
protected:
    // The tables and the store must be in place before the bridge is first used, because it starts
    // by sending the product list to the store. The account name becomes part of each order id.
    void SetUp() override {
        TransactionFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kPacks));
        IapConfig::SetTable(ParseText<rec::IapConfig>(kProducts));
        IapPlatform::Install(&store);
        AcountData::GetIns().Data().set_acountname("abc");
        SignIn("abc");
        // Order ages follow the fixture's clock, with the ticks within its second set by the test.
        IapManager::SetTickClockForTests([this] { return DateTime::Now().UnixSeconds() * 10000000 + subSecondTicks; });
    }
    // The clock captures this fixture and the store is one of its members, so both are unhooked
    // before the fixture is destroyed.
    void TearDown() override {
        IapManager::SetTickClockForTests(nullptr);
        IapPlatform::Install(nullptr);
        IapConfig::Reset();
        TransactionFixture::TearDown();
    }
    static IapManager& Bridge() { return IapManager::GetIns(); }
    // Starts a purchase and runs frames until the order is sent.
    std::shared_ptr<IapAction> StartBuy(int itemid = 110001) {
        auto action = std::make_shared<IapAction>(itemid, Caller(), nullptr);
        Runner().AddAction(action);
        Frame();
        return action;
    }
    // Gives the first order id, or an empty text when there is none. Tests rely on there being
    // just one open order at a time.
    std::string OnlyOrder() const {
        return Bridge().Requests().empty() ? "" : Bridge().Requests().begin()->first;
    }
    // Parses the order file itself, so checks see what would survive a stop and not what the
    // bridge holds in memory.
    rec::IapRequestDatas StoredOrders() const {
        rec::IapRequestDatas d;
        d.ParseFromString(ReadBytes(IapManager::requestpath));
        return d;
    }
    // The process ends: the bridge and the loaded record are gone; the files stay.
    void Restart() {
        engine::World::Get().Reset();
        engine::Tasks::Reset();
        PrefileData::Forget();
    }
    // Real time moves in steps of a tenth of a second, so waits and timeouts run out between
    // frames as they would in play.
    void Frames(float realSeconds) {
        for (float t = 0; t < realSeconds; t += 0.1f) Frame(0.1f);
    }

    FakeStore store;
    // Ticks past the whole second, ten million to the second. Valid values run from 0 to 9999999.
    long long subSecondTicks = 0;
};

TEST_F(IapManagerTest, AnOrderCarriesItsIdAndProductAndIsGrantedOnceWhenConfirmed) {
    store.channel = "Google";
    auto action = StartBuy(110002);
    const std::string id = OnlyOrder();
    EXPECT_EQ(Bridge().m_currectChannel, Channel::google);
    // The prefix is "P", the account name and an underscore, five characters here, so index 5
    // below is the first digit of the number.
    ASSERT_EQ(id.rfind("Pabc_", 0), 0u);
    EXPECT_NE(id[5], '0');
    // The order is already on disk as sent while the store is working, so a stop at this point
    // does not lose it.
    EXPECT_EQ(StoredOrders().requests().at(id).requeststate(), IapManager::kSent);
    ASSERT_EQ(store.CountOf("BuyEvent"), 1);
    // The ordered parser keeps the keys as they were written; the plain one would sort them and
    // hide a change of order.
    auto sent = nlohmann::ordered_json::parse(store.calls.back().second.at(0));
    std::vector<std::string> keys;
    for (auto& [k, v] : sent.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"orderId", "iapDataId", "productId", "amount", "name", "des"}));
    EXPECT_EQ(sent["productId"], "g.600");
    EXPECT_EQ(sent["amount"], "499");
    EXPECT_EQ(sent["iapDataId"], "110002");
    ASSERT_EQ(store.CountOf("InitEvent"), 1);
    EXPECT_EQ(store.calls.front().second, (std::vector<std::string>{R"([["g.100"],["g.600"]])", "[]"}));

    // The store's local prices replace the table's, product by product.
    store.Send("OnIapInitCallBack", R"([{"productId":"g.600","price":"5,49 EUR"},{"productId":"nope","price":"1"}])");
    // Prices are matched by product id. The unknown product is ignored and the unnamed one keeps
    // its default.
    EXPECT_EQ(IapConfig::GetIns().GetIapData(1)->GetPriceStr(), "5,49 EUR");
    EXPECT_EQ(IapConfig::GetIns().GetIapData(0)->GetPriceStr(), "$0.99");

    store.Send("OnIosIapCallBack", Final(id, 1));
    Finish();
    EXPECT_EQ(action->state, 0);
    EXPECT_TRUE(action->reslt);
    ASSERT_TRUE(action->buyItem);
    EXPECT_EQ(Rec().gem(), 600);
    EXPECT_EQ(OnDisk().gem(), 600);
    EXPECT_TRUE(StoredOrders().requests().empty());
    EXPECT_EQ(store.CountOf("OrderRemoveEvent"), 1);

    // The store repeats itself, or names orders nobody placed: nothing more is granted.
    store.Send("OnIosIapCallBack", Final(id, 1));
    store.Send("OnIosIapCallBack", Final("Pabc_1", 1));
    store.Send("OnCheckCallBack", R"({"iapid":"110002","state":"1"})");
    store.Send("OnIosIapCallBack", "not json");
    Frames(1);
    EXPECT_EQ(Rec().gem(), 600);
    EXPECT_EQ(OnDisk().gem(), 600);
    // One removal comes from the grant and two from the later answers that name an order. An
    // unknown order is still cleared at the store, while the answers without an order id remove
    // nothing.
    EXPECT_EQ(store.CountOf("OrderRemoveEvent"), 3);
}

// A first answer of 1 moves the order on to the check at any age. A 2 does so only for an order
// that is old enough: 12 seconds pass, while 5 fail the order and remove it.
TEST_F(IapManagerTest, FirstAnswersMoveTheOrderOrFailItByItsAge) {
    struct Case {
        int state;
        long long ageSeconds;
        int stateAfter;  // 0: the order is gone
        int actionState;
    };
    const Case cases[] = {{1, 0, IapManager::kChecking, -1},
                          {2, 12, IapManager::kChecking, -1},
                          {2, 5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageSeconds);
        auto action = StartBuy();
        const std::string id = OnlyOrder();
        Advance(c.ageSeconds);
        store.Send("OnIapCallBack", First(id, c.state));
        // After the failure the order is gone, and after the move it is already being checked, so
        // this second answer finds nothing to do in either case.
        store.Send("OnIapCallBack", First(id, 1));  // a repeated first answer changes nothing
        Frames(0.5f);
        EXPECT_EQ(action->state, c.actionState);
        if (c.stateAfter == 0) {
            EXPECT_FALSE(Bridge().Requests().contains(id));
        } else {
            EXPECT_EQ(Bridge().Requests().at(id).requeststate, c.stateAfter);
            // The order is failed to finish the case. The next one needs an empty list for
            // OnlyOrder to return its own order.
            store.Send("OnIosIapCallBack", Final(id, 0));
            Finish();
            EXPECT_EQ(action->state, 1);
        }
        EXPECT_EQ(Rec().gem(), 0);
        EXPECT_TRUE(Bridge().Requests().empty());
    }
}

// The limit is 11 seconds, or 110000000 ticks, and reaching it exactly is enough. A start at tick
// 1 answered at tick 0 eleven seconds later has 109999999 and fails.
TEST_F(IapManagerTest, AnOrdersAgeIsCountedInTicksNotWholeSeconds) {
    struct Case {
        long long startTicks;  // within the second the order is made
        long long seconds;     // whole seconds on the clock until the answer
        long long answerTicks;
        bool checked;          // old enough: to the check; else failed
    } cases[] = {
        {9000000, 11, 2000000, false},  // 10.3 s, though the clock's seconds say 11
        {1, 11, 0, false},              // one tick short of 11 s
        {0, 11, 0, true},               // 11 s to the tick
        {5000000, 11, 5000001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTicks);
        subSecondTicks = c.startTicks;
        auto action = StartBuy();
        const std::string id = OnlyOrder();
        Advance(c.seconds);
        // The clock's seconds and the ticks within them are set apart, so the age is seconds x
        // 10000000 plus the difference of the two tick values.
        subSecondTicks = c.answerTicks;
        store.Send("OnIapCallBack", First(id, 2));
        Frames(0.5f);
        EXPECT_EQ(Bridge().Requests().contains(id), c.checked);
        EXPECT_EQ(action->state, c.checked ? -1 : 1);
        if (c.checked) {
            EXPECT_EQ(Bridge().Requests().at(id).requeststate, IapManager::kChecking);
            store.Send("OnIosIapCallBack", Final(id, 0));
            Finish();
        }
        EXPECT_TRUE(Bridge().Requests().empty());
    }
}

// When the record cannot be saved, the purchase must end without waiting, and the order must stay
// on file so that a paid pack is not lost.
TEST_F(IapManagerTest, AGrantThatCannotBeWrittenEndsThePurchaseAtOnceAndKeepsTheOrder) {
    auto action = StartBuy();
    const std::string id = OnlyOrder();
    // A folder holds the record's place, so the record cannot be written.
    std::filesystem::remove(PathOf(PrefileData::prefilepath));
    // The inner folder keeps the outer one from being empty, so a simple delete cannot clear the
    // way for the record.
    std::filesystem::create_directories(PathOf(PrefileData::prefilepath) + "/blocked");
    store.Send("OnIosIapCallBack", Final(id, 1));
    Frames(1);
    EXPECT_TRUE(action->reslt);
    EXPECT_EQ(action->state, 1);
    // State 1 is also what a failed payment gives; this flag tells the two apart.
    EXPECT_TRUE(action->notSaved);
    ASSERT_TRUE(StoredOrders().requests().contains(id));
    // Stored as confirmed, the order can be granted at the next start without another answer from
    // the store.
    EXPECT_EQ(StoredOrders().requests().at(id).requeststate(), IapManager::kConfirmed);

    // With the record writable again, the next start grants the order.
    std::filesystem::remove_all(PathOf(PrefileData::prefilepath));
    // The record in memory is dropped as well, so the 100 gems read below must come from the grant
    // made after the start.
    Restart();
    SignIn("abc");
    Bridge();
    Frames(0.5f);
    EXPECT_EQ(OnDisk().gem(), 100);
    EXPECT_TRUE(StoredOrders().requests().empty());
}

TEST_F(IapManagerTest, APurchaseNeedsAPackAProductAndAnAccount) {
    for (int itemid : {20035, 110009, 110001}) {
        // The last pack is a valid one, so the empty account name is the single reason left for
        // its refusal.
        if (itemid == 110001) AcountData::GetIns().Data().set_acountname("");
        auto action = std::make_shared<IapAction>(itemid, Caller(), nullptr);
        Run(action);
        EXPECT_TRUE(action->reslt);
        // The state stays at its initial -1 because no order was made, and the order file is not
        // even created.
        EXPECT_EQ(action->state, -1);
    }
    EXPECT_EQ(store.CountOf("BuyEvent"), 0);
    EXPECT_FALSE(Exists(IapManager::requestpath));
}

// The purchase stops waiting after its time limit, but the order outlives it. A late confirmation
// is granted by the bridge inside the callback, so no frame has to run before the disk is checked.
TEST_F(IapManagerTest, AnOrderConfirmedAfterThePurchaseGaveUpStillReachesTheRecord) {
    auto action = StartBuy();
    const std::string id = OnlyOrder();
    Frames(IapAction::kWaitRealSeconds + 1);
    EXPECT_TRUE(action->reslt);
    EXPECT_EQ(action->state, -1);
    ASSERT_TRUE(Bridge().Requests().contains(id));
    store.Send("OnIosIapCallBack", Final(id, 1));
    EXPECT_EQ(OnDisk().gem(), 100);
    // The finished purchase is not changed afterwards; its caller has already been told the
    // outcome.
    EXPECT_EQ(action->state, -1);
    EXPECT_TRUE(StoredOrders().requests().empty());
}

// Each case writes an order file and a record as a stopped process would leave them, starts the
// bridge, and then starts it once more to show that nothing is granted twice.
TEST_F(IapManagerTest, OrdersLeftOpenByTheLastRunAreSettledOnceAtTheNextStart) {
    struct Case {
        const char* what;
        IapPlatform::Mode mode;
        int storedState;
        bool grantedBefore;  // the record names the order: the run stopped before removing it
        bool answer;         // the store confirms the order again after the start
        int gemsAfter;
        bool signedInFirst = false;  // a record is loaded when the bridge starts
    };
    const Case cases[] = {
        {"the simulated store confirms it again", IapPlatform::Mode::Simulated, IapManager::kSent, false, false, 100},
        {"the store confirmed it before the stop", IapPlatform::Mode::Store, IapManager::kConfirmed, false, false, 100},
        {"the store confirms it after the start", IapPlatform::Mode::Store, IapManager::kChecking, false, true, 100},
        {"the grant was saved before the stop", IapPlatform::Mode::Store, IapManager::kConfirmed, true, true, 0},
        {"a record is loaded at the start", IapPlatform::Mode::Store, IapManager::kConfirmed, false, false, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "Pabc_638400000000000000";
        rec::IapRequestDatas file;
        rec::IapRequest& r = (*file.mutable_requests())[id];
        r.set_orderid(id);
        r.set_requeststate(c.storedState);
        r.set_requesttime("2024-03-15 11:59:00");
        r.set_iapitemdataid(110001);
        WriteBytes(IapManager::requestpath, file.SerializeAsString());
        // The gems and the list of granted orders are reset, since the record on disk carries over
        // from the case before.
        SignIn("abc").Data().set_gem(0);
        Rec().clear_grantediaporders();
        // The order's id in the record marks it as paid out. It is saved together with the gems,
        // so a later confirmation can remove the order without granting it again.
        if (c.grantedBefore) Rec().add_grantediaporders(id);
        PrefileData::GetIns()->SavePrefile();
        Restart();

        store.mode = c.mode;
        if (c.signedInFirst) SignIn("abc");
        Bridge();  // the start: orders load, as a rule before anyone signs in
        Frames(0.5f);
        // Without a loaded record there is nowhere to put the gems, so the order must wait. The
        // two exceptions may be settled already at this point.
        EXPECT_TRUE(Bridge().Requests().contains(id) || c.grantedBefore || c.signedInFirst);
        SignIn("abc");
        if (c.answer) store.Send("OnIosIapCallBack", Final(id, 1));
        // The wait is longer than the simulated store's delay, so its answer has arrived by the
        // time the gems are checked.
        Frames(IapManager::kSimulatedAnswerRealSeconds + 0.5f);
        EXPECT_EQ(OnDisk().gem(), c.gemsAfter);
        EXPECT_TRUE(StoredOrders().requests().empty());

        // This second start reads the files left by the first. A grant saved without its order
        // removed, or an order granted twice, would show here as a different number of gems.
        Restart();
        SignIn("abc");
        Bridge();
        Frames(IapManager::kSimulatedAnswerRealSeconds + 0.5f);
        EXPECT_EQ(OnDisk().gem(), c.gemsAfter);
        // Drops the bridge, so that the next case writes its files while no earlier one is
        // running.
        Restart();
    }
}

// An order whose stored time is no time the game writes counts from the start, as one whose time
// does not read at all; a year far past 9999 once overflowed the tick count.
TEST_F(IapManagerTest, AnOrderTimeOutsideTheCalendarCountsFromTheStart) {
    // One text that is no time, one year above the calendar's range and one below it; all three
    // must be treated alike.
    for (const char* time : {"not a time", "60000-01-01 00:00:00", "-300-01-01 00:00:00"}) {
        SCOPED_TRACE(time);
        const std::string id = "Pabc_1";
        rec::IapRequestDatas file;
        rec::IapRequest& r = (*file.mutable_requests())[id];
        r.set_orderid(id);
        r.set_requeststate(IapManager::kSent);
        r.set_requesttime(time);
        r.set_iapitemdataid(110001);
        WriteBytes(IapManager::requestpath, file.SerializeAsString());
        // The bridge reads the file when it starts, so any running one has to go first.
        Restart();
        const auto& orders = Bridge().Requests();
        ASSERT_TRUE(orders.contains(id));
        // Each start time must lie within ten million ticks of now, which allows for the time
        // between loading and this check.
        EXPECT_LE(std::llabs(orders.at(id).startticks - IapManager::NowTicks()), 10'000'000LL);  // a second
        Restart();
    }
}

// A file that does not parse must not block later purchases: it is renamed, logged and replaced by
// a fresh one with the next order.
TEST_F(IapManagerTest, ADamagedOrderFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (const std::string& bytes : {std::string("\x0a\xff\xff", 3), std::string("\x0a\x20garbage", 9)}) {
        WriteBytes(IapManager::requestpath, bytes);
        // The capture starts before the bridge does, because the file is read, and the message
        // logged, on first use.
        engine::LogCapture log;
        Restart();
        EXPECT_TRUE(Bridge().Requests().empty());
        EXPECT_TRUE(Exists(IapManager::requestpath + ".bad"));
        EXPECT_FALSE(log.Lines().empty());
        // Removed so that the next pass proves its own move instead of finding this copy.
        std::filesystem::remove(PathOf(IapManager::requestpath + ".bad"));
        SignIn("abc");
        StartBuy();
        // The new order is the only one stored, which shows that the file is writable again and
        // carries nothing over from the damaged one.
        EXPECT_EQ(StoredOrders().requests().size(), 1u);
        Restart();
        std::filesystem::remove(PathOf(IapManager::requestpath));
    }
}

}  // namespace
}  // namespace game::test
