/*
 * Drives the screens that close a run (results, level-up popups, and the revive, resume and leave
 * dialogs) and checks what they do to the player record, the run's snapshot file, the pause state
 * and the next scene. A test usually builds a scene, sets the player, starts a run and then opens
 * a screen, which reads the run from GameMain. Much of that state sits in singletons and on disk,
 * so tests with a table of cases call Restart between passes, and TearDown puts the singletons
 * back. Time passes just through Frame and Run.
 */
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ItemDataConfig.pb.h"
#include "combat/base/CombatRun.h"
#include "core/GameEntity.h"
#include "data/transactions/DataActionManager.h"
#include "data/record/GameModeConfig.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/transactions/VideoBridge.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "tests/ui/run/RowCheck.h"
#include "ui/framework/UIAnimation.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UITextTishi.h"
#include "ui/run/FinishScreens.h"
#include "ui/run/UIGameFailure.h"
#include "ui/run/UIGameFinish.h"
#include "ui/run/UIGameFinishAnimation.h"
#include "ui/run/UIHeroLevelUp.h"
#include "ui/run/UILastGame.h"
#include "ui/run/UIReturnGameMain.h"
#include "ui/run/UIRevive.h"

namespace game::test {
namespace {

// The row order matters: SetItems removes the second row, the gem item 20035, to make a table
// without the level-up reward. The six rows are also the six different cells of the long loot row
// test. With munber 1, an amount of 50 of item 10034 is worth 50 gold.
constexpr const char* kItems = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 20035 value { ID: 20035 itemType: Gem currencyData { munber: 1 } } }
itemDatas { key: 10040 value { ID: 10040 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 10041 value { ID: 10041 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 10042 value { ID: 10042 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 10043 value { ID: 10043 itemType: Gold currencyData { munber: 1 } } }
)";

// A bridge with nothing to play, which sends the revive dialog down its "no video" path. It
// ignores the action it is handed and keeps no state, so it can live on the stack as long as it is
// uninstalled before it goes out of scope.
class NoVideos : public VideoBridge {
public:
    bool HasVedio() override { return false; }
    int PlayVedio(std::weak_ptr<DataAction>) override { return 0; }
    void Forget(int) override {}
};

// A signed-in player, one normal and one hard chapter (40 experience per map, 15 maps, scene
// "level1"/"hard1"), the item table, and a scene whose screen manager lists the end-of-run
// screens, counts item cells and keeps every toast's label.
class FinishTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        // Modes are addressed by their position here: 0 is the normal chapter, 1 the hard one, 2
        // the one with the unregistered scene. The resume test uses 7 as an index beyond this
        // list.
        rec::GameModeConfig modes;
        // A third mode names a scene this build does not have.
        for (const char* scene : {"level1", "hard1", "gone1"}) {
            rec::GameModeData* mode = modes.add_gamemodedatas();
            mode->add_leveldatas("chapter");
            mode->add_scenedatas(scene);
            if (std::string(scene) != "gone1") engine::SceneManager::Get().Register(scene, [] {});
        }
        chapter = std::make_shared<rec::GameLevelData>();
        chapter->set_maxlevelcount(15);
        chapter->set_expperlevel(40);
        chapter->set_levelnameid(900);
        // The lookup ignores the name and returns the one shared chapter object, so a test can
        // change the experience per map through the member after the configuration is installed.
        // It captures the fixture, which is why TearDown resets the configuration.
        GameModeConfig::SetConfig(modes, [this](const std::string&) { return chapter; });
        SetItems(true);
        Prepare();
        // Records where a hero was asked for and returns an empty reference, so the revive test
        // can check the position without a combat scene. The hook captures the fixture and must be
        // cleared before the fixture dies.
        GameMain::GetHooks().createHero = [this](engine::Vector3 pos) {
            heroAt.push_back(pos);
            return engine::Ref<GameEntity>();
        };
    }
    void TearDown() override {
        // These objects outlive the fixture, so a pending scene change, a pause or a stopped clock
        // left here would leak into the next test. The base time scale matters most after a revive
        // test, as that dialog sets it to 0 while it asks.
        GameMain& root = GameMain::GetIns();
        root.ChooseGameData.reset();
        root.LoadingEnd();
        root.ToScene.clear();
        root.PauseState = 0;
        root.GetTimeScaleSystem().SetBaseTimeScale(1);
        GameMain::GetHooks().createHero = nullptr;
        VideoBridge::Install(nullptr);
        CombatRun::Install(nullptr);
        GameModeConfig::Reset();
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }
    // Texts, screens, player and counters as a test starts; again after every Clean.
    void Prepare() {
        // The expected strings of the tests come from this table. Id 900 is the chapter's name id
        // set in SetUp, and 17290 is the suffix of the hard mode, so mode 1 reads "Forest (hard)".
        UseTexts(LangText::en, {{10500, "Lv%s"}, {17290, " (hard)"}, {17231, "Tutorial"}, {900, "Forest"},
                                {15013, "no gems"}, {10049, "no video"}, {60001, "Continue the last run?"},
                                {60003, "Leave this run?"}, {60004, "Cleared!"}, {60005, "Defeated"}, {60006, "Loot"},
                                {60007, "Level up!"}, {60009, "Revive here?"}});
        RegisterFinishScreens();
        // Restart comes through here as well, so the pointer is fetched anew after each Clean; a
        // copy taken by a test before Restart should not be used afterwards.
        record = PrefileData::LoadPrefileData("tester");
        GameMain& root = GameMain::GetIns();
        root.LoadingEnd();
        root.ToScene.clear();
        root.ChooseGameData.reset();
        toasts.clear();
        cells = 0;
        heroAt.clear();
    }
    // Starts the next pass of a case table. The modes, the chapter and the item table are not set
    // again here, so a test that changed the chapter's experience keeps that change for its later
    // passes.
    void Restart() {
        Clean();
        Prepare();
    }
    static void SetItems(bool withReward) {
        rec::ItemDataConfig table;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(kItems, &table));
        // The map entries are reached as a repeated field, so begin() + 1 is the second row of
        // kItems rather than a lookup by key. Moving the gem row would silently remove a different
        // item.
        if (!withReward) table.mutable_itemdatas()->erase(table.mutable_itemdatas()->begin() + 1);
        ItemDataConfig::SetTable(table);
    }
    void Scene() {
        std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
        for (UIType t : {UIType::UIGameFinish, UIType::UIGameFailure, UIType::UIHeroLevelUp, UIType::UIRevive,
                         UIType::UILastGame, UIType::UIReturnGameMain})
            table.push_back(UIScreenEntry{t, false, {}});
        Build(UIType::UIMain, std::move(table), [this](UIManager& m) {
            // Wraps the normal cell template to count its calls. Comparing the count with a
            // screen's own list shows that the screen made one cell per loot entry through the
            // manager and built none twice.
            m.itembox = [this](engine::Transform* parent) {
                ++cells;
                return UIItemBox::Template()(parent);
            };
            // Builds a bare toast with just a label and remembers that label, so a test can read
            // the message. The list holds references rather than strings because the text is
            // written after this factory has returned.
            m.uitexttishi = [this](engine::Transform* parent) {
                engine::SceneObject* obj = UIScreenTemplate::CreateRoot(parent, "toast");
                auto* toast = obj->AddComponent<UITextTishi>();
                engine::SceneObject* label = UIScreenTemplate::CreateChild(obj->transform(), "label");
                toast->tishitext = label->AddComponent<engine::Text>();
                toasts.emplace_back(toast->tishitext);
                return obj;
            };
        });
    }
    // A run of the chapter in mode at map index, with loot (item id, amount) and its snapshot.
    GameData& StartRun(int mode, int map, std::vector<std::pair<int, int>> loot = {}) {
        // The run is saved before it is published, so the snapshot on disk already holds the mode,
        // map index and loot when a screen opens. Reward is dereferenced at once, so the loot ids
        // must be in the current item table. The returned reference is valid while GameMain, or
        // another owner, holds the run.
        auto run = std::make_shared<GameData>();
        run->Data().set_levemode(mode);
        run->Data().set_levelindex(map);
        for (auto [id, n] : loot) run->AddLootItem(*ItemData::Reward(id, n));
        EXPECT_TRUE(run->Save());
        GameMain::GetIns().ChooseGameData = run;
        return *run;
    }
    void SetPlayer(int level, int exp) {
        record->Data().set_level(level);
        record->Data().set_exp(exp);
    }
    template <class T>
    static T* Top(UIType type) {
        // Looks just at the top of the screen stack, so after a click that opens another screen
        // the same call yields the new one, as the level-up chain relies on.
        return UIManager::Ins->GetTopUIRes().Get<T>(type);
    }
    // Asks the disk and not the run in memory: the two are dropped at different times, and the
    // tests check that difference.
    static bool SnapshotExists() { return engine::FileExists(s_dir + GameData::gamedatapath); }
    static std::string Label(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    std::string LastToast() const { return toasts.empty() ? "" : Label(toasts.back()); }

    std::shared_ptr<rec::GameLevelData> chapter;
    PrefileData* record = nullptr;
    std::vector<engine::Ref<engine::Text>> toasts;
    int cells = 0;
    std::vector<engine::Vector3> heroAt;
};

TEST_F(FinishTest, ResultScreensGrantTheRunsExperienceOnce) {
    struct Case {
        UIType type;
        int mode, map, level, exp;
        int expAfter, levelAfter;
        const char* chapter;
    };
    // The map index is the number of maps passed, and each is worth 40 experience. Level 2 needs
    // 1300: 1000 + 600 = 1600 leaves 300 at level 3, while 1000 + 240 = 1240 stays at level 2.
    // Index 0 grants nothing.
    const Case cases[] = {
        {UIType::UIGameFinish, 0, 15, 2, 1000, 300, 3, "Forest"},   // 40 x 15 = 600 crosses 1300
        {UIType::UIGameFailure, 0, 6, 2, 1000, 1240, 2, "Forest"},  // 6 x 40 = 240
        {UIType::UIGameFailure, 1, 0, 2, 1000, 1000, 2, "Forest (hard)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UITypeName(c.type) + " map " + std::to_string(c.map));
        Scene();
        SetPlayer(c.level, c.exp);
        StartRun(c.mode, c.map);
        Open(c.type);
        auto* screen = Top<UIGameResult>(c.type);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(record->Data().exp(), c.expAfter);
        EXPECT_EQ(screen->beforeLevel, c.level);
        EXPECT_EQ(screen->affterLevel, c.levelAfter);
        EXPECT_EQ(Label(screen->chaptername), c.chapter);
        EXPECT_EQ(Label(screen->layerCount), std::to_string(c.map));
        // Right after opening, the label still shows the level before the grant although the
        // record already holds the new one; the reveal animation brings the label up later.
        EXPECT_EQ(Label(screen->leveltext), "Lv " + std::to_string(c.level));
        EXPECT_EQ(GameMain::GetIns().PauseState, 1);
        // Shown again, the screen grants nothing more.
        screen->gameObject().SetActive(false);
        EXPECT_EQ(GameMain::GetIns().PauseState, 0);
        screen->gameObject().SetActive(true);
        EXPECT_EQ(record->Data().exp(), c.expAfter);
        // Closing after the hide and show checks that pausing stays balanced: a second pause taken
        // on showing the screen again must be given back too, or the game would stay paused in the
        // lobby.
        Close(engine::Ref<engine::SceneObject>(&screen->gameObject()));
        EXPECT_EQ(GameMain::GetIns().PauseState, 0);
        Restart();
    }
}

TEST_F(FinishTest, TheSnapshotGoesOnlyOnceTheLootIsWritten) {
    Scene();
    SetPlayer(1, 0);
    StartRun(0, 3, {{10034, 50}});
    const int gold = record->Data().gold();
    Open(UIType::UIGameFailure);
    // The loot goes through queued data actions, so it reaches the record some frames after the
    // screen opens. The limit of five frames keeps a stuck action from hanging the test; the
    // checks below then fail instead.
    for (int i = 0; i < 5 && DataActionManager::GetIns().PendingCount() > 0; ++i) Frame();
    EXPECT_EQ(record->Data().gold(), gold + 50);
    rec::PrefileData onDisk;
    // Reads the player file back, because the gold in memory alone would not prove that the loot
    // was stored before the snapshot went. With the snapshot gone first, a crash in between would
    // lose the loot.
    ASSERT_TRUE(onDisk.ParseFromString(engine::ReadFile(s_dir + PrefileData::prefilepath).value_or("")));
    EXPECT_EQ(onDisk.gold(), gold + 50);
    EXPECT_FALSE(SnapshotExists());
    // Leaving never deletes a snapshot whose run was not settled (its loot is not written yet).
    StartRun(0, 3, {{10034, 50}});
    Top<UIGameResult>(UIType::UIGameFailure)->OnClickExitBtn();
    EXPECT_TRUE(SnapshotExists());
}

TEST_F(FinishTest, LootCellsAndTheirCaption) {
    struct Case {
        UIType type;
        std::vector<std::pair<int, int>> loot;
    };
    const Case cases[] = {
        {UIType::UIGameFinish, {{10034, 5}, {20035, 2}}}, {UIType::UIGameFinish, {}}, {UIType::UIGameFailure, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(UITypeName(c.type) + " with " + std::to_string(c.loot.size()) + " items");
        Scene();
        StartRun(0, 2, c.loot);
        Open(c.type);
        auto* screen = Top<UIGameResult>(c.type);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(cells, static_cast<int>(c.loot.size()));
        EXPECT_EQ(screen->m_rewardItemList.size(), c.loot.size());
        std::vector<std::string> counts, expected;
        for (const auto& cell : screen->m_rewardItemList) {
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->activeSelf());
            auto* box = cell->GetComponent<UIItemBox>();
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->item(), nullptr);
            counts.push_back(Label(box->numtext));
        }
        for (auto [id, n] : c.loot) expected.push_back("X" + std::to_string(n));
        // Both lists are sorted because the test asks just for the right amounts, not for an order
        // of the cells. Amounts are shown with a capital X, so five of an item reads "X5".
        std::sort(counts.begin(), counts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(counts, expected);
        EXPECT_EQ(screen->scrollect->activeSelf(), !c.loot.empty());
        // The two screens hide the caption in different ways when there is no loot: the failure
        // screen scales it to zero, and the finish screen deactivates the object. A check of
        // activeSelf alone would not do for both.
        if (c.loot.empty() && c.type == UIType::UIGameFailure) {
            EXPECT_FLOAT_EQ(screen->gettextobj->transform().localScale().x, 0);
        } else if (c.loot.empty()) {
            EXPECT_FALSE(screen->gettextobj->activeSelf());
        }
        Restart();
    }
}

TEST_F(FinishTest, ALongLootRowScrollsInsideThePanel) {
    for (UIType type : {UIType::UIGameFinish, UIType::UIGameFailure}) {
        SCOPED_TRACE(UITypeName(type));
        Scene();
        StartRun(0, 2, {{10034, 5}, {20035, 2}, {10040, 1}, {10041, 1}, {10042, 1}, {10043, 1}});
        Open(type);
        auto* screen = Top<UIGameResult>(type);
        ASSERT_NE(screen, nullptr);
        // The cells are scaled and shown during the reveal, so their final places can be measured
        // just after it has ended.
        Run(3);  // the reveal is over
        ASSERT_EQ(screen->m_rewardItemList.size(), 6u);
        const engine::Transform* panel = screen->gameObject().transform().Find("backdrop");
        ASSERT_NE(panel, nullptr);
        ExpectEveryCellCanBeSeen(engine::RectTransform::Of(*screen->rewardcontent),
                                 engine::RectTransform::Of(panel->gameObject()), 6);
        Restart();
    }
}

// Each dialog asks its question; a win and a loss differ at a glance (banner colour and title);
// the loot caption and the level-up popup say what they show.
TEST_F(FinishTest, DialogsAskTheirQuestionAndAWinLooksUnlikeALoss) {
    struct Case {
        UIType type;
        const char* child;
        const char* text;
    };
    const Case cases[] = {
        {UIType::UILastGame, "question", "Continue the last run?"},
        {UIType::UIReturnGameMain, "question", "Leave this run?"},
        {UIType::UIRevive, "question", "Revive here?"},
        {UIType::UIGameFinish, "banner/title", "Cleared!"},
        {UIType::UIGameFinish, "gettextobj", "Loot"},
        {UIType::UIGameFailure, "banner/title", "Defeated"},
        {UIType::UIHeroLevelUp, "title", "Level up!"},
    };
    // Colours are copied out because Restart tears the screen down. The two finish cases and the
    // failure case have a banner, which gives three entries; the case order puts a finish banner
    // first and the failure banner last, and the comparison at the end depends on that.
    std::vector<engine::Color> banners;
    for (const Case& c : cases) {
        SCOPED_TRACE(UITypeName(c.type) + " " + c.child);
        Scene();
        StartRun(0, 2, {{10034, 5}});
        Open(c.type);
        engine::SceneObject* screen = UIManager::Ins->GetTopUIRes().uiobj.Get();
        ASSERT_NE(screen, nullptr);
        // The path may name a nested child, such as "banner/title", so renaming a part of a
        // screen's template breaks this lookup.
        engine::Transform* label = screen->transform().Find(c.child);
        ASSERT_NE(label, nullptr);
        auto* text = label->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        if (engine::Transform* banner = screen->transform().Find("banner"))
            banners.push_back(banner->gameObject().GetComponent<engine::UIImage>()->color());
        Restart();
    }
    ASSERT_EQ(banners.size(), 3u);
    EXPECT_NE(banners.front(), banners.back()) << "the finish and failure banners have one colour";
}

TEST_F(FinishTest, TheRevealFillsOneBarPerLevelThenShowsTheLoot) {
    Scene();
    SetPlayer(1, 700);  // 800 to level 2, 1300 more to level 3
    // Has to be set before the screen opens, since the experience is worked out then: 15 maps x
    // 100 = 1500. From 700 at level 1, 2200 - 800 - 1300 leaves 100 at level 3.
    chapter->set_expperlevel(100);  // 1500 experience: level 3 with 100
    StartRun(0, 15, {{10034, 5}, {20035, 1}});
    Open(UIType::UIGameFinish);
    auto* screen = Top<UIGameResult>(UIType::UIGameFinish);
    ASSERT_NE(screen, nullptr);
    UIGameFinishAnimation* reveal = screen->uigamefinishani.Get();
    ASSERT_NE(reveal, nullptr);
    // The screen's animation list keeps the time of the reveal's loot steps, on the screen's own parts.
    auto* steps = screen->gameObject().GetComponent<UIAnimation>();
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->animationlength, 3);
    const UIAnimationData* caption = steps->GetanimationBySortID(0);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->target.Get(), &engine::RectTransform::Of(*screen->gettextobj));
    EXPECT_FLOAT_EQ(caption->time, reveal->gettxtTime);
    EXPECT_EQ(steps->GetanimationBySortID(2)->target.Get(), &engine::RectTransform::Of(*screen->scrollect));
    EXPECT_TRUE(steps->IsPlaying());
    // With the game clock at zero, the reveal can get on just by real time. It has to, because the
    // open result screen holds the game paused.
    SetGameTimeScale(0);  // the reveal runs in real time
    Run(0.3f);
    EXPECT_TRUE(reveal->IsPlaying());
    EXPECT_FALSE(screen->gettextobj->activeSelf());
    Run(3);
    EXPECT_FALSE(reveal->IsPlaying());
    // Two levels gained mean two full bars, 1 to 2 and 2 to 3, before the last partial fill. Level
    // 3 needs 1800, so the remaining 100 leaves the bar at about 0.056.
    EXPECT_EQ(reveal->FullFills(), 2);
    EXPECT_EQ(Label(screen->leveltext), "Lv 3");
    EXPECT_NEAR(screen->expbar->fillAmount(), 100.0f / 1800.0f, 1e-4f);
    EXPECT_TRUE(screen->gettextobj->activeSelf());
    for (const auto& cell : screen->m_rewardItemList) EXPECT_FLOAT_EQ(cell->transform().localScale().x, 0.8f);
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::Move), 1);
}

