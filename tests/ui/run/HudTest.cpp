/*
 * Checks the in-run HUD (level and experience bar, map and monster counters, tip cards, skill
 * button) and the arrow that points to a target outside the view. A test first publishes a run
 * with NewRun, then builds the screen with Hud, whose first frame runs Start and reads that run;
 * later changes arrive through events, hooks or direct calls. The display follows over frames, so
 * tests advance it in fixed steps and also stop the game clock. The placement maths of the arrow
 * is tested without a scene, and its life cycle with a small camera scene.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "BuffDataConfig.pb.h"
#include "ItemDataConfig.pb.h"
#include "core/GameEvent.h"
#include "core/GameInputSystem.h"
#include "data/run/GameDataChangeEvent.h"
#include "data/record/GameModeConfig.h"
#include "data/record/ItemDataConfig.h"
#include "engine/assets/Image.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "level/flow/LevelFlowHooks.h"
#include "tests/ui/framework/UiFixture.h"
#include "ui/run/BuffData.h"
#include "ui/run/HudTemplates.h"
#include "ui/run/RegisterHudScreens.h"
#include "ui/run/RunScreensCombat.h"
#include "ui/run/TargetArrow.h"
#include "ui/run/UIGamePlay.h"
#include "ui/run/UILastMonster.h"
#include "ui/run/UISkillBar.h"
#include "ui/run/UiTipItem.h"

namespace game::test {
namespace {

// One frame at 60 per second. Expected values are counted in these steps, for example 30 frames
// for a tip spacing of 0.5 s.
constexpr float kStep = 1.0f / 60;

// A run of chapter 0 (5 maps) in mode 0 with the level table (100, 200, 300), the HUD as the
// default screen and texts that show their ids.
class HudTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        UseTexts(LangText::en, {{16000, "Lv%s"},  {16001, "best %s"}, {16002, "map %s/%a"}, {11024, "MAX"},
                                {17225, "level up"}, {17226, "got "},  {900, "Plate"},      {901, "Fury"},
                                {902, "atk +%s"}});
        SetModes({100, 200, 300});
        RegisterHudScreens();
    }
    void TearDown() override {
        // The run, the tables and the hooks are global and would reach the next test. The hooks
        // are replaced by an empty set because they may still lead to the HUD that is about to be
        // torn down.
        GameMain::GetIns().ChooseGameData.reset();
        GameModeConfig::Reset();
        ItemDataConfig::Reset();
        LevelFlowHooks::Get() = LevelFlowHooks{};
        UiFixture::TearDown();
    }
    // Installs one mode with one chapter. Entry i of exps is the experience needed to leave level
    // i, so (100, 200, 300) puts the level starts at 0, 100, 300 and 600 when counted from level
    // 0. The lookup holds its own share of the chapter, so the chapter lives as long as the
    // configuration does.
    static void SetModes(std::vector<int> exps, bool tutorial = false) {
        rec::GameModeConfig config;
        rec::GameModeData* mode = config.add_gamemodedatas();
        mode->add_leveldatas("chapter0");
        mode->add_scenedatas("level1");
        for (int e : exps) mode->add_levelupexps(e);
        auto chapter = std::make_shared<rec::GameLevelData>();
        chapter->set_maxlevelcount(5);
        chapter->set_istutorial(tutorial);
        GameModeConfig::SetConfig(config, [chapter](const std::string&) { return chapter; });
    }
    // The experience is counted within the level, not from level 0, and the map index starts at 0.
    // Publishing a new run releases the one before it, so an older reference must not be kept.
    static GameData& NewRun(int level, int exp, int map = 0) {
        auto run = std::make_shared<GameData>();
        run->Data().set_playerlevel(level);
        run->Data().set_playerexp(exp);
        run->Data().set_levelindex(map);
        GameMain::GetIns().ChooseGameData = run;
        return *run;
    }
    UIGamePlay& Hud() {
        Build(UIType::UIGamePlay, {UIScreenEntry{UIType::UIGamePlay, false, {}}});
        // Building only creates the screen; the first frame runs its Start, which fills the labels
        // from the current run. The run therefore has to be set before this helper is called.
        Frame();  // Start
        UIGamePlay* hud = HudTemplates::CurrentHud();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // A full bar is 520 wide and the HUD changes the width, so the width divided by 520 is the
    // share filled.
    static float BarShare(UIGamePlay& hud) { return hud.expbar->sizeDelta().x / 520.0f; }
    // Changing the run's data does not tell the HUD. The event does, and it is handled during this
    // call: the targets are new on return, while the shown values catch up in later frames.
    static void ChangeRun(int level, int exp) {
        GameData& run = *GameMain::GetIns().ChooseGameData;
        run.Data().set_playerlevel(level);
        run.Data().set_playerexp(exp);
        GameDataChangeEvent ev;
        GameMain::GetIns().GetGameEventSystem().ExecuteEvent(ev);
    }
};

TEST_F(HudTest, StartShowsLevelBarMapAndCounter) {
    struct Case {
        int level, exp;
        float share;
        const char* label;
    };
    // The label is one above the stored level. At level 1 with 50 the bar shows 50 / 200 = 0.25;
    // at level 3 the three entries are used up, so the bar is full and the label reads MAX.
    const Case cases[] = {
        {0, 0, 0, "Lv1"},       {1, 50, 0.25f, "Lv2"},  {1, 199, 0.995f, "Lv2"},
        {2, 150, 0.5f, "Lv3"},  {3, 0, 1, "MAX"},       {7, 0, 1, "MAX"},  // past the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::string(" level ") + std::to_string(c.level));
        // Each pass builds a fresh HUD, since the values under test are the ones Start shows. The
        // texts, modes and screens from SetUp are set again after the Clean.
        Clean();
        UseTexts(LangText::en, {{16000, "Lv%s"}, {16001, "best %s"}, {16002, "map %s/%a"}, {11024, "MAX"}});
        SetModes({100, 200, 300});
        RegisterHudScreens();
        NewRun(c.level, c.exp, 2);
        UIGamePlay& hud = Hud();
        EXPECT_EQ(hud.shownLevel(), c.level);
        EXPECT_NEAR(BarShare(hud), c.share, 1e-5);
        EXPECT_EQ(hud.playerlv->text(), c.label);
        EXPECT_EQ(hud.maplevelinfor->text(), "map <color=#25F2FF>3</color>/5");
        EXPECT_EQ(hud.bestlevelinfor->text(), "best 2");  // no progress: best 0, below the map index
        EXPECT_EQ(hud.lastmonsternum->numtext->text(), "0/0");
    }
}

TEST_F(HudTest, TutorialChapterShowsTutorialTextInsteadOfBest) {
    SetModes({100}, true);
    GameData& run = NewRun(0, 0);
    // The run keeps its own pointer to the chapter, which NewRun leaves unset. It has to be filled
    // before the HUD starts, because that is when the HUD picks tutorial text or best map.
    run.GameLevelData = GameModeConfig::GetIns().GetLevelData(0, 0);
    UIGamePlay& hud = Hud();
    EXPECT_TRUE(hud.tutorialtext->gameObject().activeSelf());
    EXPECT_FALSE(hud.bestlevelinfor->gameObject().activeSelf());
    EXPECT_EQ(hud.bestLevel(), 0);
}

TEST_F(HudTest, ExperienceMathCoversTableEdges) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    struct Case {
        float exp;
        int level;
        float share;
    };
    // Counted from level 0 against (100, 200, 300); the shown level is 0 (inside the table), so a
    // fully covered table divides the rest by the last entry.
    const Case cases[] = {{0, 0, 0}, {50, 0, 0.5f}, {100, 1, 0}, {150, 1, 0.25f}, {599, 2, 299.0f / 300},
                          {600, 3, 0}, {5000, 3, 1}, {-10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(hud.GetLvByExp(c.exp), c.level);
        EXPECT_NEAR(hud.GetExpPercent(c.exp), c.share, 1e-5);
    }
}

TEST_F(HudTest, ZeroEntriesNeitherDivideNorStallTheChase) {
    // A table entry is both the divisor of the bar's share and the speed of the chase. With zeros,
    // the share must come out as 1 rather than NaN, and the display must not wait for a movement
    // of zero per second.
    SetModes({0, 0});
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    EXPECT_FALSE(std::isnan(hud.GetExpPercent(0)));
    EXPECT_FLOAT_EQ(hud.GetExpPercent(0), 1);
    ChangeRun(1, 0);
    Frame();
    EXPECT_EQ(hud.shownLevel(), 1);  // no speed to chase at: jumps at once
    EXPECT_FLOAT_EQ(hud.shownExp(), hud.targetExp());
}

TEST_F(HudTest, GainAcrossALevelCountsUpInGameTimeAndFreezesAtScaleZero) {
    NewRun(1, 50);  // 150 counted from level 0
    UIGamePlay& hud = Hud();
    // Counted from level 0, this is 100 + 200 + 20 = 320. The event sets that target at once, and
    // the shown value still stands at 150.
    ChangeRun(2, 20);  // 320: crosses into level 2
    EXPECT_EQ(hud.targetLevel(), 2);
    EXPECT_FLOAT_EQ(hud.targetExp(), 320);
    EXPECT_EQ(hud.shownLevel(), 1);  // the display follows in the frames
    Frame(kStep);
    EXPECT_NEAR(hud.shownExp(), 150 + 200 * kStep, 1e-3);  // level 1's rate: 200 per second
    // Two frames at scale zero must add nothing, so the value stays at about 153.33 after the
    // single step. This shows that the chase runs in game time.
    SetGameTimeScale(0);
    Frame(kStep);
    Frame(kStep);
    EXPECT_NEAR(hud.shownExp(), 150 + 200 * kStep, 1e-3);
    SetGameTimeScale(1);
    Frame(kStep);
    bool sawLevel2 = false;
    // About 163 experience is left, which takes less than a second at 200 per second, so 120
    // frames leave ample room. The flag proves that the display passed through level 2 on its way
    // instead of jumping to the end.
    for (int i = 0; i < 120 && hud.shownExp() != hud.targetExp(); ++i) {
        Frame(kStep);
        if (hud.shownLevel() == 2 && hud.shownExp() < 320) sawLevel2 = true;
    }
    EXPECT_TRUE(sawLevel2);
    EXPECT_FLOAT_EQ(hud.shownExp(), 320);
    EXPECT_EQ(hud.shownLevel(), 2);
    EXPECT_EQ(hud.playerlv->text(), "Lv3");
    EXPECT_NEAR(BarShare(hud), 20.0f / 300, 1e-5);
}

TEST_F(HudTest, TipsUseTheThreeCardsInTurnOnePerSpacetime) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    ASSERT_EQ(hud.tipCards().size(), 3u);
    hud.spacetime = 0.5f;
    // Lets the timer pass the spacing with nothing queued, so the first tip may start in the very
    // next frame instead of waiting another half second.
    Run(0.6f);  // the timer has run past one spacing while the queue was empty
    for (int i = 0; i < 4; ++i) hud.AddTip({}, TipType::Level);
    std::vector<int> startFrames;
    std::vector<size_t> queued;
    for (int f = 1; f <= 120 && hud.queuedTips() > 0; ++f) {
        const size_t before = hud.queuedTips();
        Frame(kStep);
        // A shorter queue means that a tip has just started on a card. Four tips on three cards
        // make the fourth reuse the first one, and the starts fall near frames 1, 31, 61 and 91,
        // within the limit of 120.
        if (hud.queuedTips() < before) startFrames.push_back(f);
    }
    ASSERT_EQ(startFrames.size(), 4u);
    EXPECT_EQ(startFrames[0], 1);
    // One frame of tolerance, because adding up 1/60 in floating point may reach 0.5 a frame early
    // or late.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(startFrames[i] - startFrames[i - 1], 30, 1) << i;  // 0.5 s apart
    for (const auto& card : hud.tipCards()) {
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(card->infotext->text(), "level up");
        EXPECT_FALSE(card->destext->gameObject().activeSelf());
    }
}

TEST_F(HudTest, TipCardsFillByKind) {
    rec::ItemDataConfig table;
    rec::ItemData* plate = table.add_itemdatas()->mutable_value();
    // The map is filled as a repeated field of entries, so the key is set by hand and has to match
    // the id inside the value.
    table.mutable_itemdatas(0)->set_key(7);
    plate->set_id(7);
    plate->set_nameid(900);
    ItemDataConfig::SetTable(table);
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    // No spacing: each tip starts in the frame after it is added, which lets the loop below check
    // one card per pass.
    hud.spacetime = 0;

    // The kind of item decides the text. An equipplus item adds its count, giving "got Platex3",
    // while plain equipment shows just the name.
    auto plus = std::make_shared<rec::Item>();
    plus->set_itemplantformid(7);
    plus->mutable_equipplus()->set_count(3);
    auto equip = std::make_shared<rec::Item>();
    equip->set_itemplantformid(7);
    equip->mutable_equip();
    rec::BuffData record;
    record.set_buffnameid(901);
    record.set_buffdesid(902);
    record.add_attvalues(0.25f);
    // The tip carries a pointer to this object, so it must live until the card has been filled.
    // Its value 0.25 is turned into a percentage and put into "atk +%s", giving "atk +25%".
    const BuffData buff(1, record);

    struct Case {
        std::any obj;
        TipType type;
        const char* info;
        const char* des;  // empty: hidden
    };
    const Case cases[] = {
        {plus, TipType::Item, "got Platex3", ""},
        {equip, TipType::Item, "got Plate", ""},
        {&buff, TipType::Buff, "Fury", "atk +25%"},
        {std::any{}, TipType::Level, "level up", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        hud.AddTip(cases[i].obj, cases[i].type);
        Frame(kStep);
        // Cards are used in turn, so the fourth case lands on card 0 again and must replace the
        // item text left there by the first.
        UiTipItem& card = *hud.tipCards()[i % 3];
        EXPECT_EQ(card.infotext->text(), cases[i].info);
        EXPECT_EQ(card.destext->gameObject().activeSelf(), *cases[i].des != 0);
        if (*cases[i].des) {
            EXPECT_EQ(card.destext->text(), cases[i].des);
        }
    }
    engine::LogCapture log;
    // The tip's content is untyped, so the card has to check it. A string where a buff is expected
    // ends in a log message instead of a bad cast.
    hud.AddTip(std::string("not a buff"), TipType::Buff);
    Frame(kStep);
    EXPECT_TRUE(log.Contains("buff tip without a buff"));
}

TEST_F(HudTest, TipCardSlidesLeftToCentreThenRightInGameTime) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    hud.spacetime = 0;
    UiTipItem& card = *hud.tipCards()[0];
    // The times are set before the tip is added. Slide in, hold and slide out last 0.9 s together
    // at the longest, and the test lets 1/60 + 0.3 + 0.6 = about 0.917 s of game time pass, so the
    // card has arrived on the right by the last check.
    card.ltoctime = 0.2f;
    card.startctortime = 0.5f;
    card.ctortime = 0.2f;
    hud.AddTip({}, TipType::Level);
    Frame(kStep);
    auto pos = [&] { return engine::RectTransform::Of(card.gameObject()).anchoredPosition(); };
    EXPECT_LT(pos().x, card.centerpos.x);
    Run(0.3f);
    EXPECT_FLOAT_EQ(pos().x, card.centerpos.x);
    SetGameTimeScale(0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(pos().x, card.centerpos.x);  // held while the game is stopped
    SetGameTimeScale(1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(pos().x, card.rightpos.x);
    // A finished card is left active off to the right instead of being hidden, so activeSelf does
    // not tell whether a card is in use.
    EXPECT_TRUE(card.gameObject().activeSelf());
}

TEST_F(HudTest, SkillClickHoldsBothValuesForFourCommandUpdates) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    UISkillBar& bar = *hud.skillBar;
    bar.SetSkill("Nova", nullptr, 1, 1);
    GameInputSystem& input = GameMain::GetIns().GetGameInputSystem();
    auto values = [&] {
        return std::pair{input.GetValue(EntityGroupType::Player, "Skill_2"),
                         input.GetValue(EntityGroupType::Player, "Skill_2up")};
    };
    // Reads the values between CommandUpdate and LateInputUpdate, the place in a frame where game
    // code would see them. Reading after the late update could miss a value that is cleared there.
    auto step = [&] {
        input.CommandUpdate();
        auto v = values();
        input.LateInputUpdate();
        return v;
    };
    bar.OnClick();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(step(), std::pair(1.0f, 1.0f)) << "update " << i;
    EXPECT_EQ(step(), std::pair(0.0f, 0.0f));
    // A second click while the values are still set restarts the count.
    bar.OnClick();
    step();
    step();
    // Two of the four updates are used up at this point. If the click did not restart the count,
    // the values would drop to 0 after two more updates instead of four.
    bar.OnClick();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(step(), std::pair(1.0f, 1.0f)) << "after restart " << i;
    EXPECT_EQ(step(), std::pair(0.0f, 0.0f));
}

TEST_F(HudTest, SkillBarShowsFillChargesAndPressState) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    UISkillBar& bar = *hud.skillBar;
    EXPECT_FALSE(bar.gameObject().activeSelf());  // hidden until a skill is set
    bar.SetSkill("Nova", nullptr, 0, 1);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_EQ(bar.text->text(), "Nova");

    struct EnergyCase {
        float pct, last;
        int max;
        float fill;
        bool board;
        const char* count;
    };
    // The whole part of the energy is the charge count and the fraction is the fill: 2.4 gives "2"
    // and 0.4. The number board is shown when more than one charge is possible. In the last case
    // the two inputs differ, and the count of "0" follows last, not pct.
    const EnergyCase energy[] = {{2.4f, 2.4f, 3, 0.4f, true, "2"}, {0.7f, 0.7f, 1, 0.7f, false, ""},
                                 {1.0f, 0.0f, 2, 0.0f, true, "0"}};
    for (const EnergyCase& c : energy) {
        SCOPED_TRACE(c.pct);
        bar.SetEnergy(c.pct, c.last, c.max);
        EXPECT_NEAR(bar.bar->fillAmount(), c.fill, 1e-5);
        EXPECT_EQ(bar.numboard->activeSelf(), c.board);
        if (c.board) {
            EXPECT_EQ(bar.cooldownNumber->text(), c.count);
        }
    }

    struct PressCase {
        bool can, lit;
        float grey;
    };
    // The two flags do different jobs. The first decides whether the button can be pressed, takes
    // taps and shows its light; the second just keeps the icon at full brightness. The icon turns
    // grey at 0.5 when both are false. A charge value of 1.5 is shown as "1".
    for (const PressCase& c : {PressCase{true, true, 1}, PressCase{false, true, 1}, PressCase{false, false, 0.5f}}) {
        SCOPED_TRACE(c.can * 2 + c.lit);
        bar.SetPressState(c.can, c.lit, 1.5f, 2);
        EXPECT_EQ(bar.button->interactable(), c.can);
        EXPECT_EQ(bar.light->activeSelf(), c.can);
        EXPECT_EQ(bar.gameObject().GetComponent<engine::Graphic>()->raycastTarget(), c.can);
        EXPECT_FLOAT_EQ(bar.icon->color().r, c.grey);
        EXPECT_EQ(bar.cooldownNumber->text(), "1");
    }
}

TEST_F(HudTest, SkillIconReachesTheButtonAndAMissingOneShowsALabelledTile) {
    NewRun(0, 0);
    UIGamePlay& hud = Hud();
    UISkillBar& bar = *hud.skillBar;
    RunScreensCombat run;
    // Goes through the combat side's interface instead of the bar itself, so it also checks that
    // the call finds the current HUD. Without a picture, the button gets a tile of one pixel (4
    // bytes) and the skill's name as its label.
    run.SkillBarSetSkill("Nova", nullptr, 1);
    std::shared_ptr<const engine::Image> tile = bar.icon->sprite();
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->rgba.size(), 4u);
    EXPECT_NE(tile->rgba[0], 255);  // in the HUD's colours, not a white square
    EXPECT_TRUE(bar.iconLabel->gameObject().activeSelf());
    EXPECT_EQ(bar.iconLabel->text(), "Nova");
    run.SkillBarSetSkill("", nullptr, 1);
    EXPECT_EQ(bar.iconLabel->text(), UISkillBar::kFallbackCaption);

    // Two by two pixels with four channels need the 16 bytes given here. The cases without a
    // picture have to come first, because a later null does not take the picture away again.
    auto picture = std::make_shared<const engine::Image>(engine::Image{2, 2, std::vector<uint8_t>(16, 200), "nova"});
    run.SkillBarSetSkill("Nova", picture, 1);
    EXPECT_EQ(bar.icon->sprite(), picture);
    EXPECT_FALSE(bar.iconLabel->gameObject().activeSelf());
    run.SkillBarSetSkill("Nova", nullptr, 1);  // a picture once given stays
    EXPECT_EQ(bar.icon->sprite(), picture);
}

TEST_F(HudTest, CounterAndMapRefreshReachTheHud) {
    GameData& run = NewRun(0, 0, 0);
    UIGamePlay& hud = Hud();
    UILastMonster& counter = *hud.lastmonsternum;
    counter.SetText(3, 7);
    EXPECT_EQ(counter.numtext->text(), "3/7");
    EXPECT_EQ(counter.GetLastNum(), 3);
    run.Data().set_levelindex(3);
    // The level flow refreshes the HUD through this hook and not by an event, so changing the map
    // index alone leaves the old label in place.
    ASSERT_TRUE(LevelFlowHooks::Get().updateGamePlayHud);
    LevelFlowHooks::Get().updateGamePlayHud(UIManager::Ins->GetMainUIRes());
    EXPECT_EQ(hud.maplevelinfor->text(), "map <color=#25F2FF>4</color>/5");
    EXPECT_EQ(hud.bestlevelinfor->text(), "best 3");
    // A run past its last map (resumed straight into the finish screen) still reads as the last
    // map of the chapter.
    const std::pair<int, const char*> cases[] = {{4, "5"}, {5, "5"}, {11, "5"}};
    // The label shows index + 1 but stops at the chapter's 5 maps: index 4 is the last map, and 5
    // and 11 would otherwise read 6/5 and 12/5.
    for (const auto& [index, shown] : cases) {
        SCOPED_TRACE(index);
        run.Data().set_levelindex(index);
        LevelFlowHooks::Get().updateGamePlayHud(UIManager::Ins->GetMainUIRes());
        EXPECT_EQ(hud.maplevelinfor->text(), std::string("map <color=#25F2FF>") + shown + "</color>/5");
    }
}

TEST(TargetArrowPlacement, ChoosesTheEdgeByRegion) {
    using Edge = TargetArrow::PinEdge;
    const engine::Vector2 hero{0.5f, 0.5f};
    struct Case {
        engine::Vector2 t;
        Edge edge;
        engine::Vector2 at;
    };
    // Positions are in viewport units, with 0 to 1 inside the view. The marker goes where the line
    // from hero to target meets the chosen edge: for (1.5, 0.75) the height at x = 1 is 0.5 + 0.5
    // x 0.25 = 0.625. Outside a corner, the larger overshoot picks the edge: (-0.5, 1.6) is 0.6
    // above and 0.5 to the left, so it goes to the top.
    const Case cases[] = {
        {{1.5f, 0.75f}, Edge::Right, {1, 0.625f}},  // straight out to the right: the line's height at x = 1
        {{-0.5f, 0.25f}, Edge::Left, {0, 0.375f}},
        {{0.75f, 1.5f}, Edge::Top, {0.625f, 1}},
        {{0.25f, -0.5f}, Edge::Down, {0.375f, 0}},
        {{1.5f, 2.0f}, Edge::Top, {0.8333333f, 1}},     // top-right, further out vertically
        {{2.0f, 1.5f}, Edge::Right, {1, 0.8333333f}},
        {{-0.5f, 1.6f}, Edge::Top, {0.0454545f, 1}},  // above-left compares with 1 - x
        {{-0.5f, 1.4f}, Edge::Left, {0, 0.95f}},
        {{-0.5f, -0.6f}, Edge::Down, {0.0454545f, 0}},
        {{1.5f, -0.4f}, Edge::Right, {1, 0.05f}},
        {{1.0f, 0.5f}, Edge::None, {0, 0}},          // exactly on an edge: no region
        {{0.5f, 1.5f}, Edge::Top, {0.5f, 1}},        // vertical line: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t.x << "," << c.t.y);
        const auto p = TargetArrow::ChoosePlacement(c.t, hero);
        EXPECT_EQ(p.edge, c.edge);
        EXPECT_NEAR(p.viewport.x, c.at.x, 1e-5);
        EXPECT_NEAR(p.viewport.y, c.at.y, 1e-5);
    }
    // Hero and target at the same point outside the view have no direction at all, so both slopes
    // would be 0 / 0. The result just has to be a number.
    const auto flat = TargetArrow::ChoosePlacement({1.5f, 0.5f}, {1.5f, 0.5f});
    EXPECT_FALSE(std::isnan(flat.viewport.x) || std::isnan(flat.viewport.y));
}

TEST(TargetArrowPlacement, MirrorsMarkersOfTargetsBehindTheCamera) {
    const TargetArrow::PinBorders b{-300, 300, 600, -600};
    struct Case {
        engine::Vector3 pos;
        float angle;
        engine::Vector3 out;
    };
    // A marker whose angle does not fit its border has x and y negated, which moves it to the
    // opposite border; otherwise it is returned as placed. The same angle of 180 shows both: at
    // the top (50, 600) stays, and at the bottom (50, -600) becomes (-50, 600).
    const Case cases[] = {
        {{50, 600, 0}, 10, {-50, -600, 0}},    // pointing up but on the top edge
        {{-300, 40, 0}, 100, {300, -40, 0}},
        {{50, -600, 0}, 180, {-50, 600, 0}},
        {{300, 40, 0}, 300, {-300, -40, 0}},
        {{300, 40, 0}, 90, {300, 40, 0}},      // pointing right on the right edge: as placed
        {{50, 600, 0}, 180, {50, 600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ExpectPos(TargetArrow::MirrorCorrect(c.pos, c.angle, b), c.out);
    }
}

// A level scene in miniature: a game camera looking down +z from the origin, a hero in front of
// it and a target, with the arrow made through the manager.
class TargetArrowTest : public HudTest {
public:
    void SetUp() override {
        HudTest::SetUp();
        // The screen size fixes where the borders lie: half the width of 750 minus the distance of
        // 40 set below gives the marker's x of 335 on the right.
        engine::Camera::SetScreenSize(750, 1334);
        engine::SceneObject* camObj = engine::SceneObject::Create("cam");
        cam = camObj->AddComponent<engine::Camera>();
        NewRun(0, 0);
        Build(UIType::UIGamePlay,
              {UIScreenEntry{UIType::UIGamePlay, false, {}}, Entry(UIType::UIPause)}, [this](UIManager& ui) {
                  // The camera and the arrow's template have to be on the manager before
                  // SetTargetArr is called, as that call creates the arrow from them.
                  ui.gamecam = cam;
                  ui.targetarr = HudTemplates::TargetArrow();
              });
        hero = engine::SceneObject::Create("hero");
        hero->transform().SetPosition({0, 0, 10});
        target = engine::SceneObject::Create("target");
        target->transform().SetPosition({0, 0, 10});
        UIManager::Ins->SetTargetArr(hero, target);
        arrow = UIManager::Ins->targetArrow()->GetComponent<TargetArrow>();
        // Set on the created component before its first frame, so the border distance does not
        // depend on the template's default.
        arrow->devValue = 40;
        Frame();
    }
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::SceneObject> hero, target;
    engine::Ref<TargetArrow> arrow;
};

TEST_F(TargetArrowTest, MarkerAppearsOutsideTheViewOnTheRightBorderAndGoesWhenSeen) {
    EXPECT_FALSE(arrow->marker());  // target in view
    // Same depth and height as the hero but far to the side, so the line between them leaves the
    // view at the right edge, half way up.
    target->transform().SetPosition({100, 0, 10});
    Frame();
    engine::Ref<engine::SceneObject> pin = arrow->marker();
    ASSERT_TRUE(pin);
    EXPECT_TRUE(pin->activeSelf());
    EXPECT_EQ(pin->transform().parent(), &UIManager::Ins->uipara->transform());
    EXPECT_EQ(pin->transform().GetSiblingIndex(), 0);  // behind the screens
    const engine::Vector3 local = pin->transform().localPosition();
    EXPECT_FLOAT_EQ(local.x, 750 * 0.5f - 40);
    EXPECT_NEAR(local.y, 0, 1);  // the line from hero to target stays at mid height
    ExpectPos(UIManager::Ins->targetArrow()->transform().position(), hero->transform().position());

    target->transform().SetPosition({0, 0, 12});
    Frame();
    // A target back in view destroys the marker instead of hiding it, so the reference kept by the
    // test turns empty.
    EXPECT_FALSE(pin);
    EXPECT_FALSE(arrow->marker());
}

TEST_F(TargetArrowTest, StackedScreenHidesTheMarker) {
    target->transform().SetPosition({100, 0, 10});
    Frame();
    engine::Ref<engine::SceneObject> pin = arrow->marker();
    ASSERT_TRUE(pin);
    Open(UIType::UIPause);
    Frame();
    // Under another screen the marker is merely deactivated. The same object comes back when that
    // screen closes, unlike the case of a target that is seen again.
    EXPECT_FALSE(pin->activeSelf());
    Close(UIManager::Ins->GetTopUIRes().uiobj);
    Frame();
    EXPECT_TRUE(pin->activeSelf());
}

TEST_F(TargetArrowTest, LostTargetRemovesMarkerAndComponentButKeepsTheObject) {
    target->transform().SetPosition({100, 0, 10});
    Frame();
    engine::Ref<engine::SceneObject> pin = arrow->marker();
    ASSERT_TRUE(pin);
    // After the target is gone, the arrow's next frame cleans up: it destroys the marker and
    // removes its own component. The object that carried it stays with the manager.
    engine::Destroy(target.Get());
    Frame();
    EXPECT_FALSE(pin);
    EXPECT_FALSE(arrow);
    EXPECT_TRUE(UIManager::Ins->targetArrow());
}

}  // namespace
}  // namespace game::test
