#pragma once
// What the transaction tests share: the data fixture plus a fake video service, a local account
// service that tells the time (or fails in a chosen way), calling objects, and frame pumping.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "combat/actors/HeroAttributeSource.h"
#include "combat/actors/TotalAttData.h"
#include "core/GameEvent.h"
#include "core/GameMain.h"
#include "data/record/CurrencyChangeEvent.h"
#include "data/transactions/AccountServiceAddress.h"
#include "data/transactions/DataAction.h"
#include "data/transactions/DataActionManager.h"
#include "data/record/DataRandom.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/record/ItemData.h"
#include "data/record/LootDataConfig.h"
#include "data/record/LootPoor.h"
#include "data/heroes/PlayerAttributeSource.h"
#include "data/transactions/VideoBridge.h"
#include "engine/app/FrameDriver.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/object/SceneObject.h"
#include "engine/task/Tasks.h"
#include "tests/data/DataFixture.h"
#include "tests/data/FakeVideos.h"
#include "tests/data/OwnedPieces.h"
#include "tests/engine/net/LocalHttpServer.h"

namespace game::test {

// The account service's time answer as the test wants it.
enum class StampMode { Answer, NoDate, BadDate, ServerError };

class TransactionFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        engine::Tasks::Reset();
        VideoBridge::Install(&videos);
        HeroAttributeSource::Install(std::make_shared<PlayerAttributeSource>());
        ItemData::SetPoolDraw(&LootPoor::RewardItemWeights);
        DataRandom::Seed(1);
        serverSeconds = m_now.AddSeconds(3600).UnixSeconds();
        ListenToEvents();
    }
    void TearDown() override {
        server.reset();
        engine::Tasks::Reset();
        engine::Time::SetTimeScale(1);
        VideoBridge::Install(nullptr);
        HeroAttributeSource::Install(nullptr);
        ItemData::SetPoolDraw(nullptr);
        DataRandom::SetSource(nullptr);
        AccountServiceAddress::Reset();
        EnergyDataConfig::Reset();
        LootDataConfig::Reset();
        DataFixture::TearDown();
    }

    // --- Callers and running ---
    static engine::Ref<engine::SceneObject> Caller(const std::string& name = "screen") {
        return engine::SceneObject::Create(name);
    }
    static void Frame(float seconds = 1.0f / 30) { engine::FrameDriver::Get().Frame(seconds); }
    static DataActionManager& Runner() { return DataActionManager::GetIns(); }

    // Hands the transaction to the runner and runs frames until its routine has ended and its
    // callback (if any) ran: at most maxFrames frames, and at most 10 s of wall-clock time (the
    // account service answers from another thread).
    template <class T>
    std::shared_ptr<T> Run(std::shared_ptr<T> action, int maxFrames = 100000) {
        Runner().AddAction(action);
        Finish(maxFrames);
        return action;
    }
    void Finish(int maxFrames = 100000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < maxFrames && Runner().PendingCount() > 0 && std::chrono::steady_clock::now() < end; ++i) {
            Frame();
            if (engine::HttpClient::Get().InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // --- The account service ---
    // Starts the local service and points the account service address at it.
    void StartService(StampMode mode = StampMode::Answer) {
        stampMode = mode;
        server = std::make_unique<LocalHttpServer>([this](const httplib::Request& req, httplib::Response& res) {
            ++stampRequests;
            if (req.path != "/api/v1" || req.get_param_value("action") != "stamp") {
                res.status = 404;
                return;
            }
            switch (stampMode.load()) {
                case StampMode::Answer: res.set_header("Date", engine::HttpDate::Format(serverSeconds)); break;
                case StampMode::NoDate: break;
                case StampMode::BadDate: res.set_header("Date", "yesterday at noon"); break;
                case StampMode::ServerError: res.status = 500; break;
            }
        });
        ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(server->Port())));
    }
    // Points the account service address at a port nothing listens on.
    static void ServiceDown() {
        ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(RawTcpServer::UnusedPort())));
    }
    DateTime ServerTime() const { return DateTime::FromUnixSeconds(serverSeconds); }

    // --- The record ---
    static rec::Item* AddPiece(int itemid, int quality, int level, int pos = 0) {
        return test::AddPiece(Rec(), itemid, quality, level, pos);
    }
    // The progress record as written on disk.
    rec::PrefileData OnDisk() const {
        rec::PrefileData d;
        d.ParseFromString(ReadBytes(PrefileData::prefilepath));
        return d;
    }
    bool Reported(const std::string& line) const {
        return std::find(reports.lines.begin(), reports.lines.end(), line) != reports.lines.end();
    }
    // Every change event the bus delivered since the test began, as "Currency:<type>", "Equip",
    // "Material", "Task", "Key" (the game root delivers queued events at the start of a frame).
    void ListenToEvents() {
        GameEventSystem& bus = GameMain::GetIns().GetGameEventSystem();
        engine::SceneObject* owner = engine::SceneObject::Create("event listener");
        engine::DontDestroyOnLoad(*owner);
        auto add = [&](int id, std::string name) {
            bus.AddListener(id, owner, [this, name](EventData& e) {
                if (auto* c = dynamic_cast<CurrencyChangeEvent*>(&e))
                    events.push_back(name + ":" + std::to_string(static_cast<int>(c->type)));
                else
                    events.push_back(name);
            }, 0);
        };
        add(GameEvent::CurrencyChange, "Currency");
        add(GameEvent::EquipChange, "Equip");
        add(GameEvent::EquipPlusMaterialChange, "Material");
        add(GameEvent::TaskChange, "Task");
        add(GameEvent::ChestKeyChange, "Key");
    }

    std::vector<std::string> events;
    FakeVideos videos;
    std::unique_ptr<LocalHttpServer> server;
    std::atomic<StampMode> stampMode{StampMode::Answer};
    std::atomic<int> stampRequests{0};
    std::atomic<int64_t> serverSeconds{0};
};

}  // namespace game::test