TEST_F(FinishTest, ExitGoesToTheLobbyOrStartsTheLevelUpChain) {
    Scene();
    SetPlayer(3, 0);
    // Index 0 grants no experience, so no level is gained and the exit click goes straight to the
    // lobby without a popup.
    StartRun(0, 0);
    Open(UIType::UIGameFailure);
    Top<UIGameResult>(UIType::UIGameFailure)->OnClickExitBtn();
    EXPECT_EQ(GameMain::GetIns().ToScene, "gamemain");

    Restart();
    Scene();
    SetPlayer(3, 0);
    chapter->set_expperlevel(500);  // 7500 experience: level 3 to level 6 (1800 + 2300 + 2800) with 600 left
    StartRun(0, 15);
    Open(UIType::UIGameFinish);
    auto* finish = Top<UIGameResult>(UIType::UIGameFinish);
    ASSERT_NE(finish, nullptr);
    const int after = finish->affterLevel;
    ASSERT_EQ(after, 6);
    // Read before the exit click, because that click opens the first popup and its reward of 5
    // gems follows within the next frames. Levels 4, 5 and 6 together give 15.
    const int gems = record->Data().gem();
    finish->OnClickExitBtn();
    for (int level = 4; level <= after; ++level) {
        SCOPED_TRACE("popup of level " + std::to_string(level));
        auto* popup = Top<UIHeroLevelUp>(UIType::UIHeroLevelUp);
        ASSERT_NE(popup, nullptr);
        // Despite its name, m_oldlevel holds the level the popup announces: going from 3 to 6, the
        // first popup has 4 here and on its label.
        EXPECT_EQ(popup->m_oldlevel, level);
        EXPECT_EQ(Label(popup->leveltext), std::to_string(level));
        EXPECT_FALSE(popup->exitbtn->activeSelf());
        // The exit button stays hidden until the reward has been answered, so the player cannot
        // skip a grant that is still pending. Half a second is enough for the answer and the
        // appearance of the cell.
        Run(0.5f);
        EXPECT_TRUE(popup->RewardAnswered());
        EXPECT_TRUE(popup->exitbtn->activeSelf());
        ASSERT_EQ(popup->m_rewardItemList.size(), 1u);
        EXPECT_TRUE(popup->m_rewardItemList[0]->activeSelf());
        EXPECT_EQ(GameMain::GetIns().PauseState, 1);
        EXPECT_TRUE(GameMain::GetIns().ToScene.empty());
        // Each click opens the popup of the next level, and the click on the last one requests the
        // lobby. That is why ToScene must still be empty just before it.
        popup->OnClickExitBtn();
    }
    EXPECT_EQ(record->Data().gem(), gems + 5 * (after - 3));
    EXPECT_EQ(GameMain::GetIns().ToScene, "gamemain");
}

