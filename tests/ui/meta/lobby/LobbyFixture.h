#pragma once
// The lobby scene on a signed-in player: two normal chapters (Forest, Caves; 10 maps each) and one
// hard one, the energy table (20 max, 300 s a point, 5 a start), no chapter boxes, an account
// service that refuses connections, a buy-energy stand-in joined through the lobby's screen
// filler, every toast's text kept, and the run factory counting the chapters it started.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "data/chapterboxes/LevelRewardConfig.h"
#include "data/energy/EnergyDataConfig.h"
#include "data/record/GameModeConfig.h"
#include "data/transactions/AccountServiceAddress.h"
#include "data/transactions/DataActionManager.h"
#include "engine/app/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/framework/UITextTishi.h"
#include "ui/meta/lobby/LobbyScene.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UIMain.h"

namespace game::test {

class LobbyFixture : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(AccountServiceAddress::Set("http://127.0.0.1:9"));
        rec::GameModeConfig modes;
        rec::GameModeData* normal = modes.add_gamemodedatas();
        for (const char* name : {"forest", "caves"}) {
            normal->add_leveldatas(name);
            normal->add_scenedatas("level1");
        }
        rec::GameModeData* hard = modes.add_gamemodedatas();
        hard->add_leveldatas("forest");
        hard->add_scenedatas("level1");
        GameModeConfig::SetConfig(modes, [](const std::string& name) {
            auto chapter = std::make_shared<rec::GameLevelData>();
            chapter->set_maxlevelcount(10);
            chapter->set_levelnameid(name == "forest" ? 900 : 901);
            chapter->set_resname(name);
            return chapter;
        });
        rec::EnergyDataConfig energy;
        energy.mutable_energydata()->set_maxenergy(20);
        energy.mutable_energydata()->set_seconds(300);
        energy.mutable_energydata()->set_usevalue(5);
        EnergyDataConfig::SetTable(energy);
        LevelRewardConfig::SetTable({});
        GameMain::Hooks& hooks = GameMain::GetHooks();
        m_savedHooks = hooks;
        hooks.newRun = [this](int index) {
            started.push_back(index);
            return std::make_shared<GameData>();
        };
        hooks.runScene = [](const GameData&) { return std::string("level1"); };
        // A chapter start goes only to a scene the build has; these tests only see it asked for.
        engine::SceneManager::Get().Register("level1", [] {});
        LobbyScene::AddScreens([](std::vector<UIScreenEntry>& table) { table.push_back(Entry(UIType::UIBuyPower)); });
        Prepare();
    }
    void TearDown() override {
        GameMain& root = GameMain::GetIns();
        root.LoadingEnd();
        root.ToScene.clear();
        root.ChooseGameData.reset();
        GameMain::GetHooks() = m_savedHooks;
        LobbyScene::ClearFillers();
        AccountServiceAddress::Set("http://127.0.0.1:10150");
        GameModeConfig::Reset();
        EnergyDataConfig::Reset();
        LevelRewardConfig::Reset();
        UiFixture::TearDown();
    }
    void Prepare() {
        UseTexts(LangText::en, {{13002, "Progress:%s"}, {13004, "Clear chapter %a to unlock"}, {13021, "Maps:"},
                                {17290, " (Hard)"}, {900, "Forest"}, {901, "Caves"}, {17339, "Offline"}});
        record = PrefileData::LoadPrefileData("tester");
        record->Data().set_energy(20);
        record->Data().set_level(1);
        GameModeConfig::GetIns().Init();
        GameMain& root = GameMain::GetIns();
        root.LoadingEnd();
        root.ToScene.clear();
        started.clear();
        toasts.clear();
    }
    void Restart() {
        Clean();
        Prepare();
    }
    // The lobby scene as the game builds it, one frame in.
    UIMain& Lobby() {
        engine::World::Get().ReplaceScene(UIManager::kLobbyScene);
        LobbyScene::RegisterScene();
        UITemplates::Register(UIType::UIBuyPower, ScreenTemplate());
        LobbyScene::Build();
        UIManager::Ins->uitexttishi = [this](engine::Transform* parent) {
            engine::SceneObject* obj = UIScreenTemplate::CreateRoot(parent, "toast");
            auto* toast = obj->AddComponent<UITextTishi>();
            toast->tishitext = UIScreenTemplate::CreateChild(obj->transform(), "label")->AddComponent<engine::Text>();
            toasts.emplace_back(toast->tishitext);
            return obj;
        };
        Frame();
        UIMain* lobby = UIMain::Current();
        EXPECT_NE(lobby, nullptr);
        return *lobby;
    }
    UILevelBoard& Board(UIMain& lobby) { return *lobby.ScrollPage->uilevelboard(); }
    std::string LastToast() const {
        return toasts.empty() || !toasts.back() ? std::string() : toasts.back()->text();
    }
    // Frames until no transaction is pending (at most two seconds of wall time).
    static void RunUntilSettled() {
        for (int i = 0; i < 200 && DataActionManager::GetIns().PendingCount() > 0; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Frame();
    }

    PrefileData* record = nullptr;
    std::vector<int> started;
    std::vector<engine::Ref<engine::Text>> toasts;

private:
    GameMain::Hooks m_savedHooks;
};

}  // namespace game::test
