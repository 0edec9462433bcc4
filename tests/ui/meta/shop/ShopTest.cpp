// The shop page in the lobby: its tiles as the tables and the day's counts fill them, purchases
// through the tiles, the chest reveal, and the item source links.
#include <gtest/gtest.h>

#include "data/iap/IapConfig.h"
#include "data/iap/IapManager.h"
#include "data/iap/IapPlatform.h"
#include "data/files/AcountData.h"
#include "data/record/ItemData.h"
#include "data/record/ItemDataConfig.h"
#include "data/record/LootDataConfig.h"
#include "data/record/LootPoor.h"
#include "data/transactions/VideoBridge.h"
#include "tests/ParseText.h"
#include "tests/data/FakeVideos.h"
#include "tests/ui/framework/TapButton.h"
#include "tests/ui/meta/lobby/LobbyFixture.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/rewards/RewardScreens.h"
#include "ui/meta/rewards/UIReward.h"
#include "ui/meta/rewards/UIRewardAnimation.h"
#include "ui/meta/shop/ShopScreens.h"
#include "ui/meta/shop/UIChestBoxShow.h"
#include "ui/framework/UIPlaySoundMusic.h"
#include "ui/meta/shop/UICostChest.h"
#include "ui/meta/shop/UICurrencyChest.h"
#include "ui/meta/shop/UIGetJump.h"
#include "ui/meta/shop/UIGetJumpItem.h"
#include "ui/meta/shop/UIShopBoard.h"
#include "ui/meta/shop/UIShopItem.h"

namespace game::test {
namespace {

// The prices and numbers here are what the tests calculate with: the gem chest costs 280, the gold
// chest 2000, and the two gem packs give 100 and 600. A change to a row changes the expected
// balances below.
const char* kTable = R"(
itemDatas { key: 10034 value { ID: 10034 itemType: Gold iconName: "gold" currencyData { munber: 1 } } }
itemDatas { key: 20035 value { ID: 20035 itemType: Gem iconName: "gem" currencyData { munber: 1 } } }
itemDatas { key: 180069 value { ID: 180069 itemType: EquipPlusItem equipPlusItemData { plusType: Equip number: 1 } } }
itemDatas { key: 130005 value { ID: 130005 itemType: ShopChest nameId: 30019 desId: 31019 costChestData { costType: Gem price: 280 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 50 } } } }
itemDatas { key: 130029 value { ID: 130029 itemType: ShopChest costChestData { costType: Gem price: 980 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 5 } } } }
itemDatas { key: 130030 value { ID: 130030 itemType: ShopChest costChestData { costType: Vedio price: 0 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 10 } } } }
itemDatas { key: 130040 value { ID: 130040 itemType: ShopChest costChestData { costType: Gold price: 2000 hightLootCount: 1 lootPoor { poorids: 0 countsWeights: 1 paras: 5 } } } }
itemDatas { key: 150075 value { ID: 150075 itemType: ShopItem costItemData { costType: Vedio itemdataid: 10034 itempara: 500 } } }
itemDatas { key: 160001 value { ID: 160001 itemType: ShopGold shopGoldData { price: 100 power: 10 clearlevels: [0, 1, 2] numbers: [100, 200, 300] } } }
itemDatas { key: 110001 value { ID: 110001 itemType: IapGem iapItemData { iapType: Gem value: 100 IapID: 0 } } }
itemDatas { key: 110002 value { ID: 110002 itemType: IapGem iapItemData { iapType: Gem value: 600 IapID: 1 } } }
)";
// The pool has a single item, so a draw has no choice but 10034 and the chest's content is
// predictable.
const char* kLoot = "levelLoots { itemid: [10034] itemWeight: [1] }";
// The two products belong to the packs with IapID 0 and 1. Their default prices are what the tiles
// show until a store price arrives.
const char* kProducts = R"(
iapDatas { iapID: Iap_gem_100 defaultPriceStr: "$0.99" amount: 99 }
iapDatas { iapID: Iap_gem_600 defaultPriceStr: "$4.99" amount: 499 }
)";

// In simulated mode the purchase is answered by IapManager after a fixed time, so Call and Listen
// can stay empty. Tests have to wait kSimulatedAnswerRealSeconds before they look for the result.
class SimulatedStore : public IapPlatform {
public:
    Mode GetMode() override { return Mode::Simulated; }
    std::string ChannelName() override { return "win"; }
    void Call(const std::string&, std::vector<std::string>) override {}
    void Listen(engine::Component&, const std::string&, Handler) override {}
};