TEST_F(FinishTest, WithoutTheRewardItemAPopupShowsOnlyTheLevel) {
    // Replaces the table from SetUp before the popup opens. Without the gem item there is no grant
    // to wait for, yet the exit button must still appear or the player would be stuck on the
    // popup.
    SetItems(false);
    Scene();
    const int gems = record->Data().gem();
    ASSERT_TRUE(UIHeroLevelUp::Open(4, 5));
    auto* popup = Top<UIHeroLevelUp>(UIType::UIHeroLevelUp);
    ASSERT_NE(popup, nullptr);
    Run(0.5f);
    EXPECT_TRUE(popup->m_rewardItemList.empty());
    EXPECT_TRUE(popup->exitbtn->activeSelf());
    EXPECT_EQ(record->Data().gem(), gems);
    popup->OnClickExitBtn();
    EXPECT_EQ(GameMain::GetIns().ToScene, "gamemain");
}

TEST_F(FinishTest, TheReviveCountDownRunsInRealTimeAndEndsInFailure) {
    Scene();
    StartRun(0, 2);
    ASSERT_TRUE(UIRevive::Open({1, 0, 2}, 0.5f));
    auto* revive = Top<UIRevive>(UIType::UIRevive);
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 0);
    SetGameTimeScale(0);
    // The count starts at 5. The extra 0.05 s in the first run puts each check just past a whole
    // second: 1.05 s shows "4", 2.05 s shows "3" and the close button, and 5.05 s is past the end.
    EXPECT_EQ(Label(revive->timetext), "5");
    EXPECT_FALSE(revive->closebtn->activeSelf());
    Run(1.05f);
    EXPECT_EQ(Label(revive->timetext), "4");
    EXPECT_FALSE(revive->closebtn->activeSelf());
    Run(1.0f);
    EXPECT_EQ(Label(revive->timetext), "3");
    EXPECT_TRUE(revive->closebtn->activeSelf());
    Run(3.0f);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIGameFailure);
    // The dialog stopped the clock through the base time scale, so running out of time has to
    // restore it as well as open the failure screen.
    EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 1);
}

