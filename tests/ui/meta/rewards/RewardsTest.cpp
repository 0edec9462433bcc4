/*
 * Checks how granted items are shown: the fly-in of icons and cells towards the lobby's counters,
 * and the popups that list rewards and start a fly-in when they close. Tests build items by hand,
 * save the matching numbers in the record where a counter is checked, then open a popup or create
 * the fly-in directly and advance time. The item table, the video bridge and the list of screens
 * are shared state, so the fixture fills them before a test builds its lobby. The saved number has
 * to be set before the fly-in is created, because the counters run towards it.
 */
#include <google/protobuf/text_format.h>

#include <memory>
#include <regex>

#include "ItemDataConfig.pb.h"
#include "data/record/ItemDataConfig.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Toggle.h"
#include "tests/data/FakeVideos.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/framework/UIItemBox.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/rewards/UIReward.h"
#include "ui/meta/rewards/UIRewardAndVedio.h"
#include "ui/meta/rewards/UIRewardAnimation.h"
#include "ui/meta/rewards/UIShowReward.h"

namespace game::test {
namespace {

// These ids have to match the keys of the item table that SetUp parses, since the items carry
// nothing but the id to lead to their type and icon.
constexpr int kGold = 10034, kGem = 10035, kEnergy = 10036, kGun = 40001, kPlus = 50001, kExp = 10037;

// An item of record id whose counted kind (the item's mutable_* accessor) holds n.
template <class Kind>
std::shared_ptr<rec::Item> Counted(int id, Kind* (rec::Item::*kind)(), int n) {
    auto item = std::make_shared<rec::Item>();
    item->set_itemplantformid(id);
    ((*item).*kind)()->set_count(n);
    return item;
}
std::shared_ptr<rec::Item> Gold(int n) { return Counted(kGold, &rec::Item::mutable_golditem, n); }
std::shared_ptr<rec::Item> Gem(int n) { return Counted(kGem, &rec::Item::mutable_gemitem, n); }
std::shared_ptr<rec::Item> Energy(int n) { return Counted(kEnergy, &rec::Item::mutable_energyitem, n); }
std::shared_ptr<rec::Item> Exp(int n) { return Counted(kExp, &rec::Item::mutable_expitem, n); }
std::shared_ptr<rec::Item> Plus(int n) { return Counted(kPlus, &rec::Item::mutable_equipplus, n); }
// A piece of equipment has a quality in place of a count, so it cannot go through Counted.
std::shared_ptr<rec::Item> Gun(int quality) {
    auto item = std::make_shared<rec::Item>();
    item->set_itemplantformid(kGun);
    item->mutable_equip()->set_quality(quality);
    return item;
}
// The counts run from 1 to n, which lets a test recognise a cell by its number: the last of seven
// shows 7. With n at 0 the list is empty.
ItemList Golds(int n) {
    ItemList list;
    for (int i = 1; i <= n; ++i) list.push_back(Gold(i));
    return list;
}

class RewardsTest : public LobbyFixture {
public:
    // The screens are added here because each test calls Lobby() later, in its own body. If the
    // table does not parse, the assertion ends SetUp and the test body is skipped, but TearDown
    // still runs.
    void SetUp() override {
        LobbyFixture::SetUp();
        LobbyScene::AddScreens(RegisterRewardScreens);
        rec::ItemDataConfig table;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            itemDatas { key: 10034 value { ID: 10034 itemType: Gold iconName: "gold" boardName: "board" } }
            itemDatas { key: 10035 value { ID: 10035 itemType: Gem iconName: "gem" boardName: "board" } }
            itemDatas { key: 10036 value { ID: 10036 itemType: Energy iconName: "energy" boardName: "board" } }
            itemDatas { key: 10037 value { ID: 10037 itemType: Exp iconName: "exp" boardName: "board" } }
            itemDatas { key: 40001 value { ID: 40001 itemType: Weapon iconName: "gun1" boardName: "board" } }
            itemDatas { key: 50001 value { ID: 50001 itemType: EquipPlusItem iconName: "plus" boardName: "board" } }
        )", &table));
        ItemDataConfig::SetTable(table);
        VideoBridge::Install(&videos);
    }
    void TearDown() override {
        // The bridge was given the address of a member of this fixture, so it has to let go before
        // the fixture is destroyed.
        VideoBridge::Install(nullptr);
        ItemDataConfig::Reset();
        LobbyFixture::TearDown();
    }
    template <class T>
    T* OpenPopup(UIType type) {
        Open(type);
        return UIManager::Ins->GetUIResByTypeLast(type).Get<T>(type);
    }
    // Fly-ins are searched for in the tree under uipara at each call, so the result reflects the
    // present moment and the pointers should not be kept across a close.
    static std::vector<UIRewardAnimation*> FlyInList() {
        return UIManager::Ins->uipara->GetComponentsInChildren<UIRewardAnimation>();
    }
    static int FlyIns() { return static_cast<int>(FlyInList().size()); }
    // Takes the last one in tree order, or null when there is none.
    static UIRewardAnimation* FlyIn() { return FlyIns() ? FlyInList().back() : nullptr; }