class ShopTest : public LobbyFixture {
public:
    // Tables, texts, screens and the shop page are registered here, before a test calls Lobby(),
    // because the tiles are filled from them when the lobby is built.
    void SetUp() override {
        LobbyFixture::SetUp();
        ItemDataConfig::SetTable(ParseText<rec::ItemDataConfig>(kTable));
        LootDataConfig::SetTable(ParseText<rec::LootDataConfig>(kLoot));
        // Chest contents are drawn through this installed function, which is taken out again in
        // TearDown.
        ItemData::SetPoolDraw(&LootPoor::RewardItemWeights);
        IapConfig::SetTable(ParseText<rec::IapConfig>(kProducts));
        IapPlatform::Install(&store);
        VideoBridge::Install(&noVideo);
        // A purchase needs an account name. One test empties it later to make a purchase fail.
        AcountData::GetIns().Data().set_acountname("tester");
        UseTexts(LangText::en, {{15001, "Free"}, {15013, "Not enough gems."}, {17175, "Left today: %s/%a"},
                                {17222, "Left today: %s/%a"}, {10049, "No video"}, {12199, "Chapters"},
                                {12200, "Daily tasks"}, {12198, "Shop"}, {30019, "Gem chest"},
                                {46110, "Not enough gold."}, {15012, "No talent can be levelled up now."},
                                {46111, "Not saved"}});
        LobbyScene::AddScreens(RegisterRewardScreens);
        LobbyScene::AddScreens(RegisterShopScreens);
        RegisterShopBoard();
    }
    // The store and the video bridge hold addresses of members of this fixture, so both are
    // removed before it is destroyed. The pages, tables and draw function are static and would
    // otherwise reach the next test.
    void TearDown() override {
        LobbyPages::Clear();
        IapPlatform::Install(nullptr);
        VideoBridge::Install(nullptr);
        IapConfig::Reset();
        ItemData::SetPoolDraw(nullptr);
        LootDataConfig::Reset();
        LobbyFixture::TearDown();
    }
    // The first component of that kind on an object of that name among the screens.
    template <class T>
    static T* Find(const std::string& objectName) {
        engine::SceneObject* screens = UIManager::Ins ? UIManager::Ins->uipara.Get() : nullptr;
        if (screens)
            for (T* c : screens->GetComponentsInChildren<T>())
                if (c->gameObject().name() == objectName) return c;
        return nullptr;
    }
    // A missing label reads as a marker text, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static UIType Top() { return UIManager::Ins->GetTopUIRes().uitype; }

    SimulatedStore store;
    // Built with false, it has no video to offer, so a video tile ends in the "No video" message.
    FakeVideos noVideo{false};
};

TEST_F(ShopTest, TilesShowTheTablesAndTheDaysCounts) {
    // The day's counts and the chapter progress are set before the lobby exists, so the tiles show
    // them from their first filling. A later change needs an explicit refresh.
    record->Data().set_vedioboxdaynum(3);
    record->Data().set_vediogoldnum(7);
    record->Data().clear_normalleveldatas();
    // Two chapters, the first with 10 maps cleared and the second with none, which makes one
    // chapter complete.
    for (int maps : {10, 0}) record->Data().add_normalleveldatas(maps);
    Lobby();
    auto* board = Find<UIShopBoard>("shopboard");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->m_gemList.size(), 2u);
    EXPECT_EQ(TextOf(board->m_gemList[1]->price), "$4.99");
    EXPECT_EQ(TextOf(board->m_gemList[1]->num), "<size=25>x </size>600");
    // The store's own prices come later: the gem packs take them when the page is redrawn.
    IapConfig::GetIns().GetIapData(1)->LocationPrice = "5,49 EUR";
    // Changing the product data alone does not touch a tile. The page has to be redrawn before the
    // label follows.
    UIMain::Current()->ScrollPage->ResetAllInfo();
    EXPECT_EQ(TextOf(board->m_gemList[1]->price), "5,49 EUR");
    // One normal chapter fully cleared: the offer's second step, times its power.
    auto* offer = Find<UICurrencyChest>("currencytile");
    for (UICurrencyChest* c : UIManager::Ins->uipara->GetComponentsInChildren<UICurrencyChest>())
        if (c->m_itemdata && c->m_itemdata->id() == 160001) offer = c;
    ASSERT_NE(offer, nullptr);
    // One complete chapter picks the entry for clear level 1, which is 200, and the power of 10
    // makes it 2000.
    EXPECT_EQ(TextOf(offer->num), "<size=25>x </size>2000");

    auto* video = Find<UICostChest>("ChestTile130030");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(TextOf(video->price), "Free");
    // Three of ten openings are used, which leaves 7.
    EXPECT_EQ(TextOf(video->canOpenCount), "Left today: 7/10");
    EXPECT_FALSE(video->dimobj->activeSelf());
    // 12 is more than the daily limit of 10. The remainder stops at 0 instead of going to -2, and
    // the tile is dimmed.
    record->Data().set_vedioboxdaynum(12);
    video->SetBoxState();
    EXPECT_EQ(TextOf(video->canOpenCount), "Left today: 0/10");
    EXPECT_TRUE(video->dimobj->activeSelf());

    auto* videoGold = Find<UIShopItem>("VideoGoldTile");
    ASSERT_NE(videoGold, nullptr);
    EXPECT_EQ(TextOf(videoGold->number), "x500");
    // The same holds for the gold tile: 7 used out of 5 reads as 0 left.
    EXPECT_EQ(TextOf(videoGold->buycounttext), "Left today: 0/5");
    EXPECT_TRUE(videoGold->dimobj->activeSelf());
}