TEST_F(FinishTest, ARevivePaysGemsOrFailsWithAToast) {
    struct Case {
        int gems;
        bool video;  // the video offer instead of gems (no video is available)
        bool revived;
        int gemsAfter;
        const char* toast;
    };
    // A revive costs 20 gems, so 20 is just enough and 19 is one short. In the video case the 50
    // gems would pay for it, which shows that a refused video does not fall back to gems.
    const Case cases[] = {{20, false, true, 0, ""}, {19, false, false, 19, "no gems"}, {50, true, false, 50, "no video"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + (c.video ? " video" : " gems"));
        NoVideos videos;
        VideoBridge::Install(&videos);
        Scene();
        StartRun(0, 2);
        record->Data().set_gem(c.gems);
        ASSERT_TRUE(UIRevive::Open({1, 0, 2}, 0.5f));
        auto* revive = Top<UIRevive>(UIType::UIRevive);
        ASSERT_NE(revive, nullptr);
        c.video ? revive->VideoRevive() : revive->GemRevive();
        // The choice stops the countdown at once, before the answer is known, so the time cannot
        // run out while the payment is being handled.
        EXPECT_FALSE(revive->IsCounting());
        EXPECT_TRUE(revive->closebtn->activeSelf());
        Run(0.2f);
        EXPECT_EQ(record->Data().gem(), c.gemsAfter);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(heroAt.size(), c.revived ? 1u : 0u);
        if (c.revived) {
            ExpectPos(heroAt[0], {1, 0, 2});
            EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 1);
            EXPECT_NE(UIManager::Ins->GetTopUIRes().uitype, UIType::UIRevive);
        } else {
            EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIRevive);
            EXPECT_EQ(GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(), 0);
            // Six seconds are longer than the whole count of five, so a countdown that had merely
            // been held and went on later would show here.
            Run(6);  // stopped for good: no failure screen by time
            EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIRevive);
        }
        // The bridge lives in this pass of the loop and must be uninstalled before it is
        // destroyed. The refused cases also leave the base time scale at 0, which would stop the
        // next pass.
        VideoBridge::Install(nullptr);
        GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(1);
        Restart();
    }
}