    FakeVideos videos;
};

// How many icon copies and cells fly, by what the reward holds.
TEST_F(RewardsTest, FlyInCopiesByGroup) {
    struct Case {
        const char* what;
        ItemList items;
        size_t gold, gem, energy, cells;
        int routines;
    };
    ItemList sevenGuns, sevenPlus;
    // The qualities are out of order and hold two zeros, so the check further down can tell
    // sorting from plain cutting.
    for (int q : {0, 3, 1, 4, 2, 0, 5}) sevenGuns.push_back(Gun(q));
    for (int i = 1; i <= 7; ++i) sevenPlus.push_back(Plus(i));
    // Gold gives one copy for each unit up to 15, so 3 stays 3 and 500 becomes 15, while a single
    // gem or 5 energy already gives 15. Seven pieces or materials are cut to 5 cells. Experience
    // has nothing that flies, and so no routine runs for it.
    const Case cases[] = {
        {"3 gold", {Gold(3)}, 3, 0, 0, 0, 2},
        {"500 gold", {Gold(500)}, 15, 0, 0, 0, 2},
        {"1 gem", {Gem(1)}, 0, 15, 0, 0, 2},
        {"energy", {Energy(5)}, 0, 0, 15, 0, 2},
        {"experience only", {Exp(50)}, 0, 0, 0, 0, 0},
        {"seven pieces", sevenGuns, 0, 0, 0, 5, 2},
        {"seven materials", sevenPlus, 0, 0, 0, 5, 2},
    };
    Lobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIRewardAnimation* fly = UIRewardAnimation::Create(c.items, {}, true);
        ASSERT_NE(fly, nullptr);
        EXPECT_EQ(fly->currencyCopies(ItemGroup::Gold).size(), c.gold);
        EXPECT_EQ(fly->currencyCopies(ItemGroup::Gem).size(), c.gem);
        EXPECT_EQ(fly->currencyCopies(ItemGroup::Energy).size(), c.energy);
        EXPECT_EQ(fly->itemCells().size(), c.cells);
        EXPECT_EQ(fly->runningRoutines(), c.routines);
        fly->CloseUI();
        Frame();
    }
    UIRewardAnimation* fly = UIRewardAnimation::Create(sevenGuns, {}, true);
    // The size has to hold before the loop below indexes the list.
    ASSERT_EQ(fly->equipList().size(), 5u);
    // Pieces are ordered by falling quality before the cut to five: 0, 3, 1, 4, 2, 0, 5 becomes 5,
    // 4, 3, 2, 1, and the two zeros drop out.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(fly->equipList()[i]->equip().quality(), std::vector<int>({5, 4, 3, 2, 1})[i]);
    fly->CloseUI();
    fly = UIRewardAnimation::Create(sevenPlus, {}, true);
    // Materials keep the order they came in, so the first five, with counts 1 to 5, remain.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(fly->equipPlusList()[i]->equipplus().count(), static_cast<int>(i) + 1);
}

TEST_F(RewardsTest, CountUpStepsTruncateTheRunningValue) {
    struct Case {
        int start, saved;
        std::vector<int> steps;
    };
    // The second case adds 0.7 a step: 1000.7 shows as 1000, 1001.4 as 1001, 1002.1 and 1002.8
    // both as 1002, and the tenth step lands on 1007. Truncating the increment itself would give 0
    // and the counter would stand still.
    const Case cases[] = {
        {1000, 1500, {1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500}},
        {1000, 1007, {1000, 1001, 1002, 1002, 1003, 1004, 1004, 1005, 1006, 1007}},
    };
    for (const Case& c : cases) EXPECT_EQ(UIRewardAnimation::CountSteps(c.start, c.saved, 10), c.steps) << c.saved;
}

