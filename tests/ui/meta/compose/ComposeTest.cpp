// The quality-up screens: the rules of the choice and the grid, choosing on the screen, composing
// into a higher quality, a failed compose that refunds levelled material, and the video retry.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ItemDataConfig.pb.h"
#include "data/inventory/ItemConfig.h"
#include "data/inventory/RedPointItem.h"
#include "data/record/Item.h"
#include "data/record/DataRandom.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/TutorialRunning.h"
#include "engine/platform/Files.h"
#include "tests/ParseText.h"
#include "tests/data/OwnedPieces.h"
#include "tests/data/FakeVideos.h"
#include "tests/ui/framework/ScreenTaps.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/framework/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/meta/compose/ComposeRules.h"
#include "ui/meta/compose/ComposeScreens.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/rewards/UIAttDataDes.h"
#include "ui/meta/rewards/UIShowReward.h"
#include "ui/meta/compose/UIEquipLevelUpQuality.h"
#include "ui/meta/compose/UIEquipUpQualityAnimation.h"
#include "ui/meta/compose/UIEquipUpQualityTip.h"
#include "ui/meta/compose/UIQualityUpAnimation.h"
#include "ui/meta/compose/UIQualityUpSuccess.h"

namespace game::test {
namespace {

// Gold, the two levelling materials, a gun, a wing and two heads (one that tops out at quality 2).
const char* kTable = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold currencyData { munber: 1 } } }
itemDatas { key: 180067 value { ID: 180067 itemType: EquipPlusItem equipPlusItemData { plusType: Weapon number: 1 } } }
itemDatas { key: 180069 value { ID: 180069 itemType: EquipPlusItem equipPlusItemData { plusType: Equip number: 1 } } }
itemDatas { key: 40001 value { ID: 40001 itemType: Weapon equipData { maxLevel: 20 maxQuality: 5 baseAtt: 1 attDatas: [3, 3] attValues: [0.05, 0.1] baseValueMul: 1 } } }
itemDatas { key: 50001 value { ID: 50001 itemType: Wing equipData { maxLevel: 20 maxQuality: 5 baseAtt: 1 attDatas: [3, 3] attValues: [0.05, 0.1] baseValueMul: 1 } } }
itemDatas { key: 60001 value { ID: 60001 itemType: Head equipData { maxLevel: 20 maxQuality: 2 baseValueMul: 1 } } }
itemDatas { key: 60002 value { ID: 60002 itemType: Head equipData { maxLevel: 20 maxQuality: 5 baseAtt: 1 attDatas: [3, 3] attValues: [0.05, 0.1] baseValueMul: 1 } } }
equipData: [1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26]
equipPlusMaxLevels: [10, 20, 30, 40, 50, 60]
)";

// kLowHead and kHead share an item type but are different records, which separates the bonus for
// the same record from that for the same type. kLowHead tops out at quality 2, kHead at 5.
constexpr int kWeapon = 40001, kWing = 50001, kLowHead = 60001, kHead = 60002;


// Builds a loose piece for the rule tests without touching the record; Own is the counterpart that
// adds to it. A pos other than 0 marks the piece as worn, and 0 leaves it in the bag.
rec::Item Piece(int itemid, int quality, int level = 0, int pos = 0, int id = 0) {
    rec::Item p;
    p.set_id(id);
    p.set_itemplantformid(itemid);
    p.mutable_equip()->set_quality(quality);
    p.mutable_equip()->set_level(level);
    p.mutable_equip()->set_equippos(pos);
    return p;
}