TEST_F(FinishTest, TheResumeOfferContinuesOrDropsTheSnapshot) {
    struct Case {
        const char* name;
        bool snapshot;
        int mode;
        bool decline;
        const char* scene;
        bool snapshotAfter, resumed;
    };
    const Case cases[] = {
        {"continue", true, 1, false, "hard1", true, true},
        {"decline", true, 0, true, "gamemain", false, false},
        {"file gone", false, 0, false, "gamemain", false, false},
        {"unknown mode", true, 7, false, "gamemain", false, false},
        {"scene not in this build", true, 2, false, "gamemain", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene();
        if (c.snapshot) {
            StartRun(c.mode, 4, {{10034, 3}});
            // Drops the run from memory so that the file alone carries it. A run found in GameMain
            // after the click must then have been loaded from the snapshot.
            GameMain::GetIns().ChooseGameData.reset();
        }
        engine::LogCapture log;
        Open(UIType::UILastGame);
        auto* offer = Top<UILastGame>(UIType::UILastGame);
        ASSERT_NE(offer, nullptr);
        c.decline ? offer->OnNotContinueBtnClick() : offer->OnContinueBtnClick();
        // Continuing keeps the snapshot, since the run is still open. The other cases end in the
        // lobby without a file, so the same broken offer does not come back next time.
        EXPECT_EQ(GameMain::GetIns().ToScene, c.scene);
        EXPECT_EQ(SnapshotExists(), c.snapshotAfter);
        const auto& run = GameMain::GetIns().ChooseGameData;
        ASSERT_EQ(run != nullptr, c.resumed);
        if (run) {
            EXPECT_EQ(run->Data().levelindex(), 4);
            EXPECT_EQ(run->Data().loots_size(), 1);
        }
        Restart();
    }
}

TEST_F(FinishTest, TheReturnDialogAbandonsTheRunAndEndsTheMoveTutorial) {
    Scene();
    StartRun(0, 4, {{10034, 30}});
    // The run carries 30 gold as loot. Gold that is unchanged after leaving shows that an
    // abandoned run is dropped without paying out.
    const int gold = record->Data().gold();
    // Staying: the dialog held the game while it asked and lets it go on; the run is untouched.
    Open(UIType::UIReturnGameMain);
    ASSERT_NE(Top<UIReturnGameMain>(UIType::UIReturnGameMain), nullptr);
    Run(0.1f);
    EXPECT_EQ(GameMain::GetIns().PauseState, 1);
    TapButton("ReturnStayButton");
    Run(0.2f);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIMain);
    EXPECT_EQ(GameMain::GetIns().PauseState, 0);
    EXPECT_TRUE(SnapshotExists());
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::Move), 0);

    Open(UIType::UIReturnGameMain);
    auto* dialog = Top<UIReturnGameMain>(UIType::UIReturnGameMain);
    ASSERT_NE(dialog, nullptr);
    // Stays empty if no label has that name, so a missing question fails the comparison below. The
    // search goes through the children because the dialog has other texts, too.
    std::string question;
    for (engine::Text* t : dialog->gameObject().GetComponentsInChildren<engine::Text>())
        if (t->gameObject().name() == "question") question = t->text();
    EXPECT_EQ(question, "Leave this run?");
    dialog->OnClickReturnGamemainBtn();
    EXPECT_FALSE(SnapshotExists());
    EXPECT_EQ(record->GetTutorialStepState(TutorialStep::Move), 1);
    EXPECT_EQ(record->Data().gold(), gold);
    EXPECT_EQ(GameMain::GetIns().ToScene, "gamemain");
}

}  // namespace
}  // namespace game::test
