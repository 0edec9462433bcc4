#pragma once
// The text ids of the shop's tiles and screens.
namespace game {

struct ShopTexts {
    static constexpr int kNoVideo = 10049;
    static constexpr int kWatch = 10512;
    static constexpr int kFree = 15001;
    static constexpr int kNoGems = 15013;
    static constexpr int kVideoChestLeft = 17175;
    static constexpr int kVideoGoldLeft = 17222;
    // Item sources: shop, levels, daily tasks, achievements.
    static constexpr int kJumpShop = 12198;
    static constexpr int kJumpLevel = 12199;
    static constexpr int kJumpDailyTask = 12200;
    static constexpr int kJumpAchievement = 12201;
    // Titles and captions of the shop's own screens.
    static constexpr int kShopTitle = 46101;
    static constexpr int kChests = 46102;
    static constexpr int kGemPacks = 46103;
    static constexpr int kGold = 46104;
    static constexpr int kBuyEnergy = 46105;
    static constexpr int kBuyAgain = 46106;
    static constexpr int kClose = 43619;
    static constexpr int kYouGot = 46107;
    static constexpr int kWhereToGet = 44702;
    static constexpr int kGo = 46109;
    static constexpr int kNoGold = 46110;
    static constexpr int kPurchaseNotSaved = 46111;
};

}  // namespace game