class ComposeTest : public UiFixture {
public:
    // Starts every test on the main screen with the compose and reward screens registered, an item
    // table, a loaded record and the fake video source. The tables come before the scene, because
    // Build takes the finished list of screens. "Rate %s" and "worn?" are the two texts the tests
    // read back.
    void SetUp() override {
        UiFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kTable));
        PrefileData::LoadPrefileData("tester");
        VideoBridge::Install(&videos);
        std::vector<UIScreenEntry> table{Entry(UIType::UIMain)};
        RegisterComposeScreens(table);
        RegisterRewardScreens(table);
        Build(UIType::UIMain, std::move(table));
        UseTexts(LangText::en, {{12015, "Rate %s"}, {17280, "worn?"}});
        Frame();
    }
    // The video source, the lesson flag and the random source are installed globally, and the
    // video source points into this fixture. They are removed here so that the next test does not
    // inherit them.
    void TearDown() override {
        VideoBridge::Install(nullptr);
        TutorialRunning::Install(nullptr);
        DataRandom::SetSource(nullptr);
        ItemDataConfig::Reset();
        UiFixture::TearDown();
    }

    static rec::PrefileData& Rec() { return PrefileData::GetIns()->Data(); }
    // Adds a piece to the record; its instance id.
    static int Own(int itemid, int quality, int level = 0, int pos = 0) {
        return AddPiece(Rec(), itemid, quality, level, pos)->id();
    }
    // The next compose or retry roll draws this integer of 0..99.
    static void Draw(int value) {
        // The half places the value in the middle of its step: 40 gives 0.405, which scales back
        // to 40 without rounding to a neighbour. The source stays installed, so later rolls draw
        // the same number until Draw is called again.
        DataRandom::SetSource([value] { return (value + 0.5) / 100.0; });
    }
    static UIType Top() { return UIManager::Ins->GetTopUIRes().uitype; }
    // Opens the screen through the event system, as the game does. The screen belongs to the
    // manager, so the pointer is good only while the screen is open.
    static UIEquipLevelUpQuality* OpenCompose() {
        Open(UIType::UIEquipLevelUpQuality, UIAddType::Change);
        return UIManager::Ins->GetTopUIRes().Get<UIEquipLevelUpQuality>(UIType::UIEquipLevelUpQuality);
    }
    // Finds a cell by the instance id of its piece, because sorting and redrawing change
    // positions. Look the cell up again after each tap; null means the piece is not in the grid.
    static UIItemBoxEquip* GridCell(UIEquipLevelUpQuality& screen, int instanceId) {
        for (UIItemBoxEquip* c : screen.GridCells())
            if (c->m_equip.id() == instanceId) return c;
        return nullptr;
    }
    // A player's tap on the grid cell of the piece; waits out the flight and the redraw.
    static void Tap(UIEquipLevelUpQuality& screen, int instanceId) {
        UIItemBoxEquip* cell = GridCell(screen, instanceId);
        ASSERT_NE(cell, nullptr) << instanceId;
        Press(*cell);
        // A tap that opens the warning must use Press instead, since nothing flies until the
        // warning is confirmed.
        Run(1.1f);
    }
    // Invokes the click handler directly, without a raycast and without waiting, so the caller can
    // look at the moment right after the tap.
    static void Press(UIItemBoxEquip& cell) { cell.gameObject().GetComponent<engine::Button>()->onClick().Invoke(); }
    static bool Locked(UIItemBoxEquip* cell) { return cell->lockimg->gameObject().activeSelf(); }
    static UIQualityUpSuccess* Result() {
        return UIManager::Ins->GetTopUIRes().Get<UIQualityUpSuccess>(UIType::UIQualityUpSuccess);
    }
    static int EquipMaterial() { return Rec().has_equipplus() ? Item::Count(Rec().equipplus()) : 0; }
    // Parses the saved file afresh, so it shows what was really written and not the record in
    // memory. A file that is absent or does not parse gives an empty result.
    static std::optional<rec::PrefileData> OnDisk() {
        std::optional<std::string> bytes = engine::ReadFile(s_dir + "/PrefileData");
        rec::PrefileData d;
        if (!bytes || !d.ParseFromString(*bytes)) return std::nullopt;
        return d;
    }

    FakeVideos videos{false};  // a test makes a video ready when it needs one
};