TEST_F(ShopTest, AGemChestOpensItsRevealOrSaysTheGemsAreShort) {
    Lobby();
    // The new record has no gems, so the price of 280 cannot be paid and the balance has to stay
    // untouched.
    TapButton("ShopChest130005");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Not enough gems.");
    EXPECT_EQ(record->Data().gem(), 0);

    // 600 gems pay for two chests at 280 each: 320 remain after the first and 40 after the second,
    // which is too little for a third.
    record->Data().set_gem(600);
    TapButton("ShopChest130005");
    RunUntilSettled();
    ASSERT_EQ(Top(), UIType::UIChestBoxShow);
    auto* show = UIManager::Ins->GetTopUIRes().Get<UIChestBoxShow>(UIType::UIChestBoxShow);
    ASSERT_EQ(show->m_itemlist.size(), 1u);
    EXPECT_EQ(record->Data().gem(), 320);
    // The chest model's sound player waits switched off until the chest opens.
    Run(0.5f);
    ASSERT_TRUE(show->boxitem);
    auto* sound = show->boxitem->GetComponent<UIPlaySoundMusic>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->enabled());
    Run(2.5f);
    // The sound pointer was taken from the chest model earlier, so the model has to be still there
    // before the pointer is used again.
    ASSERT_TRUE(show->boxitem);
    EXPECT_TRUE(sound->enabled());
    EXPECT_TRUE(show->closeBtn->gameObject().activeSelf());
    EXPECT_TRUE(show->buyagainBtn->gameObject().activeSelf());
    ASSERT_EQ(show->m_itemboardlist.size(), 1u);
    // The item's cell hangs below its own board, so the two lists have to stay in step by index.
    EXPECT_EQ(show->m_uiobjlist[0]->transform().parent(), &show->m_itemboardlist[0]->transform());

    // Again, with the gems for one more: a new reveal; then the gems run short.
    const auto firstCell = show->m_uiobjlist[0];
    TapButton("ChestBuyAgainButton");
    RunUntilSettled();
    EXPECT_EQ(record->Data().gem(), 40);
    EXPECT_FALSE(firstCell);
    ASSERT_EQ(show->m_uiobjlist.size(), 1u);
    // The second reveal needs time to finish before its buttons can be used again.
    Run(3);
    TapButton("ChestBuyAgainButton");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Not enough gems.");
    TapButton("ChestCloseButton");
    Run(0.5f);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
    // The chest's content flies in when the reveal is closed, not when the chest is bought.
    EXPECT_NE(Find<UIRewardAnimation>("uirewardanimation"), nullptr);
}

TEST_F(ShopTest, AStorePackIsGrantedThroughItsTileAndAFailedOneGivesTheHeaderBack) {
    UIMain& lobby = Lobby();
    TapButton("ShopCurrency110001");
    // The header stops refreshing from the tap until the purchase has ended.
    EXPECT_FALSE(lobby.isRefresh);
    // The extra half second puts the test safely past the simulated answer.
    Run(IapManager::kSimulatedAnswerRealSeconds + 0.5f);
    RunUntilSettled();
    EXPECT_EQ(record->Data().gem(), 100);
    EXPECT_TRUE(lobby.isRefresh);
    ASSERT_EQ(Top(), UIType::UIReward);
    auto* reward = UIManager::Ins->GetTopUIRes().Get<UIReward>(UIType::UIReward);
    ASSERT_EQ(reward->itemlist().size(), 1u);
    // The reward popup shows the pack's 100 gems, the same amount that was added to the record.
    EXPECT_EQ(Item::Count(*reward->itemlist()[0]), 100);
    reward->CloseUI();
    Run(0.5f);

    // Without an account name the purchase ends at once, so there is no wait for the store's
    // answer here. The gems stay at 100 and the header has to be released all the same.
    AcountData::GetIns().Data().set_acountname("");
    TapButton("ShopCurrency110002");
    RunUntilSettled();
    EXPECT_EQ(record->Data().gem(), 100);
    EXPECT_TRUE(lobby.isRefresh);
}