// The counters count from what the lobby remembers to the saved numbers; the energy label keeps
// its maximum at every step; a fly-in that closes early still leaves every counter on its number.
TEST_F(RewardsTest, CountersEndOnTheSavedNumbers) {
    UIMain& lobby = Lobby();
    record->Data().set_gold(1007);
    record->Data().set_energy(12);
    // The remembered numbers are set below the saved ones to give the counters a distance to
    // cover: 7 gold and 2 energy.
    lobby.oldgoldnum = 1000;
    lobby.oldenergynum = 10;
    ASSERT_NE(UIRewardAnimation::Create({Gold(7), Energy(2)}, {}, true), nullptr);
    EXPECT_EQ(lobby.oldgoldnum, 1007) << "the final numbers are remembered at once";
    // The label still shows the old number here although the remembered one has moved on, so a
    // second fly-in would start from 1007 even while this one is counting.
    EXPECT_EQ(lobby.goldnum->text(), "1000");
    // The whole label has to match, so 10, 11 and 12 pass with their maximum, and a step that
    // wrote the bare number would fail.
    const std::regex energy("1[0-2]/20");
    for (int frame = 0; frame < 150; ++frame) {
        EXPECT_TRUE(std::regex_match(lobby.energynum->text(), energy)) << lobby.energynum->text();
        Frame();
    }
    EXPECT_EQ(lobby.goldnum->text(), "1007");
    EXPECT_EQ(lobby.energynum->text(), "12/20");

    Run(3.0f);
    EXPECT_EQ(FlyIns(), 0) << "energy's 15 icons close it 7 s after its start";

    // 500 gold and one piece: the piece's routine ends first and takes the gold icons with it.
    struct Case {
        const char* what;
        ItemList items;
        float closes;
    };
    // Each closing time is checked from both sides, 0.1 s before and 0.1 s after: with a piece the
    // fly-in is there at 4.1 s and gone at 4.3 s, with gold alone the same holds at 6.9 s and 7.1
    // s.
    const Case cases[] = {{"gold and a piece", {Gold(500), Gun(1)}, 4.2f}, {"gold alone", {Gold(500)}, 7.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reward is added to the saved gold first, as the fly-in shows a grant and the final
        // check compares the label with the record.
        record->Data().set_gold(record->Data().gold() + 500);
        ASSERT_NE(UIRewardAnimation::Create(c.items, {}, true), nullptr);
        Run(c.closes - 0.1f);
        EXPECT_EQ(FlyIns(), 1);
        Run(0.2f);
        EXPECT_EQ(FlyIns(), 0);
        EXPECT_EQ(lobby.goldnum->text(), std::to_string(record->Data().gold()));
    }
}

TEST_F(RewardsTest, RewardPopupFitsLongListsAndFliesInOnClose) {
    Lobby();
    // 12 is the last length with the size fitter off and 13 the first that switches it on.
    for (int n : {12, 13}) {
        SCOPED_TRACE(n);
        auto* popup = OpenPopup<UIReward>(UIType::UIReward);
        ASSERT_NE(popup, nullptr);
        popup->SetInfo(Golds(n));
        EXPECT_EQ(popup->itemObjs().size(), static_cast<size_t>(n));
        EXPECT_EQ(popup->content->gameObject().GetComponent<engine::ContentSizeFitter>()->enabled(), n > 12);
        popup->CloseUI();
        Frame();
    }
    auto* popup = OpenPopup<UIReward>(UIType::UIReward);
    popup->SetInfo(Golds(4));
    engine::Ref<engine::SceneObject> fourth = popup->itemObjs()[3];
    // The two runs stop at 1.28 s and 1.33 s, on either side of the moment the fourth cell
    // appears.
    Run(1.28f);
    EXPECT_FALSE(fourth->activeSelf()) << "the fourth cell grows 1.3 s after the opening";
    Run(0.05f);
    EXPECT_TRUE(fourth->activeSelf());
    // The two popups closed in the loop above may still have fly-ins in the air, so the check is
    // for one more and not for exactly one.
    const int before = FlyIns();
    popup->CloseUI();
    EXPECT_EQ(FlyIns(), before + 1);
    EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype, UIType::UIMain);
}