TEST_F(ComposeTest, RatesAndGridSizesFollowTheirTables) {
    const rec::Item main = Piece(kHead, 1, 0, 0, 1);
    struct RateCase {
        const char* what;
        std::vector<rec::Item> others;
        int rate;
    };
    // The main piece alone is worth 20. Each material adds 40 for the same record, 20 for the same
    // item type and 10 for another type: 20 + 2 * 40 = 100, 20 + 2 * 20 = 60 and 20 + 2 * 10 = 40.
    const RateCase rates[] = {
        {"main alone", {}, 20},
        {"two of its record", {Piece(kHead, 1, 0, 0, 2), Piece(kHead, 1, 0, 0, 3)}, 100},
        {"two of its item type", {Piece(kLowHead, 1, 0, 0, 2), Piece(kLowHead, 1, 0, 0, 3)}, 60},
        {"two of other types", {Piece(kWing, 1, 0, 0, 2), Piece(kWeapon, 1, 0, 0, 3)}, 40},
    };
    for (const RateCase& c : rates) {
        ComposeChoice choice;
        choice.Add(main);
        for (const rec::Item& o : c.others) choice.Add(o);
        EXPECT_EQ(ComposeRules::ChoiceRate(choice), c.rate) << c.what;
    }

    // With 5 columns and at least 1 row, the count is rounded up to full rows: 0 pieces still show
    // 5 cells, 6 need 10 and 11 need 15.
    const std::pair<int, int> grids[] = {{0, 5}, {1, 5}, {5, 5}, {6, 10}, {11, 15}};
    for (auto [pieces, cells] : grids) EXPECT_EQ(ComposeRules::GridCellCount(pieces, 5, 1), cells) << pieces;

}

TEST_F(ComposeTest, TheChoiceKeepsGapsAndTheMainPieceTakesEverythingWithIt) {
    ComposeChoice choice;
    // There are three slots, so the fourth piece is not taken and the count stays at 3.
    for (int id = 1; id <= 4; ++id) choice.Add(Piece(kHead, 1, 0, 0, id));
    EXPECT_EQ(choice.Count(), 3);
    EXPECT_TRUE(choice.Remove(2));
    // Removing a material leaves its slot empty and the later piece where it was; the next Add
    // fills the gap and returns its index, 1.
    EXPECT_EQ(choice.At(1), nullptr);
    EXPECT_EQ(choice.At(2)->id(), 3);
    EXPECT_EQ(choice.Add(Piece(kHead, 1, 0, 0, 5)), 1);
    EXPECT_FALSE(choice.Remove(42));
    // Piece 1 sits in slot 0 as the main piece, so its removal also drops pieces 5 and 3.
    EXPECT_TRUE(choice.Remove(1));
    EXPECT_EQ(choice.Count(), 0);

    ComposeChoice now, snapshot;
    snapshot.Add(Piece(kHead, 1, 0, 0, 1));
    // SlotList returns one of its two arguments by reference, so comparing addresses tells which
    // was picked. The snapshot is used while its piece is still chosen; without a snapshot the
    // present choice is drawn.
    EXPECT_EQ(&ComposeRules::SlotList(now, &snapshot), &now) << "a piece taken out meanwhile is not drawn";
    now.Add(Piece(kHead, 1, 0, 0, 1));
    EXPECT_EQ(&ComposeRules::SlotList(now, &snapshot), &snapshot);
    EXPECT_EQ(&ComposeRules::SlotList(now, nullptr), &now);
}

TEST_F(ComposeTest, GridOrdersTutorialThenComposableWithWornFirstThenBelowMaxThenAtMax) {
    // The pieces are added in an order that differs from the expected one, so each rule has to
    // move something. The lone wing has no partners to compose with, and kLowHead is already at
    // its highest quality, 2.
    const int atMax = Own(kLowHead, 2);
    const int lonely = Own(kWing, 0);
    const int bagA = Own(kHead, 1);
    const int worn = Own(kHead, 1, 0, 3);
    const int bagB = Own(kHead, 1);
    std::vector<rec::Item*> source;
    for (auto& p : *Rec().mutable_equiplist()) source.push_back(&p);
    auto ids = [](const std::vector<rec::Item*>& list) {
        std::vector<int> out;
        for (const rec::Item* p : list) out.push_back(p->id());
        return out;
    };
    EXPECT_EQ(ids(ComposeRules::BackpackOrder(source, {})), (std::vector<int>{worn, bagA, bagB, lonely, atMax}));
    // Naming the last two pieces as the tutorial's lifts them over the ones that can be composed,
    // even the one at its highest quality.
    EXPECT_EQ(ids(ComposeRules::BackpackOrder(source, {atMax, lonely})),
              (std::vector<int>{atMax, lonely, worn, bagA, bagB}))
        << "the tutorial's pieces come first, in source order";
}

