/*
 * Carries store orders from purchase to grant and keeps them on disk so that a restart can finish
 * them. Buy records an order as kSent and calls the platform; the first answer moves it to
 * kAnswered or fails it, DoOrderCheck later moves it to kChecking, and a final success to
 * kConfirmed, after which Grant gives the pack and removes the order. m_requests is the shared
 * state and can change during a wait, so coroutines look their order up again afterwards. A
 * confirmed order without a loaded progress record waits for GrantWhenRecordLoads.
 */
#include "data/iap/IapManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "IapRequestDatas.pb.h"
#include "data/files/AcountData.h"
#include "data/files/RecordFile.h"
#include "data/iap/IapAction.h"
#include "data/iap/IapConfig.h"
#include "data/iap/IapPlatform.h"
#include "data/record/Item.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/PrefileData.h"
#include "data/texts/TextData.h"
#include "data/transactions/JsonInt.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/task/Tasks.h"
#include "engine/task/Wait.h"

namespace game {
namespace {

using Json = nlohmann::json;

engine::Ref<IapManager> g_ins;

std::function<long long()>& TickClock() {
    static std::function<long long()> clock;
    return clock;
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from 1 March, so the leap day falls at the end; January and February
    // belong to the year before. For 1970-01-01 y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Shifts a day count from 1970 to one from 0001-01-01. NewOrderId numbers its ticks on that scale
// and NowTicks on the 1970 one, so the two cannot be compared.
constexpr long long kDaysFrom0001To1970 = 719162;
constexpr long long kTicksPerSecond = 10000000;

std::string UtcText(DateTime t) {
    std::time_t s = static_cast<std::time_t>(t.UnixSeconds());
    std::tm tm{};
    gmtime_r(&s, &tm);
    char buf[80];  // room for any int in every field, so the compiler can see nothing is cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<DateTime> ParseUtcText(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // The trailing %c catches text after the seconds: it would make seven conversions, and only
    // exactly six are accepted.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    // Years as the game writes them (four digits): a time far beyond would not fit in ticks.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 60)
        return std::nullopt;
    long long days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    return DateTime::FromUnixSeconds(days * 86400 + h * 3600 + mi * 60 + s);
}

// A JSON integer, or a text holding only a decimal integer; 0 otherwise.
int IntOf(const Json& doc, const char* key) {
    auto it = doc.find(key);
    return it == doc.end() ? 0 : JsonInt(*it).value_or(0);
}

// Text is taken as it is and other values in their JSON form, so an id sent as 12 or "12" gives
// the same result. Missing and null give empty text, and bad UTF-8 is replaced, as dump would
// otherwise throw on it.
std::string TextOf(const Json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseObject(const std::string& json, const char* what) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so meets
    // the same refusal as an array or a number.
    Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::LogWarning(std::string("IapManager: ") + what + " ignored: not a JSON object: \"" + json.substr(0, 64) + "\"");
        return std::nullopt;
    }
    return doc;
}

const rec::ItemData* PackRecord(int itemid) {
    return ItemDataConfig::GetIns().GetItemData(itemid, rec::ItemData::kIapItemData);
}

}  // namespace

IapManager& IapManager::GetIns() {
    if (IapManager* m = g_ins.Get()) return *m;
    engine::SceneObject* obj = engine::SceneObject::Create("IapManager");
    engine::DontDestroyOnLoad(*obj);
    IapManager* m = obj->AddComponent<IapManager>();
    g_ins = m;
    return *m;
}

bool IapManager::Exists() { return static_cast<bool>(g_ins.Get()); }

long long IapManager::NowTicks() {
    if (TickClock()) return TickClock()();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns, so one second is 10,000,000 of them; startticks and kCheckAfterTicks use
    // the same unit.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

void IapManager::SetTickClockForTests(std::function<long long()> clock) { TickClock() = std::move(clock); }

void IapManager::Awake() {
    // The listeners go in before Init calls the platform, so an answer given during that call
    // already finds its handler. Two of the names get empty handlers: such messages arrive and
    // change nothing.
    IapPlatform& platform = IapPlatform::Get();
    platform.Listen(*this, "OnIapInitCallBack", [this](const std::string& t) { OnIapInitCallBack(t); });
    platform.Listen(*this, "OnIapCallBack", [this](const std::string& t) { OnIapCallBack(t); });
    platform.Listen(*this, "OnIosIapCallBack", [this](const std::string& t) { OnIosIapCallBack(t); });
    platform.Listen(*this, "OnCheckCallBack", [this](const std::string& t) { OnCheckCallBack(t); });
    platform.Listen(*this, "OnIosRestoreCallBack", [](const std::string&) {});
    platform.Listen(*this, "DoSubscribeCheck", [](const std::string&) {});
    Init();
}

void IapManager::Init() {
    IapPlatform& platform = IapPlatform::Get();
    std::string name = platform.ChannelName();
    if (name.empty()) name = "win";
    if (std::optional<Channel> c = ChannelNames::Parse(name)) {
        m_currectChannel = *c;
    } else {
        engine::LogWarning("IapManager: unknown store channel \"" + name + "\"; selling through win");
        m_currectChannel = Channel::win;
    }
    LoadRequests();
    IapConfig& config = IapConfig::GetIns();
    if (!config.iapDatas.empty()) {
        // The platform gets an array of one-element arrays: ids a and b go out as [["a"],["b"]].
        // With an empty product table the call is left out.
        Json products = Json::array();
        for (const IapData& d : config.iapDatas) products.push_back(Json::array({d.ProductId(m_currectChannel)}));
        platform.Call("InitEvent", {products.dump(), "[]"});
    }
    engine::Log("iapmanager init");
}

// Rebuilds the open orders from disk. The purchases that opened them are gone, so requeAction
// stays empty and a later grant has no action to call back.
void IapManager::LoadRequests() {
    m_requests.clear();
    rec::IapRequestDatas stored;
    if (RecordFile::Load(requestpath, stored) != RecordFile::LoadResult::Loaded) return;
    bool changed = false;
    for (const auto& [id, r] : stored.requests()) {
        IapRequest req;
        req.orderid = id;
        req.requeststate = r.requeststate();
        req.requestTime = r.requesttime();
        req.iapItemDataId = r.iapitemdataid();
        req.iapItemData = PackRecord(req.iapItemDataId);
        // A time text that cannot be read counts as now, so the order starts with no age.
        req.starttime = ParseUtcText(req.requestTime).value_or(DateTime::Now());
        // Back to the 1970 scale of NowTicks; the fraction of a second was lost in the text.
        req.startticks = req.starttime.UnixSeconds() * kTicksPerSecond;
        if (!req.iapItemData) {
            engine::LogWarning("IapManager: order " + id + " names no pack (" + std::to_string(req.iapItemDataId) +
                               "); it is dropped without a grant");
            changed = true;
            continue;
        }
        m_requests.emplace(id, std::move(req));
    }
    if (changed) SaveRequests();
    if (IapPlatform::Get().GetMode() == IapPlatform::Mode::Simulated)
        for (const auto& [id, req] : m_requests)
            if (req.requeststate != kConfirmed)
                engine::Tasks::Start(*this, SimulateAnswer(id));  // the simulated store confirms it again
    GrantConfirmed();
}

void IapManager::GrantConfirmed() {
    // A grant removes its order, so the confirmed ones are collected before any is granted.
    std::vector<std::string> confirmed;
    for (const auto& [id, req] : m_requests)
        if (req.requeststate == kConfirmed) confirmed.push_back(id);
    for (const std::string& id : confirmed)
        if (m_requests.contains(id)) Grant(id);
}

// Writes the whole map before returning, so a caller's next step comes after the write attempt.
// The start time goes out as whole-second text, and the link to the action is not stored.
bool IapManager::SaveRequests() {
    rec::IapRequestDatas out;
    for (const auto& [id, req] : m_requests) {
        rec::IapRequest& r = (*out.mutable_requests())[id];
        r.set_orderid(req.orderid);
        r.set_requeststate(req.requeststate);
        r.set_requesttime(req.requestTime);
        r.set_iapitemdataid(req.iapItemDataId);
    }
    return RecordFile::SaveNow(requestpath, out);
}

// Erasing destroys the request, so references into it are dead afterwards; callers take the action
// out first.
void IapManager::RemoveRequest(const std::string& orderid) {
    m_requests.erase(orderid);
    SaveRequests();
}

std::string IapManager::NewOrderId() const {
    const DateTime now = DateTime::Now();
    const DateTime::LocalFields l = now.Local();
    // Local date and time as seconds since 0001-01-01: 1970-01-01 00:00:00 gives 719162 * 86400 =
    // 62135596800.
    const long long seconds = (DaysFromCivil(l.year, static_cast<unsigned>(l.month), static_cast<unsigned>(l.day)) +
                               kDaysFrom0001To1970) * 86400 + l.hour * 3600 + l.minute * 60 + l.second;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The part below one second, in ticks: a quarter second is 250,000,000 ns, or 2,500,000 ticks.
    const long long fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() % 1000000000 / 100;
    const std::string prefix = "P" + AcountData::GetIns().Data().acountname() + "_";
    // Two orders in the same tick still get their own ids.
    for (long long ticks = seconds * kTicksPerSecond + fraction;; ++ticks) {
        std::string id = prefix + std::to_string(ticks);
        if (!m_requests.contains(id)) return id;
    }
}

std::string IapManager::Buy(const rec::ItemData& iapitem, std::shared_ptr<IapAction> requeobj) {
    IapRequest req;
    req.orderid = NewOrderId();
    req.requeststate = kSent;
    req.starttime = DateTime::Now();
    req.startticks = NowTicks();
    req.requestTime = UtcText(req.starttime);
    req.iapItemDataId = iapitem.id();
    req.iapItemData = &iapitem;
    req.requeAction = requeobj;
    const std::string id = req.orderid;
    m_requests[id] = req;
    // Stored before BuyEvent goes out, so that an answer finds the order, even one that comes
    // after a restart.
    SaveRequests();
    IapPlatform& platform = IapPlatform::Get();
    platform.Call("BuyEvent", {BuyEventJson(req, m_currectChannel)});
    if (platform.GetMode() == IapPlatform::Mode::Simulated) engine::Tasks::Start(*this, SimulateAnswer(id));
    return id;
}

std::string IapManager::BuyEventJson(const IapRequest& order, Channel channel) {
    nlohmann::ordered_json doc;
    const rec::ItemData* pack = order.iapItemData;
    const IapData* product = pack ? IapConfig::GetIns().GetIapData(pack->iapitemdata().iapid()) : nullptr;
    doc["orderId"] = order.orderid;
    // This is the pack's item id, not the id of the store product. Numbers travel as text: an
    // amount of 499 goes out as "499".
    doc["iapDataId"] = std::to_string(order.iapItemDataId);
    doc["productId"] = product ? product->ProductId(channel) : "";
    doc["amount"] = std::to_string(product ? product->amount() : 0);
    doc["name"] = pack ? TextData::GetIns().GetText(pack->nameid()) : "";
    doc["des"] = pack ? TextData::GetIns().GetText(pack->desid()) : "";
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void IapManager::Forget(const std::string& orderid) {
    auto it = m_requests.find(orderid);
    // Only the link to the action is cut; the order keeps its state and its place in the map.
    if (it != m_requests.end()) it->second.requeAction.reset();
}

void IapManager::OnIapInitCallBack(const std::string& json) {
    Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_array()) {
        engine::LogWarning("IapManager: product prices ignored: not a JSON array");
        return;
    }
    IapConfig& config = IapConfig::GetIns();
    for (const Json& entry : doc) {
        if (!entry.is_object()) continue;
        const std::string productId = TextOf(entry, "productId");
        // A product is matched by its id in the current channel. A match without a price gets
        // empty text, which makes GetPriceStr fall back to the table's price.
        auto it = std::find_if(config.iapDatas.begin(), config.iapDatas.end(),
                               [&](const IapData& d) { return d.ProductId(m_currectChannel) == productId; });
        if (it != config.iapDatas.end()) it->LocationPrice = TextOf(entry, "price");
    }
}

void IapManager::OnIapCallBack(const std::string& json) {
    std::optional<Json> doc = ParseObject(json, "first answer");
    if (!doc) return;
    const std::string id = TextOf(*doc, "id");
    const int state = IntOf(*doc, "state");
    engine::Log("id:" + id + "  iapid:" + TextOf(*doc, "iapid") + " state" + std::to_string(state));
    auto it = m_requests.find(id);
    // Only the first answer to a sent order counts; a repeat finds another state and stops here.
    if (it == m_requests.end() || it->second.requeststate != kSent) return;
    it->second.requeststate = kAnswered;
    SaveRequests();
    const bool old = NowTicks() - it->second.startticks > kCheckAfterTicks;
    // A store state of 1, or an order older than kCheckAfterTicks, keeps the order open for a
    // check; anything else, a missing state included, fails it.
    if (state == 1 || old)
        engine::Tasks::Start(*this, DoOrderCheck(id));
    else
        FinishIapRequest(1, id);
}

// orderid is taken by value because the coroutine outlives the caller's string. Its only effect is
// the move to kChecking; settling the order is left to a final answer.
engine::Task IapManager::DoOrderCheck(std::string orderid) {
    if (!m_requests.contains(orderid)) co_return;
    co_await engine::WaitRealSeconds(kCheckRealSeconds);
    auto it = m_requests.find(orderid);
    if (it == m_requests.end() || it->second.requeststate != kAnswered) co_return;
    it->second.requeststate = kChecking;
    SaveRequests();
}

engine::Task IapManager::SimulateAnswer(std::string orderid) {
    co_await engine::WaitRealSeconds(kSimulatedAnswerRealSeconds);
    FinishIapRequest(0, orderid);
}

void IapManager::OnIosIapCallBack(const std::string& json) {
    std::optional<Json> doc = ParseObject(json, "final answer");
    if (!doc) return;
    const std::string id = TextOf(*doc, "orderId");
    const int state = IntOf(*doc, "state");
    engine::Log("IapManager: final answer for order " + id + ": state " + std::to_string(state));
    // The two codes run opposite ways: 1 from the store means success and becomes 0 here, while 0
    // or a missing state becomes 1, a failure.
    FinishIapRequest(state == 1 ? 0 : 1, id);
    engine::Log("IapManager: order " + id + " settled");
    IapPlatform::Get().Call("OrderRemoveEvent", {id});
}

void IapManager::OnCheckCallBack(const std::string& json) {
    std::optional<Json> doc = ParseObject(json, "check answer");
    if (!doc) return;
    // Nothing here asks the store to check an order, so such an answer names no stored order and
    // grants nothing.
    engine::LogWarning("IapManager: check answer grants nothing:  iapid:" + TextOf(*doc, "iapid") + " state" +
                       std::to_string(IntOf(*doc, "state")));
}

// Settles an order: 0 confirms it, 1 fails it and another value does nothing. A success is
// accepted in whatever state the order is, so a final answer may overtake the first one.
void IapManager::FinishIapRequest(int state, const std::string& orderid) {
    auto it = m_requests.find(orderid);
    if (it == m_requests.end()) {
        engine::LogWarning("IapManager: answer for order \"" + orderid + "\" ignored: no such order");
        return;
    }
    IapRequest& req = it->second;
    if (state == 0) {
        // Written before the grant, so that if the game stops in between, LoadRequests finds the
        // order confirmed and grants it.
        req.requeststate = kConfirmed;
        SaveRequests();
        Grant(orderid);
    } else if (state == 1) {
        // A confirmed order can still be here, waiting for a progress record; a late failure must
        // not erase it.
        if (req.requeststate == kConfirmed) {
            engine::LogWarning("IapManager: failure for order " + orderid + " ignored: the store confirmed it already");
            return;
        }
        // Locked before RemoveRequest destroys req; null when the action is gone or was forgotten.
        std::shared_ptr<IapAction> action = req.requeAction.lock();
        RemoveRequest(orderid);
        if (action) action->OnIapFailCall();
    }
}

// Returns true once the order is removed and false while it stays open. The order must be in
// m_requests, as at throws otherwise.
bool IapManager::Grant(const std::string& orderid) {
    if (!PrefileData::IsLoaded() || !PrefileData::GetIns()) {
        engine::Log("IapManager: order " + orderid + " is granted once a progress record is loaded");
        // One waiter serves all orders, because GrantConfirmed goes through every confirmed one.
        if (!m_waitForRecord.IsRunning()) m_waitForRecord = engine::Tasks::Start(*this, GrantWhenRecordLoads());
        return false;
    }
    IapRequest& req = m_requests.at(orderid);
    PrefileData& record = *PrefileData::GetIns();
    auto& granted = *record.Data().mutable_grantediaporders();
    // The granted ids live in the progress record itself, so an order whose grant was written but
    // whose removal was not is recognised and not paid out twice.
    const bool before = std::find(granted.begin(), granted.end(), orderid) != granted.end();
    std::shared_ptr<rec::Item> item;
    if (before) {
        engine::LogWarning("IapManager: order " + orderid + " was granted before; it is only removed");
    } else {
        item = ItemData::Reward(*req.iapItemData, 1);
        if (item) Item::Loot(*item);
        else engine::LogError("IapManager: pack " + std::to_string(req.iapItemDataId) + " grants nothing");
        granted.Add(std::string(orderid));
        // Drops the oldest ids from the front; one entry over the limit removes exactly one.
        if (granted.size() > kGrantedOrdersKept) granted.DeleteSubrange(0, granted.size() - kGrantedOrdersKept);
        // The order stays until the grant is on disk, so a failed write is granted again next start.
        if (!record.SavePrefileNow()) {
            engine::LogError("IapManager: the progress record could not be written; order " + orderid + " stays open");
            // The purchase waiting for it ends now, told why, instead of waiting out its limit.
            std::shared_ptr<IapAction> action = req.requeAction.lock();
            req.requeAction.reset();
            if (action) action->OnIapNotSavedCall();
            return false;
        }
    }
    std::shared_ptr<IapAction> action = req.requeAction.lock();
    RemoveRequest(orderid);
    if (action) {
        // item is null for a pack that gave nothing and for an order granted before; both end the
        // action as failed.
        if (item) action->OnIapSuccessCall(item);
        else action->OnIapFailCall();
    }
    return true;
}

engine::Task IapManager::GrantWhenRecordLoads() {
    co_await engine::WaitUntil([] { return PrefileData::IsLoaded() && PrefileData::GetIns(); });
    GrantConfirmed();
}

}  // namespace game