TEST_F(ShopTest, AShortGoldChestAndAPurchaseThatCannotBeSavedSayWhy) {
    UIMain& lobby = Lobby();
    // The new record's gold does not reach the price of 2000.
    TapButton("ShopChest130040");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Not enough gold.");

    // A folder holds the progress record's place: the confirmed pack cannot be written.
    const std::string recordFile = s_dir + PrefileData::prefilepath;
    // The file has to go first, because a folder cannot be created where a file stands. The inner
    // folder keeps the outer one from being empty, so a plain remove or a rename over it fails as
    // well.
    std::filesystem::remove(recordFile);
    std::filesystem::create_directories(recordFile + "/blocked");
    TapButton("ShopCurrency110001");
    Run(IapManager::kSimulatedAnswerRealSeconds + 0.5f);
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "Not saved");
    EXPECT_TRUE(lobby.isRefresh);
    // No reward popup may open for a pack that was not written, so the lobby is still the top
    // screen.
    EXPECT_EQ(Top(), UIType::UIMain);
    // Removes the folder with its content, so that the path is free again.
    std::filesystem::remove_all(recordFile);
}

TEST_F(ShopTest, AVideoTileWithoutAVideoOnlySaysSo) {
    Lobby();
    TapButton("ShopChest130030");
    RunUntilSettled();
    EXPECT_EQ(LastToast(), "No video");
    // The reveal does not open without a watched video, even though the day's openings are not
    // used up.
    EXPECT_EQ(Top(), UIType::UIMain);
}

TEST_F(ShopTest, ItemSourcesListTheUnlockedPagesAndGoThere) {
    UIMain& lobby = Lobby();
    struct Case {
        int itemid;
        int entries;  // shown with tasks still locked: the daily tasks entry is hidden
    };
    // Gold and the equipment material each have two reachable sources, while gems have none, so
    // their list stays empty.
    for (Case c : {Case{10034, 2}, Case{180069, 2}, Case{20035, 0}}) {
        Open(UIType::UIGetJump);
        auto* jump = UIManager::Ins->GetTopUIRes().Get<UIGetJump>(UIType::UIGetJump);
        ASSERT_NE(jump, nullptr);
        rec::Item item;
        item.set_itemplantformid(c.itemid);
        // The count goes into the kind that belongs to the id, as the item carries its amount in a
        // submessage of its own type.
        if (c.itemid == 10034) item.mutable_golditem()->set_count(5);
        if (c.itemid == 180069) item.mutable_equipplus()->set_count(5);
        if (c.itemid == 20035) item.mutable_gemitem()->set_count(5);
        jump->SetInfo(item);
        // A locked source remains in the list as an inactive child, so the active children are
        // counted and not the children as such.
        int shown = 0;
        for (int i = 0; i < jump->content->transform().childCount(); ++i)
            shown += jump->content->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.entries) << c.itemid;
        jump->CloseUI();
        Run(0.5f);
    }
    Open(UIType::UIGetJump);
    auto* jump = UIManager::Ins->GetTopUIRes().Get<UIGetJump>(UIType::UIGetJump);
    rec::Item gold;
    gold.set_itemplantformid(10034);
    gold.mutable_golditem()->set_count(1);
    jump->SetInfo(gold);
    // The index includes the hidden daily tasks entry, which is why the shop is at 2 although just
    // two entries are visible.
    auto* shop = jump->content->transform().GetChild(2)->gameObject().GetComponent<UIGetJumpItem>();
    ASSERT_EQ(shop->m_jumptype, JumpType::Shop);
    shop->OnClickGoToBtn();
    Run(0.5f);
    // The target page is checked, which holds even if the scrolling has not come to rest. The jump
    // also has to close its own popup.
    EXPECT_EQ(lobby.ScrollPage->TargetPage(), ScrollPage::Shop);
    EXPECT_EQ(UIManager::Ins->GetPushUICount(), 0);
}

}  // namespace
}  // namespace game::test