TEST_F(ComposeTest, WhileTheComposeLessonRunsItsPiecesAreTheFirstCellsInEitherOrder) {
    // Three equal heads could be composed and would normally lead the grid, so the lesson's pieces
    // have to outrank them.
    Own(kHead, 1);
    Own(kHead, 1);
    Own(kHead, 1);
    const std::vector<int> lesson = {Own(kWing, 0), Own(kWeapon, 0), Own(kLowHead, 0)};
    for (int id : lesson) Rec().add_tutorialequipidlist(id);
    // The lesson needs both parts: its pieces listed in the record and the running flag. Both are
    // set before the screen opens and fills its grid.
    TutorialRunning::Install([] { return true; });
    UIEquipLevelUpQuality* screen = OpenCompose();
    ASSERT_NE(screen, nullptr);
    // The sort button is tapped at the end of each pass, so the second pass sees the other order.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<UIItemBoxEquip*> cells = screen->GridCells();
        ASSERT_EQ(cells.size(), 6u);
        // A set is compared because the order among the three lesson pieces may differ between the
        // two sorts.
        std::set<int> first;
        for (int i = 0; i < 3; ++i) first.insert(cells[i]->m_equip.id());
        EXPECT_EQ(first, std::set<int>(lesson.begin(), lesson.end())) << "sort " << static_cast<int>(screen->sorttype());
        EXPECT_EQ(screen->GetRectTransfromTutorial(0), &engine::RectTransform::Of(cells[0]->gameObject()));
        TapButton("ComposeSortButton");
    }
    // Six cells have the indexes 0 to 5, so 6 is past the end and gives null.
    EXPECT_EQ(screen->GetRectTransfromTutorial(6), nullptr);
}

TEST_F(ComposeTest, EachGridCellsRedPointAnswersForItsOwnPiece) {
    // The scene's red point: a marker whose dot child the red point shows and hides.
    UIManager::Ins->redpointitem = [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = engine::SceneObject::CreateChild("redpointitem", *parent);
        // Inactive while it is put together, so that the component does not run before its dot is
        // assigned.
        root->SetActive(false);
        root->AddComponent<RedPointItem>()->redPoint = engine::SceneObject::CreateChild("dot", root->transform());
        return root;
    };
    PrefileData::GetIns()->SetTutorialStepState(TutorialStep::UnLockEquip, 1, false);
    // Three heads of one record and quality can be composed, while the single wing has no
    // partners. A red point that judged the whole bag would light up on both.
    const int head = Own(kHead, 1);
    Own(kHead, 1);
    Own(kHead, 1);
    const int wing = Own(kWing, 0);
    UIEquipLevelUpQuality* screen = OpenCompose();
    ASSERT_NE(screen, nullptr);
    auto dot = [&](int id) {
        // The marker starts inactive, so the search has to include inactive children.
        auto* item = GridCell(*screen, id)->gameObject().GetComponentInChildren<RedPointItem>(true);
        return item && item->redPoint && item->redPoint->activeSelf();
    };
    EXPECT_TRUE(dot(head)) << "three of its record at its quality can go up";
    EXPECT_FALSE(dot(wing)) << "a lone piece cannot, whatever the rest of the bag can";
}

TEST_F(ComposeTest, AnEmptyBagShowsOneEmptyRowAndNoWayToCompose) {
    UIEquipLevelUpQuality* screen = OpenCompose();
    ASSERT_NE(screen, nullptr);
    // The background keeps one full row of 5 even without pieces, while GridCells lists only cells
    // that hold a piece.
    EXPECT_EQ(screen->BackgroundCellsShown(), 5);
    EXPECT_TRUE(screen->GridCells().empty());
    EXPECT_FALSE(screen->uprate->gameObject().activeSelf());
    EXPECT_FALSE(screen->upbtn->enabled());
    for (int i = 0; i < 6; ++i) Own(kWing, 0);
    // The pieces were added behind the open screen's back, so the grid has to be rebuilt by hand.
    // Six pieces take two rows, which makes 10 background cells.
    screen->SetBackPack();
    EXPECT_EQ(screen->BackgroundCellsShown(), 10);
    EXPECT_EQ(screen->GridCells().size(), 6u);
}

