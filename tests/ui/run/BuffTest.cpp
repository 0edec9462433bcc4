/*
 * Checks the buffs offered during a run, from the table rules up to the choice screens. Tests
 * build small tables from Row entries, install them in the shared BuffDataConfig and fix the
 * random source, so each offer can be worked out by hand. The table tests read offers, lookups and
 * attribute lists directly. The screen tests open the choice popups, advance time and compare the
 * reels, the veil and the buff ids stored in the run. Run data, table, random source and video
 * bridge are global, so each fixture puts them back in TearDown.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMain.h"
#include "data/record/DataRandom.h"
#include "data/run/GameData.h"
#include "data/transactions/VideoBridge.h"
#include "data/transactions/DataAction.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/ui/framework/UiFixture.h"
#include "tests/data/FakeVideos.h"
#include "ui/run/BuffDataConfig.h"
#include "ui/run/BuffScreenHooks.h"
#include "ui/run/BuffScreens.h"
#include "ui/run/RunBuffAttributeSource.h"
#include "ui/run/UIBuffChoosBtn.h"
#include "ui/run/UIChooseBuff.h"

namespace game::test {
namespace {

using Buff = rec::BuffData;

// The defaults describe an unrestricted entry: normal kind, from chapter 0, for every gun and with
// no take limit. A test therefore spells out only the fields it is about, and {} is a complete
// row.
struct Row {
    Buff::BuffRandomType kind = Buff::Normal;
    int minGroup = 0;
    std::vector<int> guns;
    int maxCount = 0;
    Buff::BuffType type = Buff::AttBuff;
    std::vector<int> atts;
    std::vector<float> values;
};

// A row's position becomes its buff ID, which is what the expected lists in the tests refer to.
rec::BuffDataConfig Table(const std::vector<Row>& entries) {
    rec::BuffDataConfig t;
    for (const Row& e : entries) {
        Buff* b = t.add_buffdatas();
        b->set_buffrandomtype(e.kind);
        b->set_mingroupindex(e.minGroup);
        for (int g : e.guns) b->add_weapontypelimit(g);
        b->set_maxcount(e.maxCount);
        b->set_bufftype(e.type);
        // The entry is already added when the size is read, so the first gets name id 1000 and the
        // second 1001.
        b->set_buffnameid(1000 + t.buffdatas_size() - 1);
        for (int a : e.atts) b->add_atttypes(a);
        for (float v : e.values) b->add_attvalues(v);
        // Consume buffs act through an effect and not through attributes, so they are given one
        // effect type here.
        if (e.type == Buff::ConsumeBuff) b->add_actioneffecttypes(11);
    }
    return t;
}

// Reduces a list of buff pointers to plain ids, keeping order and duplicates, so that whole offers
// can be compared at once.
std::vector<int> Ids(const BuffDataConfig::BuffList& list) {
    std::vector<int> out;
    for (const BuffData* d : list) out.push_back(d->ID);
    return out;
}

// Run data, a buff table and a fixed random source; the movement tutorial counts as done unless
// a test says otherwise.
class BuffFixture : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        run = std::make_shared<GameData>();
        GameMain::GetIns().ChooseGameData = run;
        PrefileData::LoadPrefileData("player")->SetTutorialStepState(TutorialStep::Move, 1, false);
        // A constant 0 makes each draw pick the first candidate, so offers are the same on every
        // run.
        DataRandom::SetSource([] { return 0.0; });
    }
    void TearDown() override {
        // The run is also held by the global GameMain; clearing it there keeps the next test from
        // seeing this one's buffs.
        GameMain::GetIns().ChooseGameData = nullptr;
        BuffDataConfig::Reset();
        DataRandom::SetSource(nullptr);
        UiFixture::TearDown();
    }
    std::shared_ptr<GameData> run;
    engine::LogCapture quiet;  // unknown text ids of the test table
};

using BuffTableTest = BuffFixture;

// An entry is a candidate when its kind matches, the chapter has reached its minimum, its gun list
// is empty or names the gun, and it has been taken fewer times than its limit, where 0 means no
// limit. With 3, 0, 0 taken, entry 3 stands at one of two and entry 0 stays available after two
// takes.
TEST_F(BuffTableTest, CandidatesFollowChapterKindGunAndTakeLimit) {
    BuffDataConfig::SetTable(Table({
        {},                                             // 0: always
        {Buff::Normal, 3},                              // 1: chapter 3 on
        {Buff::Normal, 0, {rec::WeaponData::Pistol}},   // 2: pistol only
        {Buff::Normal, 0, {}, 2},                       // 3: twice per run
        {Buff::HermitLeft},                             // 4: hermit only
    }));
    struct Case {
        const char* name;
        int chapter;
        rec::WeaponData::WeaponType gun;
        std::vector<int> taken;
        Buff::BuffRandomType kind;
        std::vector<int> expected;
    } cases[] = {
        {"chapter 0, machine gun", 0, rec::WeaponData::MachineGun, {}, Buff::Normal, {0, 3}},
        {"chapter 3 opens entry 1", 3, rec::WeaponData::MachineGun, {}, Buff::Normal, {0, 1, 3}},
        {"pistol opens entry 2", 2, rec::WeaponData::Pistol, {}, Buff::Normal, {0, 2, 3}},
        {"one take of 3 keeps it", 0, rec::WeaponData::MachineGun, {3, 0, 0}, Buff::Normal, {0, 3}},
        {"two takes of 3 end it", 0, rec::WeaponData::MachineGun, {3, 3}, Buff::Normal, {0}},
        {"hermit draws only hermit entries", 5, rec::WeaponData::Pistol, {}, Buff::HermitLeft, {4}},
    };
    for (const Case& c : cases) {
        run->Data().set_levelgroup(c.chapter);
        // The cases share one run, so the earlier case's takes are cleared before the new ones are
        // added.
        run->Data().clear_buffids();
        for (int id : c.taken) run->Data().add_buffids(id);
        EXPECT_EQ(Ids(BuffDataConfig::GetIns().GetCanRandomBuff(*run, c.gun, c.kind)), c.expected) << c.name;
    }
}

// An offer is made by removing random candidates until the wanted count is left, not by picking
// that many. With 12 entries and a count of 3, nine removals at index 0 leave 9, 10 and 11.
TEST_F(BuffTableTest, OfferTrimsToCountInTableOrderAndTutorialPlacesEntry10) {
    BuffDataConfig::SetTable(Table(std::vector<Row>(12)));
    BuffDataConfig& table = BuffDataConfig::GetIns();
    auto draw = [&](int count) { return Ids(table.GetRandomBuff(count, *run, rec::WeaponData::MachineGun, Buff::Normal)); };
    // Random index 0 each time: the first candidates go, the rest keep their order.
    EXPECT_EQ(draw(3), (std::vector<int>{9, 10, 11}));
    // Asking for more than the table holds returns all the candidates there are.
    EXPECT_EQ(draw(20).size(), 12u);

    PrefileData::GetIns()->SetTutorialStepState(TutorialStep::Move, 0, false);
    // Without entry 10 there are eleven candidates; removing the first eight leaves 8, 9, 11, and
    // entry 10 then replaces the 9 in the middle.
    EXPECT_EQ(draw(3), (std::vector<int>{8, 10, 11}));  // held out of the draw, then placed at 1
    // Sources from 0 to 0.8 vary which entries are removed, while entry 10 must stay in the middle
    // and appear once.
    for (int i = 0; i < 5; ++i) {
        DataRandom::SetSource([i] { return 0.2 * i; });
        std::vector<int> offer = draw(3);
        EXPECT_EQ(offer[1], 10);
        EXPECT_EQ(std::count(offer.begin(), offer.end(), 10), 1);
    }
    // A one-element offer has no position 1: drawn without entry 10, and no out-of-range write.
    DataRandom::SetSource([] { return 0.999; });  // the last candidate goes each time
    EXPECT_EQ(draw(1), (std::vector<int>{0}));
    EXPECT_EQ(draw(0), std::vector<int>{});

    // The movement tutorial is still marked undone here, so the run level alone ends the special
    // placing.
    run->Data().set_playerlevel(1);  // from run level 1 on, entry 10 is ordinary
    DataRandom::SetSource([] { return 0.0; });
    EXPECT_EQ(draw(3), (std::vector<int>{9, 10, 11}));
}

TEST_F(BuffTableTest, LookupsListsAndDescriptions) {
    BuffDataConfig::SetTable(Table({{}, {Buff::Normal, 0, {}, 0, Buff::AttBuff, {1}, {0.25f}}}));
    BuffDataConfig& table = BuffDataConfig::GetIns();
    EXPECT_EQ(table.GetBuffDataByID(2), nullptr);
    EXPECT_EQ(table.GetBuffDataByID(-1), nullptr);
    // Id 7 is not in the two-row table and is skipped. The rest keep the order in which they were
    // taken, repeats included.
    for (int id : {1, 7, 0, 1}) run->Data().add_buffids(id);
    EXPECT_EQ(Ids(table.GetGameBuffDataList()), (std::vector<int>{1, 0, 1}));

    UseTexts(LangText::en, {{1001, "Power"}, {2001, "Attack +%s, %s"}});
    // The description has two placeholders but the row has one value, so 0.25 fills both.
    rec::BuffDataConfig t = Table({{Buff::Normal, 0, {}, 0, Buff::AttBuff, {1}, {0.25f}}});
    t.mutable_buffdatas(0)->set_buffdesid(2001);
    t.mutable_buffdatas(0)->set_buffnameid(1001);
    // A new table replaces the old one, so the checks below ask GetIns() again instead of using
    // the earlier reference.
    BuffDataConfig::SetTable(t);
    EXPECT_EQ(BuffDataConfig::GetIns().GetBuffDataByID(0)->BuffNameStr(), "Power");
    EXPECT_EQ(BuffDataConfig::GetIns().GetBuffDataByID(0)->BuffDesStr(), "Attack +25%, 25%");

    struct Case { float value; const char* text; } cases[] = {
        {0.25f, "25%"}, {0.3f, "30%"}, {0.0f, "0%"}, {1.5f, "150%"}, {0.123f, "12.3%"}, {-0.1f, "-10%"}};
    // Rounding hides float noise, so 0.3f reads 30% and not a long fraction; one decimal is kept
    // where it matters, as in 12.3%.
    for (const Case& c : cases) EXPECT_EQ(BuffData::FormatPercent(c.value), c.text) << c.value;
}

// The base fixture installs no table, so this test runs in that state: an absent table counts as
// empty and leaves a log line instead of failing.
TEST_F(BuffTableTest, MissingTableLogsAndOffersNothing) {
    engine::LogCapture log;
    EXPECT_EQ(BuffDataConfig::GetIns().Count(), 0u);
    EXPECT_TRUE(BuffDataConfig::GetIns().GetRandomBuff(3, *run, rec::WeaponData::MachineGun, Buff::Normal).empty());
    EXPECT_TRUE(log.Contains("buff table is missing"));
}

TEST_F(BuffTableTest, RunAttributeSourceListsTakenAttributeBuffsOnly) {
    BuffDataConfig::SetTable(Table({
        {Buff::Normal, 0, {}, 0, Buff::AttBuff, {1, 301}, {5, 0.1f}},
        {Buff::Normal, 0, {}, 0, Buff::ConsumeBuff, {}, {0.3f}},
        {Buff::Normal, 0, {}, 0, Buff::AttBuff, {1, 301}, {2}},  // short value list
    }));
    // Buff 1 is a consume buff and id 9 is unknown, so neither contributes. Buff 2 names two
    // attributes but has one value, so just its attack is listed. Buff 0 was taken twice and is
    // listed twice.
    for (int id : {0, 1, 9, 2, 0}) run->Data().add_buffids(id);
    RunBuffAttributeSource src;
    std::vector<std::pair<AttType, float>> expected{
        {AttType::Attack, 5}, {AttType::Hp, 0.1f}, {AttType::Attack, 2}, {AttType::Attack, 5}, {AttType::Hp, 0.1f}};
    EXPECT_EQ(src.RunAttBuffs(), expected);
    // With no run in progress the source returns an empty list.
    GameMain::GetIns().ChooseGameData = nullptr;
    EXPECT_TRUE(src.RunAttBuffs().empty());
}

// Adds the screens to the run and table setup: a fake video service whose answers the tests give
// by hand, six unrestricted buffs, and a UI built with the main screen and the three buff popups.
class BuffScreenTest : public BuffFixture {
public:
    void SetUp() override {
        BuffFixture::SetUp();
        VideoBridge::Install(&videos);
        RegisterBuffScreens();
        BuffDataConfig::SetTable(Table(std::vector<Row>(6)));
        Build(UIType::UIMain, {Entry(UIType::UIMain), {UIType::UIChooseBuff, false, {}}, {UIType::UIStartBuff, false, {}},
                               {UIType::UIBuffInfo, false, {}}});
    }
    void TearDown() override {
        // The bridge points at a member of this fixture, so it is detached before the fixture goes
        // away.
        VideoBridge::Install(nullptr);
        BuffFixture::TearDown();
    }
    UIChooseBuff* OpenChoice(UIType type) {
        Open(type);
        return UIManager::Ins->GetTopUIRes().Get<UIChooseBuff>(type);
    }
    static bool VeilUp() { return UIManager::Ins->uitransition->activeSelf(); }
    static UIBuffChoosBtn& Reel(UIChooseBuff& s, int i) { return *s.uIBuffChoosBtns[i].Get(); }
    FakeVideos videos;
};

TEST_F(BuffScreenTest, ReelsSpinUnderTheVeilInRealTimeThenOneTakeCloses) {
    // Game time stands still, so the reels can finish only if they run on real time.
    SetGameTimeScale(0);
    UIChooseBuff* screen = OpenChoice(UIType::UIChooseBuff);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->VideoOfferName(), "ChangeBuff");
    EXPECT_TRUE(VeilUp());
    Run(0.35f);
    EXPECT_TRUE(screen->AnySpinning());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Reel(*screen, i).buffdatas().size(), 5u);
        EXPECT_EQ(Reel(*screen, i).IconCount(), 5u);
        // The strip ends with the buff on offer; the entries before it just pass by.
        EXPECT_EQ(Reel(*screen, i).buffdatas().back(), Reel(*screen, i).buffData());
    }
    Run(1.0f);
    EXPECT_FALSE(screen->AnySpinning());
    EXPECT_FALSE(VeilUp());
    // The id is read before the tap, since choosing closes the screen.
    int first = Reel(*screen, 1).buffData()->ID;
    Reel(*screen, 1).OnChooseClick();
    Reel(*screen, 0).OnChooseClick();  // a second tap is ignored
    EXPECT_EQ(std::vector<int>(run->Data().buffids().begin(), run->Data().buffids().end()), std::vector<int>{first});
    EXPECT_NE(UIManager::Ins->GetTopUIRes().uitype, UIType::UIChooseBuff);
}

// The strip entry whose icon stands in the reel's window; -1 when none or more than one does.
int ShownEntry(UIBuffChoosBtn& reel) {
    // Forces a layout first, because the positions read below must match the current scroll
    // offset.
    engine::UISystem::Get().Layout();
    const engine::UIRect view = engine::RectTransform::Of(reel.scrollect->gameObject()).GetScreenRect();
    int shown = -1, index = 0;
    for (engine::Transform* child : reel.scrollect->content()->transform().children()) {
        // Children with other names are skipped without raising the index, so it matches the
        // icon's place on the strip.
        if (child->gameObject().name() != "buffitem") continue;
        const engine::UIRect r = engine::RectTransform::Of(child->gameObject()).GetScreenRect();
        if (view.Contains({r.x + r.width / 2, r.y + r.height / 2})) {
            // Two icons with their centres in the window give no clear answer, so the result is
            // -1.
            if (shown >= 0) return -1;
            shown = index;
        }
        ++index;
    }
    return shown;
}

TEST_F(BuffScreenTest, TheStripRunsPastTheWindowAndStopsOnTheOfferedBuffUnderItsTitle) {
    UseTexts(LangText::en, {{17225, "Level up!"}, {16031, "Pick one of the boosts."}});
    struct Case {
        UIType type;
        const char* title;
    } cases[] = {{UIType::UIChooseBuff, "Level up!"}, {UIType::UIStartBuff, "Pick one of the boosts."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        engine::LogCapture log;
        UIChooseBuff* screen = OpenChoice(c.type);
        ASSERT_NE(screen, nullptr);
        Run(0.32f);  // the opening is over: the reels start at the top of their strips
        ASSERT_TRUE(screen->AnySpinning());
        UIBuffChoosBtn& reel = Reel(*screen, 0);
        EXPECT_EQ(ShownEntry(reel), 0);
        std::vector<int> seen{0};
        // The limit of 90 frames keeps a reel that never stops from hanging the test.
        for (int frame = 0; frame < 90 && reel.IsSpinning(); ++frame) {
            Frame();
            // Frames between two icons and repeats of the same icon are dropped, so seen holds
            // just the changes.
            if (int shown = ShownEntry(reel); shown >= 0 && shown != seen.back()) seen.push_back(shown);
        }
        Run(0.2f);
        EXPECT_FALSE(reel.IsSpinning());
        EXPECT_EQ(ShownEntry(reel), static_cast<int>(reel.IconCount()) - 1);  // the offered buff, last on the strip
        EXPECT_GT(seen.size(), 2u) << "the strip barely moved";
        // Sorted entries show that the strip ran in one direction and didn't jump back.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        engine::Text* title = screen->boardNameObj->GetComponent<engine::Text>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_TRUE(screen->boardNameObj->activeSelf());
        // The reels' loop goes to the sound service; this build's content has no such clip, which
        // is only logged.
        EXPECT_TRUE(BuffScreenHooks::Get().playLoopSound && BuffScreenHooks::Get().stopLoopSound);
        EXPECT_TRUE(log.Contains("sound: no sound named sfx_reel_loop"));
        // No buff was picked, so the screen is closed by hand and given time to leave before the
        // next type opens.
        screen->OnUIClose();
        Run(1);
    }
}

TEST_F(BuffScreenTest, RemovingTheScreenWhileItsVeilIsUpLowersIt) {
    for (float removedAfter : {0.0f, 0.35f}) {  // during the opening, while the reels spin
        SCOPED_TRACE(removedAfter);
        UIChooseBuff* screen = OpenChoice(UIType::UIChooseBuff);
        ASSERT_NE(screen, nullptr);
        Run(removedAfter);
        EXPECT_TRUE(VeilUp());
        // The ref turns empty when the screen is destroyed, whereas the raw pointer would dangle
        // and could not be tested.
        engine::Ref<UIChooseBuff> ref(screen);
        screen->OnUIClose();
        Run(1.0f);  // its closing animation ends and the screen is gone
        EXPECT_FALSE(ref);
        EXPECT_FALSE(VeilUp());
    }
}

TEST_F(BuffScreenTest, VideoPathsTakeTwoInOrderOrReRollOnce) {
    UIChooseBuff* start = OpenChoice(UIType::UIStartBuff);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->VideoOfferName(), "ChooseAllBuff");
    Run(1.5f);
    // Taking all after a video grants the first two reels from the left, not the third, so these
    // two ids are noted before the screen closes.
    std::vector<int> expected{Reel(*start, 0).buffData()->ID, Reel(*start, 1).buffData()->ID};
    start->OnClickChooseAllBuffBtn();
    // A frame passes between the press and the answer, so that the video request is pending when
    // the answer arrives.
    Frame();
    videos.Answer(1);
    Run(0.2f);
    EXPECT_EQ(std::vector<int>(run->Data().buffids().begin(), run->Data().buffids().end()), expected);
    EXPECT_NE(UIManager::Ins->GetTopUIRes().uitype, UIType::UIStartBuff);

    run->Data().clear_buffids();
    UIChooseBuff* choice = OpenChoice(UIType::UIChooseBuff);
    ASSERT_NE(choice, nullptr);
    Run(1.5f);
    choice->OnChangeBtn();
    Frame();
    videos.Answer(2);  // not watched: toast, offer kept
    Run(0.2f);
    EXPECT_TRUE(choice->videoBtn->activeSelf());
    EXPECT_FALSE(choice->AnySpinning());
    // The refused video used up nothing, so the same button works again; after the watched one it
    // disappears, which limits a screen to one re-roll.
    choice->OnChangeBtn();
    Frame();
    videos.Answer(1);
    Run(0.2f);
    EXPECT_FALSE(choice->videoBtn->activeSelf());
    EXPECT_TRUE(choice->AnySpinning());
    // The re-roll spins the reels again, and the veil returns with them until they stop.
    EXPECT_TRUE(VeilUp());
    Run(1.2f);
    EXPECT_FALSE(VeilUp());
    EXPECT_TRUE(run->Data().buffids().empty());  // a re-roll takes nothing
}

TEST_F(BuffScreenTest, ShortOffersHideEmptyReelsAndAnEmptyOfferCloses) {
    // One candidate can fill only the first reel, so the second is hidden, and the strip has to be
    // padded with that same buff.
    BuffDataConfig::SetTable(Table({{}}));
    UIChooseBuff* screen = OpenChoice(UIType::UIChooseBuff);
    ASSERT_NE(screen, nullptr);
    Run(0.5f);
    EXPECT_TRUE(Reel(*screen, 0).gameObject().activeSelf());
    EXPECT_FALSE(Reel(*screen, 1).gameObject().activeSelf());
    for (const BuffData* d : Reel(*screen, 0).buffdatas()) EXPECT_EQ(d->ID, 0);  // the only candidate
    Run(1.0f);
    EXPECT_FALSE(VeilUp());
    Reel(*screen, 0).OnChooseClick();
    EXPECT_EQ(run->Data().buffids_size(), 1);

    BuffDataConfig::SetTable(rec::BuffDataConfig{});
    engine::LogCapture log;
    // Even with nothing to offer the screen does open at first, then closes itself and must take
    // its veil down with it.
    ASSERT_NE(OpenChoice(UIType::UIChooseBuff), nullptr);
    Run(0.5f);
    EXPECT_NE(UIManager::Ins->GetTopUIRes().uitype, UIType::UIChooseBuff);
    EXPECT_FALSE(VeilUp());
}

}  // namespace
}  // namespace game::test