// Short lists stay centred, long ones start at their first cell; a shorter list drops the surplus.
TEST_F(RewardsTest, ListPopupsCentreShortListsAndShrinkTheirPool) {
    Lobby();
    auto* show = OpenPopup<UIShowReward>(UIType::UIShowReward);
    ASSERT_NE(show, nullptr);
    struct Case {
        int items;
        engine::Vector2 pivot;
    };
    // The same popup is filled three times, so the last case has to bring back the centred pivot
    // after the long list and drop from 7 cells to 3.
    for (const Case& c : {Case{6, {0.5f, 0.5f}}, Case{7, {0, 1}}, Case{3, {0.5f, 0.5f}}}) {
        SCOPED_TRACE(c.items);
        show->SetInfo(Golds(c.items));
        EXPECT_EQ(show->itemcontent->pivot(), c.pivot);
        EXPECT_EQ(show->cells().Count(), c.items);
        EXPECT_EQ(show->cells().Cell(c.items - 1)->numtext->text(), "X" + std::to_string(c.items));
    }
    auto* video = OpenPopup<UIRewardAndVedio>(UIType::UIRewardAndVedio);
    ASSERT_NE(video, nullptr);
    // The text is put in place before SetInfo, which fills its placeholder with the multiplier,
    // here 2.
    UseTexts(LangText::en, {{UIRewardAndVedio::kVideoOfferText, "Watch a video for x%s"}});
    video->SetInfo(Golds(7), 2);
    EXPECT_EQ(video->itemcontent->pivot(), (engine::Vector2{0, 1}));
    EXPECT_EQ(video->vdeiobtntext->text(), "Watch a video for x2");
    show->CloseUI();
    EXPECT_TRUE(FlyIns() >= 1);
}

// Off: what was granted flies in. On with a watched video: each bonus is granted once more and
// flies in too. A video not watched leaves the popup usable and the header refreshing.
TEST_F(RewardsTest, VideoPopupMultipliesOnlyAWatchedVideo) {
    UIMain& lobby = Lobby();
    UseTexts(LangText::en, {{UIRewardAndVedio::kNoVideoText, "No video"}});
    struct Case {
        const char* what;
        bool toggle;
        int answer;
        int gold;  // after the popup: 100 saved, a bonus of 50 granted once more when watched
        bool closed;
    };
    // The answer 1 stands for a watched video and 2 for a refused one. The first case has the
    // toggle off, so no answer is sent and its 0 is unused.
    const Case cases[] = {
        {"toggle off", false, 0, 100, true},
        {"video watched", true, 1, 150, true},
        {"video refused", true, 2, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record->Data().set_gold(100);
        auto* popup = OpenPopup<UIRewardAndVedio>(UIType::UIRewardAndVedio);
        ASSERT_NE(popup, nullptr);
        // The two lists differ on purpose: the first holds the bonus that a watched video grants
        // again, 100 + 50 = 150, and the second holds what was already granted and is to fly in.
        popup->SetInfo({Gold(50)}, 2);
        popup->SetAnimationInfo({Gold(50), Gem(3)});
        EXPECT_TRUE(popup->vedioToggle->isOn()) << "on while a video is ready";
        popup->vedioToggle->SetIsOn(c.toggle);
        popup->OnClickRewardBtn();
        if (c.toggle) {
            // While the answer is pending the button is locked and the lobby header stops
            // refreshing. Both have to be released however the video ends.
            EXPECT_FALSE(popup->rewardbtn->interactable());
            EXPECT_FALSE(lobby.isRefresh);
            Frame();
            videos.Answer(c.answer);
            RunUntilSettled();
        }
        EXPECT_EQ(record->Data().gold(), c.gold);
        EXPECT_TRUE(lobby.isRefresh);
        EXPECT_EQ(UIManager::Ins->GetTopUIRes().uitype == UIType::UIRewardAndVedio, !c.closed);
        UIRewardAnimation* fly = FlyIn();
        if (c.closed) {
            ASSERT_NE(fly, nullptr);
            // The gems come from the animation list alone, so their 15 icons show that this list
            // flew and not just the bonus.
            EXPECT_EQ(fly->currencyCopies(ItemGroup::Gem).size(), 15u);
        } else {
            EXPECT_EQ(fly, nullptr);
            EXPECT_TRUE(popup->rewardbtn->interactable()) << "never left locked";
            EXPECT_EQ(LastToast(), "No video");
            popup->CloseUI();
        }
        // Remaining fly-ins are closed between cases, because the refused case expects to find
        // none.
        for (UIRewardAnimation* f : FlyInList()) f->CloseUI();
        Frame();
    }
}

}  // namespace
}  // namespace game::test