TEST_F(ComposeTest, ChoosingLocksOtherQualitiesWarnsAboutWornMaterialAndRemovingTheMainEmptiesTheSlots) {
    const int main = Own(kHead, 2, 4, 3);  // worn and levelled, yet the first piece asks nothing
    const int worn = Own(kHead, 2, 0, 4);
    const int capped = Own(kLowHead, 2);
    const int other = Own(kHead, 1);
    UIEquipLevelUpQuality* screen = OpenCompose();
    ASSERT_NE(screen, nullptr);
    // Before a main piece is chosen, the lock marks what cannot become one: this head has quality
    // 2 with a maximum of 2. Once there is a main piece, the same head is unlocked as material and
    // the lock marks other qualities instead.
    EXPECT_TRUE(Locked(GridCell(*screen, capped))) << "a piece at its highest quality cannot be the main piece";

    Tap(*screen, main);
    EXPECT_EQ(Top(), UIType::UIEquipLevelUpQuality);
    EXPECT_EQ(screen->GetChooseCount(), 1);
    EXPECT_TRUE(Locked(GridCell(*screen, other))) << "another quality than the main piece's";
    EXPECT_FALSE(Locked(GridCell(*screen, capped))) << "material may be at its highest quality";
    EXPECT_TRUE(screen->uprate->gameObject().activeSelf());
    // The cell shows what the piece would add to the rate: 40 for the same record as the main
    // piece.
    EXPECT_EQ(GridCell(*screen, worn)->uprate->text(), "+40%");

    // Worn material brings up the warning, so Press is used and the flight is waited for only
    // after the confirmation.
    Press(*GridCell(*screen, worn));
    ASSERT_EQ(Top(), UIType::UIEquipUpQualityTip);
    auto* tip = UIManager::Ins->GetTopUIRes().Get<UIEquipUpQualityTip>(UIType::UIEquipUpQualityTip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->destext->text(), "worn?");
    EXPECT_EQ(screen->GetChooseCount(), 1) << "nothing is chosen before the warning is confirmed";
    TapButton("ComposeTipConfirmButton");
    Run(1.1f);
    EXPECT_EQ(screen->GetChooseCount(), 2);
    EXPECT_EQ(screen->choice().At(1)->id(), worn);

    Tap(*screen, capped);
    EXPECT_EQ(screen->GetChooseCount(), 3);
    EXPECT_TRUE(screen->upbtn->enabled());
    // 20 for the main piece, 40 for the worn head of the same record and 20 for the capped head of
    // the same type make 80.
    EXPECT_EQ(screen->uprate->text(), "Rate 80%");

    // Tapping the main piece's slot empties all three slots, and without a main piece no quality
    // is locked out any longer.
    Press(*screen->SlotCells()[0]);
    EXPECT_EQ(screen->GetChooseCount(), 0);
    EXPECT_FALSE(screen->upbtn->enabled());
    for (UIItemBoxEquip* slot : {screen->SlotCells()[0], screen->SlotCells()[1], screen->SlotCells()[2]})
        EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_FALSE(Locked(GridCell(*screen, other)));
}

TEST_F(ComposeTest, APieceTakenOutBeforeItLandsNeverShowsInItsSlot) {
    const int main = Own(kHead, 1);
    const int second = Own(kHead, 1);
    UIEquipLevelUpQuality* screen = OpenCompose();
    Tap(*screen, main);
    Press(*GridCell(*screen, second));
    Run(0.3f);
    // The piece joins the choice as soon as it is tapped, while its copy is still flying. At 0.3 s
    // it can therefore be removed from slot 1 before it has landed there.
    screen->RemoveChooseEquip(*screen->choice().At(1));
    // Together with the first 0.3 s this passes the 1.1 s that Tap allows for a flight, so a late
    // landing would have filled the slot by now.
    Run(1.0f);
    EXPECT_EQ(screen->GetChooseCount(), 1);
    EXPECT_FALSE(screen->SlotCells()[1]->gameObject().activeSelf());
}

