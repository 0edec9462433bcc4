/*
 * Checks the prize arithmetic on its own and then plays the hermit offer and the two lottery
 * wheels through taps, with chance and video answers under the test's control. Draw fixes what the
 * random source returns, BuildRun installs a prize table and builds the screens, and OpenScreen
 * hands back the screen under test. The prize wheel's result flows into the buff wheel as a
 * payout, which becomes loot around the hero when the player leaves. Taken buffs are read from the
 * run that the fixture shares with GameMain. Waits are summed from hop and animation times, so a
 * change to the wheels' timing means changing the sums here.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"
#include "combat/scenes/CombatComponents.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "data/shop/LotteryDataConfig.h"
#include "data/transactions/DataAction.h"
#include "data/transactions/VideoBridge.h"
#include "engine/assets/AssetBundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "level/loot/LevelLootComponents.h"
#include "level/loot/LootTrigger.h"
#include "LootTriggerData.pb.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "tests/data/FakeVideos.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/offers/LotteryPrize.h"
#include "ui/run/offers/OfferScreens.h"
#include "ui/run/offers/UIBuffItem.h"
#include "ui/run/offers/UIHermit.h"
#include "ui/run/offers/UILottery.h"
#include "ui/run/offers/UILotteryBuff.h"
#include "ui/run/offers/UILotteryItem.h"

namespace game::test {
namespace {

using Buff = rec::BuffData;
using Prize = rec::LotteryData;

// Each entry owns a stretch of drawn values as long as its weight, laid end to end. With {5, 0, 5}
// entry 0 owns 0 to 4, entry 1 nothing and entry 2 owns 5 to 9, so a drawn 5 picks 2. A negative
// weight counts as zero, and a value below 0 or at the sum or beyond picks nothing.
TEST(LotteryPrizeTest, PickNeverTakesAWeightZeroEntryAndEachEntryWinsForAsManyValuesAsItsWeight) {
    struct Case {
        std::vector<int> weights;
        int drawn;
        std::optional<int> picked;
    };
    const Case cases[] = {
        {{10, 10}, 0, 0},  {{10, 10}, 9, 0},       {{10, 10}, 10, 1},  {{10, 10}, 19, 1},
        {{10, 10}, 20, {}}, {{0, 5}, 0, 1},         {{5, 0, 5}, 5, 2},  {{0, 0}, 0, {}},
        {{}, 0, {}},        {{-3, 4}, 0, 1},        {{3, 4}, -1, {}},   {{0, 0, 7, 0}, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " drawn " + std::to_string(c.drawn));
        EXPECT_EQ(LotteryPrize::PickIndex(c.weights, c.drawn), c.picked);
    }
    const std::vector<int> weights{3, 0, 5, 2, 0};
    std::vector<int> wins(weights.size());
    ASSERT_EQ(LotteryPrize::WeightSum(weights), 10);
    // Every value below the sum must pick an entry, which is why the sum is asserted first. Values
    // 0 to 2 go to entry 0, 3 to 7 to entry 2, and 8 and 9 to entry 3, so the wins equal the
    // weights.
    for (int v = 0; v < 10; ++v) ++wins[*LotteryPrize::PickIndex(weights, v)];
    EXPECT_EQ(wins, std::vector<int>({3, 0, 5, 2, 0}));
    EXPECT_EQ(LotteryPrize::Pick({0, 0}), std::nullopt);
}

TEST(LotteryPrizeTest, GoldPaysWholeHundredsGemsPayOneAPieceAndGoldIconsFollowTheId) {
    struct Case {
        Prize::LotteryType type;
        int number;
        LotteryPayout payout;
    };
    // A payout holds the item id, the number of pieces and the count in each piece. Gold is
    // divided by 100 and the remainder dropped: 250 gives 2 pieces of 100, and 99 gives none. A
    // buff prize has an empty payout because the buff itself is the prize.
    for (const Case& c : {Case{Prize::Gold, 250, {10034, 2, 100}}, Case{Prize::Gold, 300, {10034, 3, 100}},
                          Case{Prize::Gold, 99, {10034, 0, 100}}, Case{Prize::Gem, 3, {20035, 3, 1}},
                          Case{Prize::buff, 2, {}}}) {
        Prize p;
        p.set_lotterytype(c.type);
        p.set_number(c.number);
        EXPECT_EQ(LotteryPrize::Payout(p), c.payout) << c.type << " " << c.number;
    }
    // Ids 4 and 5 share icon 0, 6 and 7 share icon 1, and 8 has icon 2. Ids outside that range,
    // such as 1 and 9, fall back to icon 0.
    const std::pair<int, int> icons[] = {{4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 2}, {1, 0}, {9, 0}};
    for (auto [id, index] : icons) EXPECT_EQ(LotteryPrize::GoldSpriteIndex(id), index) << id;
}

// The id matters for gold, whose icon is chosen by it; the weight sets the chance and number feeds
// the payout.
Prize MakePrize(int id, Prize::LotteryType type, int weight, int number) {
    Prize p;
    p.set_id(id);
    p.set_lotterytype(type);
    p.set_weight(weight);
    p.set_number(number);
    return p;
}

// The shipped items, a run under way, a buff table with ten normal buffs (ids 0 to 9) and one buff on each hermit
// side (ids 10 and 11), the offer screens in a run-like table, a fake video bridge, a random
// source the test sets, and every hop sound counted.
class OffersTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        // The shipped item table and loot models: the item table loads once per process.
        engine::AssetBundles::SetStreamingAssetsPath(GAME_STREAMING_ASSETS);
        run = std::make_shared<GameData>();
        GameMain::GetIns().ChooseGameData = run;
        PrefileData::LoadPrefileData("player")->SetTutorialStepState(TutorialStep::Move, 1, false);
        // A fixed source from the start keeps tests that never call Draw repeatable. It returns
        // 0.5, which picks the only entry when the weights add up to 1.
        Draw(0, 1);
        VideoBridge::Install(&videos);
        rec::BuffDataConfig buffs;
        for (int i = 0; i < 12; ++i) {
            Buff* b = buffs.add_buffdatas();
            b->set_bufftype(Buff::AttBuff);
            // No id is set here: a buff's id is its position, so entry 10 is the left side's only
            // candidate and entry 11 the right side's.
            b->set_buffrandomtype(i < 10 ? Buff::Normal : i == 10 ? Buff::HermitLeft : Buff::HermitRight);
        }
        BuffDataConfig::SetTable(buffs);
        RegisterOfferScreens();
        UIFrameworkHooks::Get().playSound = [this](std::shared_ptr<const engine::AudioClip>) { ++hops; };
    }
    void TearDown() override {
        // The bridge holds the address of a member of this fixture, so it must be taken out before
        // the fixture is destroyed.
        VideoBridge::Install(nullptr);
        GameMain::GetIns().ChooseGameData = nullptr;
        GameMain::GetIns().Player = {};
        // The buff wheel sets the base time scale to 0, and a test that stops early would leave it
        // there for the next one.
        GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(1);
        BuffDataConfig::Reset();
        LotteryDataConfig::Reset();
        DataRandom::SetSource(nullptr);
        UiFixture::TearDown();
    }
    // The next draws of [0, span) give value.
    static void Draw(int value, int span) {
        // Aims at the middle of the value's share, so scaling back cannot round down to its
        // neighbour: 35 of 50 gives 0.71, and 0.71 * 50 is 35.5, which truncates to 35. The source
        // keeps returning this number until the next Draw, so a draw over another span gives
        // another value.
        const double unit = (value + 0.5) / span;
        DataRandom::SetSource([unit] { return unit; });
    }
    void BuildRun(const std::vector<Prize>& prizes) {
        rec::LotteryDataConfig table;
        for (const Prize& p : prizes) *table.add_lotterydatas() = p;
        // The prize table is in place before the screens are built and opened, so the wheel finds
        // this test's prizes.
        LotteryDataConfig::SetTable(table);
        Build(UIType::UIGamePlay, {Entry(UIType::UIGamePlay), {UIType::UIHermit, false, {}}, {UIType::UILottery, false, {}},
                                   {UIType::UILotteryBuff, false, {}}});
    }
    template <class T>
    static T* OpenScreen(UIType type) {
        Open(type);
        // Looks for the component on the top screen under the type just opened, so callers check
        // the result for null before using it.
        return UIManager::Ins->GetTopUIRes().Get<T>(type);
    }
    std::vector<int> Taken() const { return {run->Data().buffids().begin(), run->Data().buffids().end()}; }
    static float BaseTimeScale() { return GameMain::GetIns().GetTimeScaleSystem().GetBaseTimeScale(); }
    static UIType Top() { return UIManager::Ins->GetTopUIRes().uitype; }
    // Gives the wheel a hop sound so that hops are counted.
    template <class Wheel>
    static void CountHops(Wheel& wheel) {
        wheel.awakesound = std::make_shared<engine::AudioClip>("hop", 0.1f, nullptr);
    }

    std::shared_ptr<GameData> run;
    FakeVideos videos;
    // Grows over the whole test and across both wheels, so a test that counts a second spin sets
    // it back to 0 first.
    int hops = 0;
    engine::LogCapture quiet;  // the test tables' texts and icons are missing
};

TEST_F(OffersTest, HermitOffersOneBuffFromEachSideAndTakesOnlyTheFirstTap) {
    BuildRun({});
    UIHermit* hermit = OpenScreen<UIHermit>(UIType::UIHermit);
    ASSERT_NE(hermit, nullptr);
    ASSERT_EQ(hermit->uibuffitemlist.size(), 2u);
    EXPECT_EQ(hermit->uibuffitemlist[0]->buffdata()->ID, 10);
    EXPECT_EQ(hermit->uibuffitemlist[1]->buffdata()->ID, 11);
    // The right side is tapped first, so the expected 11 shows that the tap decides and not the
    // order of the sides.
    TapButton("HermitRightBuff");
    TapButton("HermitLeftBuff");
    EXPECT_EQ(Taken(), std::vector<int>{11});
    EXPECT_NE(Top(), UIType::UIHermit);
}

TEST_F(OffersTest, HermitSideWithoutACandidateStaysHiddenAndWithNoneTheOfferGivesWay) {
    BuildRun({});
    rec::BuffDataConfig limited;  // one buff a side, each taken at most once a run
    for (Buff::BuffRandomType side : {Buff::HermitLeft, Buff::HermitRight}) {
        Buff* b = limited.add_buffdatas();
        b->set_buffrandomtype(side);
        b->set_maxcount(1);
    }
    BuffDataConfig::SetTable(limited);
    // With a limit of one, taking id 1 leaves the right side without a candidate, while id 0 is
    // still free for the left.
    run->Data().add_buffids(1);
    UIHermit* hermit = OpenScreen<UIHermit>(UIType::UIHermit);
    ASSERT_NE(hermit, nullptr);
    EXPECT_TRUE(hermit->uibuffitemlist[0]->gameObject().activeSelf());
    EXPECT_FALSE(hermit->uibuffitemlist[1]->gameObject().activeSelf());
    UIManager::Ins->RemoveAllUI();
    run->Data().add_buffids(0);
    ASSERT_NE(OpenScreen<UIHermit>(UIType::UIHermit), nullptr);
    // With both buffs used up the screen still opens, and gives way only in the following frame.
    Frame();
    EXPECT_NE(Top(), UIType::UIHermit);
}

TEST_F(OffersTest, PrizeWheelSpinsInRealTimeToItsPickAndTheBuffWheelSpinsAfterAWatchedVideo) {
    // Weights 10, 0, 10, 10, 10, 10: the drawn 35 of 50 picks cell 4, the fourth gold prize.
    BuildRun({MakePrize(1, Prize::buff, 10, 1), MakePrize(2, Prize::Gem, 0, 3), MakePrize(3, Prize::Gold, 10, 500),
              MakePrize(6, Prize::Gem, 10, 5), MakePrize(7, Prize::Gold, 10, 250), MakePrize(8, Prize::Gold, 10, 900)});
    SetGameTimeScale(0);  // the wheels turn in real time
    // Gives the base scale a known value, so the checks below can tell the prize wheel, which
    // leaves it at 1, from the buff wheel, which sets it to 0.
    GameMain::GetIns().GetTimeScaleSystem().SetBaseTimeScale(1);
    UILottery* wheel = OpenScreen<UILottery>(UIType::UILottery);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->uilotteryitems.size(), 6u);
    EXPECT_EQ(wheel->uilotteryitems[4]->destext->text(), "x250");
    // The icon follows the prize's id and not its cell: cell 4 has id 7 and so icon 1, cell 5 has
    // id 8 and so icon 2.
    EXPECT_EQ(wheel->uilotteryitems[4]->icon->sprite(), wheel->goldsprites[1]);
    EXPECT_EQ(wheel->uilotteryitems[5]->icon->sprite(), wheel->goldsprites[2]);
    EXPECT_EQ(wheel->uilotteryitems[3]->icon->sprite(), wheel->gemsprite);
    CountHops(*wheel);
    // The cells own the values 0 to 9, none, 10 to 19, 20 to 29, 30 to 39 and 40 to 49, so 35
    // lands in cell 4.
    Draw(35, 50);
    TapButton("LotteryStartButton");
    EXPECT_EQ(wheel->randomindex(), 4);
    // Five quick laps of 6 cells at 0.05 s take 1.5 s, the slow hops to cell 4 take 4 * 0.15 = 0.6
    // s, and 0.25 s is left as margin. The hops are 30 for the laps and 5 for cells 0 to 4, 35 in
    // all.
    Run(6 * 5 * 0.05f + 4 * 0.15f + 0.25f);
    EXPECT_EQ(hops, 6 * 5 + 5);
    EXPECT_EQ(BaseTimeScale(), 1);  // the prize wheel leaves the game's time alone
    Run(0.5f + 0.6f + 0.3f);  // blink, pop, hand-over wait
    UILotteryBuff* buffwheel = wheel->lotterybuff.Get();
    ASSERT_TRUE(buffwheel->gameObject().activeSelf());
    // The prize of 250 gold arrives as 2 pieces of 100.
    EXPECT_EQ(buffwheel->payout(), (LotteryPayout{10034, 2, 100}));
    EXPECT_TRUE(Taken().empty());  // a gold prize takes no buff
    EXPECT_EQ(BaseTimeScale(), 0);
    ASSERT_EQ(buffwheel->bufflist().size(), 8u);

    TapButton("LotteryBuffVideoButton");
    Frame();
    // An answer of 2 stands for a video that was not watched and 1 for one that was; only the
    // latter starts the wheel and hides the exit button.
    videos.Answer(2);  // not watched: the buttons stay
    Run(0.1f);
    EXPECT_TRUE(buffwheel->startbtn->activeSelf());
    EXPECT_TRUE(buffwheel->exitbtn->activeSelf());
    CountHops(*buffwheel);
    // The prize wheel has already counted its 35 hops.
    hops = 0;
    Draw(2, 8);
    TapButton("LotteryBuffVideoButton");
    Frame();
    videos.Answer(1);
    Run(0.1f);
    EXPECT_FALSE(buffwheel->exitbtn->activeSelf());
    EXPECT_EQ(buffwheel->randomindex(), 2);
    // Four quick laps of 8 cells take 1.6 s and two slow hops 0.3 s, with 0.25 s of margin. The
    // hops are 32 for the laps and 3 for cells 0 to 2.
    Run(8 * 4 * 0.05f + 2 * 0.15f + 0.25f);
    EXPECT_EQ(hops, 8 * 4 + 3);
    // The buff is in the run as soon as the wheel has stopped, before the closing animation has
    // played.
    EXPECT_EQ(Taken(), std::vector<int>{buffwheel->bufflist()[2]->ID});
    Run(0.5f + 0.6f + 0.5f);
    EXPECT_NE(Top(), UIType::UILottery);
    EXPECT_EQ(BaseTimeScale(), 1);
}

TEST_F(OffersTest, AWonBuffPrizeIsTakenAtOnceAndLeavesNothingToPay) {
    BuildRun({MakePrize(1, Prize::Gold, 0, 500), MakePrize(2, Prize::buff, 5, 1)});
    UILottery* wheel = OpenScreen<UILottery>(UIType::UILottery);
    ASSERT_NE(wheel, nullptr);
    // Read before the spin, so the buff taken later is compared with the one the player saw on the
    // wheel.
    const int shown = wheel->uilotteryitems[1]->buffdata()->ID;
    // The gold entry weighs 0 and owns no value, so even the lowest draw goes to the buff in cell
    // 1.
    Draw(0, 5);
    TapButton("LotteryStartButton");
    EXPECT_EQ(wheel->randomindex(), 1);
    Run(3.0f);
    EXPECT_EQ(Taken(), std::vector<int>{shown});
    EXPECT_EQ(wheel->lotterybuff->payout(), LotteryPayout{});
}

TEST_F(OffersTest, LeavingTheBuffWheelPaysThePrizeOnceAsLootAroundTheHeroAndGivesTheTimeBack) {
    RegisterCombatComponents();
    RegisterLevelLootComponents();
    struct Case {
        Prize prize;
        int pieces;
        int itemid;
    };
    for (const Case& c : {Case{MakePrize(1, Prize::Gold, 1, 300), 3, 10034}, Case{MakePrize(2, Prize::Gem, 1, 3), 3, 20035}}) {
        SCOPED_TRACE(c.itemid);
        // Clears the loot of the case before; otherwise its pieces would be counted again here.
        engine::World::Get().Reset();
        BuildRun({c.prize});
        engine::Ref<GameEntity> hero(GameEntity::CreatEmptyGameEntity("hero"));
        // Away from the origin on purpose for the distance checks: loot dropped at 0, 0 would be 2
        // and 3 units off, beyond the allowed 1.
        hero->transform().SetPosition({2, 0, 3});
        GameMain::GetIns().Player = hero;
        ASSERT_NE(OpenScreen<UILottery>(UIType::UILottery), nullptr);
        TapButton("LotteryStartButton");
        // Long enough for the spin of a single cell, its blink and pop, and the hand-over to the
        // buff wheel, where the time stops.
        Run(3.0f);
        EXPECT_EQ(BaseTimeScale(), 0);
        TapButton("LotteryBuffExitButton");
        TapButton("LotteryBuffExitButton");  // a second tap pays nothing more
        std::vector<const rec::LootTriggerData*> loots;
        // The system lists ids, so each is resolved to its component, and the cast passes over
        // whatever is not a loot trigger.
        for (engine::ObjectId id : GameMain::GetIns().GetSystem(GameComType::LootTrigger)->GetComList())
            if (auto* l = dynamic_cast<LootTrigger*>(SystemTemplate::Resolve(id))) {
                loots.push_back(l->Data());
                const engine::Vector3 p = l->transform().position();
                EXPECT_LE(std::fabs(p.x - 2), 1.0f);
                EXPECT_LE(std::fabs(p.z - 3), 1.0f);
            }
        ASSERT_EQ(loots.size(), static_cast<size_t>(c.pieces));
        for (const rec::LootTriggerData* d : loots) {
            EXPECT_EQ(d->item().itemplantformid(), c.itemid);
            // Gold and gems keep their count in different fields of the item: 100 for each gold
            // piece, 1 for each gem.
            EXPECT_EQ(c.itemid == 10034 ? d->item().golditem().count() : d->item().gemitem().count(), c.itemid == 10034 ? 100 : 1);
            EXPECT_EQ(d->lootgrouptype(), static_cast<int>(EntityGroupType::Player));
        }
        EXPECT_NE(Top(), UIType::UILottery);
        EXPECT_EQ(BaseTimeScale(), 1);
        Run(0.5f);  // the closed screen is gone
    }
    // Opened straight at the buff wheel: the time stops at once, and leaving pays nothing.
    UILottery* direct = OpenScreen<UILottery>(UIType::UILotteryBuff);
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(direct->lotterybuff->gameObject().activeSelf());
    EXPECT_EQ(BaseTimeScale(), 0);
    // Loot from the last case may still be lying in the world, so the count is compared with the
    // one before the tap and not with zero.
    const size_t before = GameMain::GetIns().GetSystem(GameComType::LootTrigger)->GetComList().size();
    TapButton("LotteryBuffExitButton");
    EXPECT_EQ(GameMain::GetIns().GetSystem(GameComType::LootTrigger)->GetComList().size(), before);
    EXPECT_EQ(BaseTimeScale(), 1);
}

}  // namespace
}  // namespace game::test
