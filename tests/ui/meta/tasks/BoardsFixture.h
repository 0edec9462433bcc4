#pragma once
// The lobby with the talent and tasks boards, their popups and the reward popups, on the shipped item, talent, task,
// dispatch and loot tables, and an account service that tells the time the test sets (or, after
// ServiceDown, answers nothing). The player is level 5 with 10,000 gold and 100 gems and has the
// tasks page open.
#include <atomic>
#include <memory>
#include <string>

#include "DispatchTask.pb.h"
#include "ItemDataConfig.pb.h"
#include "LootDataConfig.pb.h"
#include "TalentDataConfig.pb.h"
#include "TaskDataConfig.pb.h"
#include "data/dispatch/DispatchTask.h"
#include "data/dispatch/DispatchTaskDataConfig.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/LootDataConfig.h"
#include "data/record/TaskDataConfig.h"
#include "data/talents/TalentDataConfig.h"
#include "engine/net/HttpDate.h"
#include "tests/data/ShippedTables.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/talent/TalentScreens.h"
#include "ui/meta/tasks/TaskScreens.h"

namespace game::test {

class BoardsFixture : public LobbyFixture {
public:
    void SetUp() override {
        LobbyFixture::SetUp();
        ItemDataConfig::SetTable(Shipped<rec::ItemDataConfig>("ItemConfig.bytes.ItemDataConfig.txtpb"));
        TalentDataConfig::SetConfig(Shipped<rec::TalentDataConfig>("TalentConfig.bytes.TalentDataConfig.txtpb"));
        TaskDataConfig::SetTable(Shipped<rec::TaskDataConfig>("TaskConfig.bytes.TaskDataConfig.txtpb"));
        DispatchTaskDataConfig::SetTable(
            Shipped<rec::DispatchTaskDataConfig>("DispatchTaskDataConfig.bytes.DispatchTaskDataConfig.txtpb"));
        LootDataConfig::SetTable(Shipped<rec::LootDataConfig>("LootDataConfig.bytes.LootDataConfig.txtpb"));
        LobbyScene::AddScreens(RegisterRewardScreens);
        LobbyScene::AddScreens(TalentScreens::Register);
        LobbyScene::AddScreens(TaskScreens::Register);
        TalentScreens::RegisterBoard();
        TaskScreens::RegisterBoard();
        UseTexts(LangText::en, {{17192, "h"}, {17193, "m"}, {17194, "s"}, {17195, "Cooling down"}, {17196, "Takes "},
                                {17273, "On the job"}, {17191, "Collecting"}, {10031, "Network error."},
                                {10040, "Not finished yet."}, {11017, "Locked"}, {14005, "Claim"}, {14023, "Claimed"},
                                {27201, "Critical damage +%s"}});
        serverSeconds = DateTime::Now().UnixSeconds();
        server = std::make_unique<LocalHttpServer>([this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", engine::HttpDate::Format(serverSeconds.load()));
        });
        ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:" + std::to_string(server->Port())));
        rec::PrefileData& d = record->Data();
        d.set_level(5);
        d.set_gold(10000);
        d.set_gem(100);
        // The first chapter's tenth map is cleared: the tasks page is open.
        if (d.normalleveldatas_size() == 0) d.add_normalleveldatas(0);
        d.set_normalleveldatas(0, 10);
        TalentDataConfig::GetIns().Init();
        TaskDataConfig::GetIns().Init();
        DispatchTaskDataConfig::GetIns();
    }
    void TearDown() override {
        server.reset();
        LobbyPages::Clear();
        ItemDataConfig::Reset();
        TalentDataConfig::Reset();
        TaskDataConfig::Reset();
        DispatchTaskDataConfig::Reset();
        LootDataConfig::Reset();
        LobbyFixture::TearDown();
    }
    static void ServiceDown() { ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:9")); }
    static rec::PrefileData& Rec() { return PrefileData::GetIns()->Data(); }
    DateTime ServerTime() const { return DateTime::FromUnixSeconds(serverSeconds.load()); }
    // The lobby turned to a page, settled.
    UIMain& LobbyAt(int page) {
        UIMain& lobby = Lobby();
        lobby.ScrollPage->OnPageBtn(page);
        Run(1.5f);
        RunUntilSettled();
        return lobby;
    }

    std::atomic<long long> serverSeconds{0};
    std::unique_ptr<LocalHttpServer> server;
};

}  // namespace game::test