TEST_F(ComposeTest, AChosenPieceFlyingToItsSlotLetsTapsThroughToWhatItPassesOver) {
    const int main = Own(kHead, 1);
    const int second = Own(kHead, 1);
    UIEquipLevelUpQuality* screen = OpenCompose();
    Tap(*screen, main);
    Press(*GridCell(*screen, second));
    Run(0.5f);  // mid-flight
    engine::Transform& flights = screen->gameObject().GetComponent<UIEquipUpQualityAnimation>()->animationcontent->transform();
    ASSERT_GT(flights.childCount(), 0);
    // Flying copies are children of animationcontent, and the last child is the newest one, that
    // of the second piece.
    engine::SceneObject& copy = flights.GetChild(flights.childCount() - 1)->gameObject();
    ASSERT_TRUE(copy.activeInHierarchy());
    const engine::RectTransform& at = engine::RectTransform::Of(copy);
    // A hit may land on a part inside the copy, so the parents of each hit are followed up to the
    // root to see whether the copy is among them.
    for (const engine::RaycastResult& hit : engine::EventSystem::Get().RaycastAll(CentreOf(at)))
        for (const engine::Transform* t = &hit.gameObject->transform(); t; t = t->parent())
            EXPECT_NE(&t->gameObject(), &copy) << "the flying copy took the tap";
}

TEST_F(ComposeTest, ThreePiecesComposeIntoAHigherQualityThatIsSaved) {
    const int main = Own(kHead, 1);
    const int a = Own(kHead, 1);
    const int b = Own(kHead, 1);
    UIEquipLevelUpQuality* screen = OpenCompose();
    for (int id : {main, a, b}) Tap(*screen, id);
    // 99 is the highest possible draw and wins only at a rate of 100, which three heads of one
    // record reach: 20 + 40 + 40.
    Draw(99);  // three of one record always succeed
    TapButton("ComposeButton");
    Run(0.1f);
    ASSERT_EQ(Top(), UIType::UIQualityUpSuccess);
    EXPECT_EQ(screen->GetChooseCount(), 0) << "the choice empties as the result opens";

    // Read while the result is still playing: the save belongs to the compose itself and does not
    // wait for the player to confirm. The main piece keeps its id and rises to quality 2, and both
    // materials are gone.
    const std::optional<rec::PrefileData> disk = OnDisk();
    ASSERT_TRUE(disk);
    ASSERT_EQ(disk->equiplist_size(), 1);
    EXPECT_EQ(disk->equiplist(0).id(), main);
    EXPECT_EQ(disk->equiplist(0).equip().quality(), 2);

    UIQualityUpSuccess* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_FALSE(result->closebtn->activeSelf()) << "the sequence plays first";
    // The success sequence is looked at twice: after 1.8 s its content is visible, and after
    // another 3.8 s it has finished.
    Run(1.8f);
    auto* anim = result->gameObject().GetComponent<UIQualityUpAnimation>();
    EXPECT_TRUE(anim->successcontent->gameObject().activeSelf());
    EXPECT_FALSE(anim->failurecontent->gameObject().activeSelf());
    Run(3.8f);
    EXPECT_TRUE(anim->finished());
    // These match equipPlusMaxLevels in the table, counted from 0: quality 1 has 20 and quality 2
    // has 30.
    EXPECT_EQ(result->levelattitem->attvalue->text(), "20");
    EXPECT_EQ(result->levelattitem->attcomparevalue->text(), "30");
    TapButton("QualityUpConfirmButton");
    EXPECT_EQ(Top(), UIType::UIEquipLevelUpQuality) << "nothing was returned, so no reward list";
}

TEST_F(ComposeTest, AFailedComposeRefundsLevelledMaterialAndKeepsTheMainPiece) {
    const int main = Own(kHead, 1);
    const int wing = Own(kWing, 1, 2);    // gives back 3 materials and 600 gold
    const int gun = Own(kWeapon, 1, 0);   // gives back nothing
    const int goldBefore = Rec().gold();
    UIEquipLevelUpQuality* screen = OpenCompose();
    Tap(*screen, main);
    // The wing is not worn, but it is levelled, and that brings up the warning too. The gun at
    // level 0 below needs no confirmation.
    Press(*GridCell(*screen, wing));
    TapButton("ComposeTipConfirmButton");
    Run(1.1f);
    Tap(*screen, gun);
    ASSERT_EQ(screen->GetChooseCount(), 3);
    // Head, wing and gun have three different types, so the rate is 20 + 10 + 10 = 40. The draw
    // must be below the rate to win: 39 would succeed.
    Draw(40);  // a chance of 40 fails on 40
    TapButton("ComposeButton");
    Run(0.1f);
    UIQualityUpSuccess* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsSuccess());
    ASSERT_TRUE(result->spendreturn());
    // One entry is for the materials and one for the gold, and the reward list at the end shows
    // the same two.
    EXPECT_EQ(result->spendreturn()->size(), 2u);
    EXPECT_EQ(EquipMaterial(), 3);
    EXPECT_EQ(Rec().gold(), goldBefore + 600);
    const std::optional<rec::PrefileData> disk = OnDisk();
    ASSERT_TRUE(disk);
    // Failure still uses up the wing and the gun; the head is what remains, with its quality of 1
    // unchanged.
    ASSERT_EQ(disk->equiplist_size(), 1);
    EXPECT_EQ(disk->equiplist(0).equip().quality(), 1);

    // The failure sequence has ended by 3.5 s, earlier than the 5.6 s allowed for a success.
    Run(3.5f);
    auto* anim = result->gameObject().GetComponent<UIQualityUpAnimation>();
    EXPECT_TRUE(anim->failurecontent->gameObject().activeSelf());
    EXPECT_TRUE(anim->finished());
    EXPECT_FALSE(result->vediotoggle->gameObject().activeSelf()) << "no video was available at the opening";
    TapButton("QualityUpConfirmButton");
    ASSERT_EQ(Top(), UIType::UIShowReward) << "closing lists what came back";
    auto* list = UIManager::Ins->GetTopUIRes().Get<UIShowReward>(UIType::UIShowReward);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cells().Count(), 2);
}

TEST_F(ComposeTest, AWatchedRetryReplaysTheResultOnceAndAnUnwatchedOneLeavesTheScreenUsable) {
    struct Case {
        const char* what;
        int answer;
        int quality;
        bool success;
    };
    const Case cases[] = {{"watched and won", 1, 2, true}, {"not watched", 2, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run on one record, so the pieces left over from the first are cleared before
        // new ones are added.
        Rec().clear_equiplist();
        const int main = Own(kHead, 1);
        const int wing = Own(kWing, 1);
        const int gun = Own(kWeapon, 1);
        // The video has to be ready before the compose, because the retry is offered according to
        // what was available when the result opened.
        videos.available = true;
        UIEquipLevelUpQuality* screen = OpenCompose();
        ASSERT_NE(screen, nullptr);
        // The materials are neither worn nor levelled, so no warning interrupts the taps and
        // nothing is refunded at the end.
        for (int id : {main, wing, gun}) Tap(*screen, id);
        Draw(40);
        TapButton("ComposeButton");
        Run(0.1f);
        UIQualityUpSuccess* result = Result();
        ASSERT_NE(result, nullptr);
        Run(3.5f);
        ASSERT_TRUE(result->vediotoggle->gameObject().activeSelf());
        // 0 wins at any rate above 0, so the retry succeeds if it is rolled. The quality of 1 in
        // the second case thus shows that an unwatched video brings no roll.
        Draw(0);
        // While the toggle is shown, confirming starts the video instead of closing the screen.
        // The same button closes it further down, once the retry is used up.
        TapButton("QualityUpConfirmButton");
        EXPECT_FALSE(result->vediotoggle->gameObject().activeSelf()) << "one retry per compose";
        EXPECT_FALSE(result->closebtn->activeSelf()) << "the screen waits for the video";
        Run(0.1f);
        // An answer of 1 reports the video as watched and 2 as not watched.
        videos.Answer(c.answer);
        Run(0.2f);
        EXPECT_EQ(ItemConfig::GetIns().GetEquipByID(main)->equip().quality(), c.quality);
        EXPECT_EQ(result->IsSuccess(), c.success);
        if (c.success) {
            EXPECT_FALSE(result->closebtn->activeSelf()) << "the result replays from the merge";
            // The replay takes as long as a first success, and the close button returns when it
            // ends. After an unwatched video there is no replay and the button is back at once.
            Run(5.6f);
            EXPECT_TRUE(result->gameObject().GetComponent<UIQualityUpAnimation>()->successcontent->gameObject().activeSelf());
        }
        EXPECT_TRUE(result->closebtn->activeSelf());
        TapButton("QualityUpConfirmButton");
        EXPECT_EQ(Top(), UIType::UIEquipLevelUpQuality);
        // Closes the compose screen and gives it time to go, so that the next case opens a new
        // one.
        screen->CloseUI();
        Run(0.5f);
    }
}

}  // namespace
}  // namespace game::test
