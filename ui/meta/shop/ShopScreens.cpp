/*
 * Builds the shop's object trees: the board on the lobby's shop page and the templates of four
 * screens. Each builder lays out the objects, attaches the component that holds the behaviour,
 * stores the labels, icons and buttons in that component's public fields and binds taps to its
 * methods. Labels created with an empty text are left for the components to fill. On the board the
 * order matters: rows and tile templates are set first, then Build runs, and the generated tiles
 * are named last.
 */
#include "ui/meta/shop/ShopScreens.h"

#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"
#include "data/record/ItemDataConfig.h"
#include "data/shop/OpenChestAction.h"
#include "data/shop/ShopItemAction.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIPlaySoundMusic.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/shop/BoxEffectPlay.h"
#include "ui/meta/shop/ShopTexts.h"
#include "ui/meta/shop/ShopUi.h"
#include "ui/meta/shop/UIBuyPower.h"
#include "ui/meta/shop/UIChestBoxShow.h"
#include "ui/meta/shop/UICostChest.h"
#include "ui/meta/shop/UICurrencyChest.h"
#include "ui/meta/shop/UIGetJump.h"
#include "ui/meta/shop/UIGetJumpItem.h"
#include "ui/meta/shop/UIShopBoard.h"
#include "ui/meta/shop/UIShopEnergy.h"
#include "ui/meta/shop/UIShopItem.h"
#include "ui/meta/shop/UIShopTiShi.h"

namespace game {
namespace {

using W = MetaWidgets;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// Used for the chest tile, for the button that covers it and, through its height, for the row that
// holds the tiles. The step of 180 between tiles in BuildBoard is a separate number and has to
// stay above the width of 170 to keep them apart.
constexpr Vector2 kChestTile{170, 250};
constexpr Vector2 kCurrencyTile{220, 200};
// The chest model lives in the reveal's model anchor, whose units are this many canvas units.
constexpr float kModelUnit = 40;
// The right-hand tile of the energy popup. The left-hand one takes its id from UIBuyPower.
constexpr int kGemEnergyId = 150050;

// The shop's chests, left to right: gold, gem, high and video chest.
constexpr int kChestIds[] = {130040, 130005, 130029, 130030};

std::string T(int id) { return ShopUi::Text(id); }

// Makes a square picture. With no icon name it is left without a sprite, for the component that
// receives the reference to set later. The white tint keeps the sprite's own colours, and the kept
// aspect stops a picture that is not square from being stretched.
engine::UIImage& Icon(engine::Transform& parent, const std::string& name, Vector2 pos, float side,
                      const std::string& iconName = "") {
    RectTransform& rt = W::Child(parent, name, pos, {side, side});
    engine::UIImage& img = W::Picture(rt, engine::Color{1, 1, 1, 1});
    img.SetPreserveAspect(true);
    if (!iconName.empty()) img.SetSprite(UIIcons::Picture(iconName));
    return img;
}

// A popup's close button at y below its centre.
void CloseButton(engine::Transform& panel, const std::string& name, float y, std::function<void()> onClick) {
    RectTransform& close = W::Child(panel, name, {0, y}, {360, 80});
    W::NamedButton(close, UISkin::kMuted, std::move(onClick));
    W::Caption(close, T(ShopTexts::kClose), 28, W::kUsableFont);
}

// A card that is one big button.
RectTransform& Tile(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                    std::function<void()> onClick) {
    RectTransform& rt = W::Child(parent, name, pos, size);
    W::NamedButton(rt, W::kCard, std::move(onClick));
    return rt;
}

// A dark veil over a tile that is used up, with the tile's count still readable on it.
engine::SceneObject& DimOver(RectTransform& tile) {
    // The veil is made last among the tile's texts and pictures by both callers, so it lies over
    // them, and its alpha of 0.55 lets the count show through. It starts hidden and is handed to
    // the tile's component as dimobj.
    RectTransform& dim = W::Fill(tile.transform(), "dim");
    W::Picture(dim, engine::Color{0, 0, 0, 0.55f}, true);
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

void SectionTitle(engine::Transform& page, const std::string& name, float y, int textId) {
    W::Label(W::Child(page, name, {0, y}, {700, 40}), T(textId), 28, TextAnchor::MiddleLeft, W::kSoftText);
}

// Builds one chest tile. The component sits on the outer object and the tap button is a child of
// it, so the texts, the veil and the tip button all hang under the button. gemChest may be null;
// it is filled by the gem chest's tile and left alone by the others.
void ChestTile(engine::Transform& row, int id, Vector2 pos, engine::Ref<RectTransform>* gemChest) {
    // The record can be missing. The tile is still built then, with description id 0 and, since it
    // counts as neither gold nor video, with the gem icon.
    const rec::ItemData* d = ItemDataConfig::GetIns().GetItemData(id, rec::ItemData::kCostChestData);
    RectTransform& rt = W::Child(row, "ChestTile" + std::to_string(id), pos, kChestTile);
    auto* chest = rt.gameObject().AddComponent<UICostChest>();
    chest->itemPlantformID = id;
    chest->tishiTextID = d ? d->desid() : 0;
    RectTransform& tap = Tile(rt.transform(), "ShopChest" + std::to_string(id), {0, 0}, kChestTile,
                              W::Call(chest, &UICostChest::OnClickOpenChest));
    engine::Transform& t = tap.transform();
    chest->nametext = &W::Label(W::Child(t, "name", {0, 100}, {160, 34}), "", 22);
    chest->icon = &Icon(t, "icon", {0, 20}, 110);
    const bool gold = d && d->costchestdata().costtype() == rec::CostChestData::Gold;
    const bool video = d && d->costchestdata().costtype() == rec::CostChestData::Vedio;
    if (!video) Icon(t, "currency", {-55, -62}, 30, gold ? "gold" : "gem");
    // A video chest has no currency icon, so its price text is centred at x 0. With an icon at -55
    // the text moves to 26 and is aligned left, to follow the icon.
    chest->price = &W::Label(W::Child(t, "price", {video ? 0.0f : 26.0f, -62}, {110, 36}), "", 24,
                             video ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft, W::kAccent);
    chest->canOpenCount = &W::Label(W::Child(t, "count", {0, -100}, {160, 28}), "", 17, TextAnchor::MiddleCenter,
                                    W::kSoftText);
    chest->dimobj = &DimOver(tap);
    // Makes the chest model for the reveal. It captures the id alone and looks the record up again
    // at each call, so it does not depend on this tile's local pointers. Without a record the
    // picture falls back to "chest1".
    chest->boxobj = [id](engine::Transform* parent) -> engine::SceneObject* {
        const rec::ItemData* rec = ItemDataConfig::GetIns().GetItemData(id);
        engine::SceneObject* model = UIScreenTemplate::CreateChild(*parent, "chestmodel");
        RectTransform& m = RectTransform::Of(*model);
        // Sizes in here are in model units, because the reveal scales its anchor by kModelUnit: 6
        // units come to 6 x 40 = 240 canvas units, and the burst's 11 units to 440, so the burst
        // reaches beyond the chest on all sides.
        m.SetSizeDelta({6, 6});
        W::Picture(m, engine::Color{1, 1, 1, 1}).SetSprite(UIIcons::Picture(rec ? rec->iconname() : "chest1"));
        auto* eff = model->AddComponent<BoxEffectPlay>();
        // The model is its own effect parent, so the burst is created as its child and shares the
        // anchor's scale. openSoundTime stays at its default of 0, so no delay is added before the
        // burst.
        eff->effposition = model;
        eff->boxeff = [](engine::Transform* at) -> engine::SceneObject* {
            RectTransform& burst = W::Child(*at, "openburst", {0, 0}, {11, 11});
            engine::UIImage& img = W::Picture(burst, engine::Color{1, 0.85f, 0.4f, 0.45f});
            img.SetSprite(W::Dot(engine::Color{1, 1, 1, 1}));
            // Moves the burst in front of the model's other children in sibling order, so it is
            // drawn before them and does not cover them.
            burst.transform().SetAsFirstSibling();
            return &burst.gameObject();
        };
        // The opening's sound: the reveal switches the player on as the chest opens.
        auto* sound = model->AddComponent<UIPlaySoundMusic>();
        sound->awakesound = UISounds::Get(SoundNames::Reward);
        sound->SetEnabled(false);
        // The model is returned inactive, and whoever calls the template has to activate it.
        model->SetActive(false);
        return model;
    };
    RectTransform& tip = W::Child(t, "ShopChestTip" + std::to_string(id), {62, 62}, {40, 40});
    W::NamedButton(tip, W::kMuted, W::Call(chest, &UICostChest::OnClickTiShiBtn));
    W::Caption(tip, "?", 24, W::kUsableFont);
    // An empty marker below the tile: half the tile's height is 125, so at y -170 it lies 45 units
    // under the lower edge.
    chest->tishipt = &W::Child(t, "tippoint", {0, -170}, {10, 10}).gameObject();
    // The outer tile is reported, not the button inside it. If the gem box id were taken out of
    // kChestIds, the board's gemChest reference would stay unset.
    if (id == OpenChestAction::kGemBoxId && gemChest) *gemChest = &rt;
}

// A currency tile template: a store pack or a gold offer, filled by SetInfo.
UITemplate CurrencyTile(bool gemPrice) {
    // gemPrice is captured by value because the template is stored on the board and called after
    // this function has returned. It adds a gem beside the price and changes nothing else: the
    // board passes false for the gem packs and true for the gold offers.
    return [gemPrice](engine::Transform* parent) -> engine::SceneObject* {
        RectTransform& rt = W::Child(*parent, "currencytile", {0, 0}, kCurrencyTile);
        auto* tile = rt.gameObject().AddComponent<UICurrencyChest>();
        // This must stay the tile's first child, since NameTiles finds the button as child 0. The
        // name given here is provisional, and NameTiles adds the record's id to it.
        RectTransform& tap = Tile(rt.transform(), "ShopCurrency", {0, 0}, kCurrencyTile,
                                  W::Call(tile, &UICurrencyChest::OnClickBuyCurrency));
        engine::Transform& t = tap.transform();
        tile->icon = &Icon(t, "icon", {0, 40}, 96);
        tile->num = &W::Label(W::Child(t, "num", {0, -30}, {200, 40}), "", 32);
        RectTransform& band = W::Child(t, "priceband", {0, -74}, {190, 40});
        UISkin::Dress(W::Picture(band, W::kAccent), UISkin::Part::Round, W::kAccent);
        if (gemPrice) Icon(band.transform(), "currency", {-50, 0}, 28, "gem");
        tile->price = &W::Label(W::Fill(band.transform(), "price"), "", 24, TextAnchor::MiddleCenter, UISkin::kDarkText);
        // Each copy starts hidden, so a tile that has not been filled yet does not show.
        rt.gameObject().SetActive(false);
        return &rt.gameObject();
    };
}

// Each generated tile's button is named after the record it sells, so scripts and tests find it.
void NameTiles(RectTransform& row) {
    // Walks the direct children of the row, so it has to run after the tiles exist and have their
    // records. A child without the component, without a record or without a button is skipped and
    // keeps its name. A tile whose record has id 7 would get a button named "ShopCurrency7".
    for (int i = 0; i < row.transform().childCount(); ++i) {
        engine::SceneObject& tile = row.transform().GetChild(i)->gameObject();
        auto* currency = tile.GetComponent<UICurrencyChest>();
        if (currency && currency->m_itemdata && tile.transform().childCount() > 0)
            tile.transform().GetChild(0)->gameObject().SetName("ShopCurrency" + std::to_string(currency->m_itemdata->id()));
    }
}

// The gold tile that is paid for by watching a video. It is placed by hand next to the gold offers
// and is no child of their row, so neither Build's tiles nor NameTiles touch its name.
void VideoGoldTile(engine::Transform& row, Vector2 pos) {
    RectTransform& rt = W::Child(row, "VideoGoldTile", pos, kCurrencyTile);
    auto* item = rt.gameObject().AddComponent<UIShopItem>();
    // Set before the button is made, because the button's name is put together from this id.
    item->itemPlantformID = ShopItemAction::kVedioGoldItemId;
    item->isVideoRewardGold = true;
    RectTransform& tap = Tile(rt.transform(), "ShopItem" + std::to_string(item->itemPlantformID), {0, 0},
                              kCurrencyTile, W::Call(item, &UIShopItem::OnClickBuyItem));
    engine::Transform& t = tap.transform();
    item->icon = &Icon(t, "icon", {0, 48}, 80);
    item->number = &W::Label(W::Child(t, "number", {0, -8}, {200, 36}), "", 30);
    item->buycounttext = &W::Label(W::Child(t, "count", {0, -40}, {200, 26}), "", 17, TextAnchor::MiddleCenter,
                                   W::kSoftText);
    RectTransform& band = W::Child(t, "priceband", {0, -76}, {190, 36});
    UISkin::Dress(W::Picture(band, UISkin::kGood), UISkin::Part::Round, UISkin::kGood);
    item->price = &W::Label(W::Fill(band.transform(), "price"), "", 22, TextAnchor::MiddleCenter, UISkin::kDarkText);
    // Comes after the price band, so the veil covers the price as well as the icon and the texts.
    item->dimobj = &DimOver(tap);
}

// Builds one energy offer. The icon is chosen here, once, from the record, while the number and
// the price are left to UIShopEnergy. A missing record gives the "energy" icon.
void EnergyTile(engine::Transform& panel, int id, Vector2 pos) {
    RectTransform& rt = W::Child(panel, "EnergyTile" + std::to_string(id), pos, {240, 260});
    auto* tile = rt.gameObject().AddComponent<UIShopEnergy>();
    tile->itemPlantformID = id;
    RectTransform& tap = Tile(rt.transform(), "ShopEnergy" + std::to_string(id), {0, 0}, {240, 260},
                              W::Call(tile, &UIShopEnergy::OnClickBuyItem));
    engine::Transform& t = tap.transform();
    const rec::ItemData* d = ItemDataConfig::GetIns().GetItemData(id);
    Icon(t, "icon", {0, 50}, 110, d ? d->iconname() : "energy");
    tile->number = &W::Label(W::Child(t, "number", {0, -30}, {220, 40}), "", 32);
    RectTransform& band = W::Child(t, "priceband", {0, -90}, {200, 44});
    UISkin::Dress(W::Picture(band, W::kAccent), UISkin::Part::Round, W::kAccent);
    // A missing record, or one without a cost part, does not count as a video offer and so gets
    // the gem icon beside its price.
    const bool video = d && d->has_costitemdata() && d->costitemdata().costtype() == rec::CostItemData::Vedio;
    if (!video) Icon(band.transform(), "currency", {-55, 0}, 30, "gem");
    tile->price = &W::Label(W::Fill(band.transform(), "price"), "", 24, TextAnchor::MiddleCenter, UISkin::kDarkText);
}

}  // namespace

// Calling BuyPower() and the other three returns a function and builds nothing, so no screen
// object exists until a table entry's template is run. A new component or screen of the shop needs
// its line here as well.
void RegisterShopScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIShopBoard>("UIShopBoard");
    ComponentRegistry::Register<UIShopItem>("UIShopItem");
    ComponentRegistry::Register<UIShopEnergy>("UIShopEnergy");
    ComponentRegistry::Register<UIShopTiShi>("UIShopTiShi");
    ComponentRegistry::Register<UIBuyPower>("UIBuyPower");
    ComponentRegistry::Register<UICostChest>("UICostChest");
    ComponentRegistry::Register<UICurrencyChest>("UICurrencyChest");
    ComponentRegistry::Register<UIChestBoxShow>("UIChestBoxShow");
    ComponentRegistry::Register<BoxEffectPlay>("BoxEffectPlay");
    ComponentRegistry::Register<UIGetJump>("UIGetJump");
    ComponentRegistry::Register<UIGetJumpItem>("UIGetJumpItem");
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIBuyPower, false, ShopScreens::BuyPower()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIShopTiShi, false, ShopScreens::ShopTiShi()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIChestBoxShow, false, ShopScreens::ChestBoxShow()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIGetJump, false, ShopScreens::GetJump()});
}

// Hands over the address of BuildBoard. The board is made when the lobby calls it with the page
// object.
void RegisterShopBoard() { LobbyPages::SetBoard(ScrollPage::Shop, &ShopScreens::BuildBoard); }

// Lays the board out from top to bottom: title, chests, gem packs, then the gold offers with the
// video tile beside them. It expects to run once per page, as each call adds another "shopboard"
// object.
void ShopScreens::BuildBoard(RectTransform& page) {
    RectTransform& body = W::Fill(page.transform(), "shopboard");
    auto* board = body.gameObject().AddComponent<UIShopBoard>();
    board->boardrect = &body;
    engine::Transform& b = body.transform();
    W::Label(W::Child(b, "title", {0, 470}, {600, 60}), T(ShopTexts::kShopTitle), 40);
    SectionTitle(b, "chestscaption", 410, ShopTexts::kChests);
    RectTransform& chests = W::Child(b, "chests", {0, 255}, {720, kChestTile.y});
    // The four tiles land at x -270, -90, 90 and 270. Each is 170 wide, which leaves gaps of 10,
    // and the outer edges at 355 stay inside half the row's width of 360. A fifth id in kChestIds
    // would land at 450, outside the row.
    float x = -270;
    for (int id : kChestIds) {
        ChestTile(chests.transform(), id, {x, 0}, &board->gemChest);
        x += 180;
    }
    SectionTitle(b, "gemscaption", 90, ShopTexts::kGemPacks);
    board->gemboard = &W::Child(b, "gemboard", {0, -30}, {720, kCurrencyTile.y});
    board->gemchest = CurrencyTile(false);
    SectionTitle(b, "goldcaption", -170, ShopTexts::kGold);
    board->goldboard = &W::Child(b, "goldboard", {-120, -290}, {240, kCurrencyTile.y});
    board->goldchest = CurrencyTile(true);
    VideoGoldTile(b, {120, -290});
    // Needs both rows and both tile templates in place, so it stays below them. The naming that
    // follows needs the tiles this call generates.
    board->Build();
    // A row reference that yields null is passed over.
    for (const auto& row : {board->gemboard, board->goldboard})
        if (RectTransform* r = row.Get()) NameTiles(*r);
}

// The popup for buying energy, with a video offer on the left and a gem offer on the right. The
// tiles are 240 wide at x -135 and 135, so their inner edges are 30 apart and the outer ones, at
// 255, stay inside the popup's half width of 300.
UITemplate ShopScreens::BuyPower() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIBuyPower");
        auto* screen = root->AddComponent<UIBuyPower>();
        engine::Transform& p = UISettingWidgets::Popup(root->transform(), {600, 560})->transform();
        W::Label(W::Child(p, "title", {0, 220}, {540, 60}), T(ShopTexts::kBuyEnergy), 40);
        EnergyTile(p, UIBuyPower::kVideoEnergyId, {-135, 20});
        EnergyTile(p, kGemEnergyId, {135, 20});
        CloseButton(p, "BuyPowerCloseButton", -210, W::Call(screen, &UIBuyPower::CloseUI));
        return root;
    };
}

// The tooltip. The closing button fills the whole root and is made before the bubble, so the
// bubble is drawn over it. The bubble and its text are passed to the component, which gets the
// description afterwards.
UITemplate ShopScreens::ShopTiShi() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIShopTiShi");
        auto* screen = root->AddComponent<UIShopTiShi>();
        // A tap anywhere closes the tooltip.
        RectTransform& closer = W::Fill(root->transform(), "ShopTipCloseButton");
        W::NamedButton(closer, engine::Color{0, 0, 0, 0.25f}, W::Call(screen, &UIShopTiShi::CloseUI));
        RectTransform& bubble = W::Child(root->transform(), "content", {0, 0}, {420, 130});
        UISkin::Dress(W::Picture(bubble, W::kPanel), UISkin::Part::Panel, W::kPanel);
        engine::Text& des = W::Label(W::Child(bubble.transform(), "des", {0, 0}, {390, 110}), "", 24);
        // Breaks a long description into lines of at most 390 units, which keeps it within the
        // bubble's width of 420.
        des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        screen->des = &des;
        screen->content = &bubble.gameObject();
        return root;
    };
}

// The chest reveal. The objects are made from back to front: backdrop, glow, chest anchor, then
// the reward area and the buttons. The chest model itself is not built here; the screen gets an
// empty anchor for it and the templates and positions it works with.
UITemplate ShopScreens::ChestBoxShow() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIChestBoxShow");
        auto* screen = root->AddComponent<UIChestBoxShow>();
        engine::Transform& r = root->transform();
        W::Picture(W::Fill(r, "backdrop"), engine::Color{0.05f, 0.06f, 0.1f, 0.96f}, true);
        RectTransform& glow = W::Child(r, "rotateObj", {0, 330}, {420, 420});
        W::Picture(glow, engine::Color{1, 0.8f, 0.35f, 0.25f}).SetSprite(W::Dot(engine::Color{1, 1, 1, 1}));
        screen->rotateObj = &glow.gameObject();
        RectTransform& anchor = W::Child(r, "boxanchor", {0, 330}, {10, 10});
        // Turns one unit under the anchor into 40 canvas units, the scale the chest models are
        // sized for. The glow is a sibling at the same spot and not a child, so its 420 are plain
        // canvas units and it shows around the chest's 240.
        anchor.transform().SetLocalScale({kModelUnit, kModelUnit, 1});
        screen->boxanchor = &anchor.gameObject();
        screen->boxposition = {0, 0, 0};
        engine::Text& got = W::Label(W::Child(r, "boardname", {0, 80}, {600, 50}), T(ShopTexts::kYouGot), 34);
        screen->boardname = &got;
        RectTransform& content = W::Child(r, "content", {0, -130}, {720, 360});
        screen->content = &content.gameObject();
        RectTransform& view = W::Child(r, "itemview", {0, -130}, {10, 10});
        view.gameObject().SetActive(false);
        screen->itemview = &view.gameObject();
        // Added to the y of -130 shared by content, itemview and rewardpos, 460 gives 330, the
        // height at which the chest anchor and the glow stand. Moving one of them means changing
        // this number too.
        screen->iteminitposition = {0, 460};
        screen->rewardpos = &W::Child(r, "rewardpos", {0, -130}, {10, 10}).gameObject();
        // Unlike the currency tile and the jump row, this template returns its board active.
        screen->littleboard = [](engine::Transform* at) -> engine::SceneObject* {
            RectTransform& board = W::Child(*at, "littleboard", {0, 0}, {330, 330});
            UISkin::Dress(W::Picture(board, W::kCard), UISkin::Part::Card, W::kCard);
            return &board.gameObject();
        };
        RectTransform& close = W::Child(r, "ChestCloseButton", {-170, -480}, {300, 100});
        // The screen keeps both buttons, this one and the buy-again one, besides binding their
        // clicks. They are 300 wide at x -170 and 170, which leaves 40 between them.
        screen->closeBtn = &W::NamedButton(close, UISkin::kMuted, W::Call(screen, &UIChestBoxShow::CloseUI));
        W::Caption(close, T(ShopTexts::kClose), 30, W::kUsableFont);
        RectTransform& again = W::Child(r, "ChestBuyAgainButton", {170, -480}, {300, 100});
        screen->buyagainBtn = &W::NamedButton(again, W::kAccent, W::Call(screen, &UIChestBoxShow::OnClickBuyAgainBtn));
        // The button carries two lines: the caption at y 20, and the gem icon with the price at y
        // -22. The icon is fixed as a gem, while the price text starts empty.
        W::Label(W::Child(again.transform(), "label", {0, 20}, {280, 40}), T(ShopTexts::kBuyAgain), 28,
                     TextAnchor::MiddleCenter, UISkin::kDarkText);
        Icon(again.transform(), "currency", {-40, -22}, 30, "gem");
        screen->price = &W::Label(W::Child(again.transform(), "price", {20, -22}, {100, 36}), "", 26,
                                  TextAnchor::MiddleLeft, UISkin::kDarkText);
        screen->canOpenCount = &W::Label(W::Child(r, "canOpenCount", {0, -560}, {600, 36}), "", 22,
                                         TextAnchor::MiddleCenter, W::kSoftText);
        return root;
    };
}

// The popup that lists where an item can be earned. It holds no rows at first: the screen gets an
// empty content object, two lists of sources and a template that makes one row.
UITemplate ShopScreens::GetJump() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIGetJump");
        auto* screen = root->AddComponent<UIGetJump>();
        engine::Transform& p = UISettingWidgets::Popup(root->transform(), {600, 640})->transform();
        W::Label(W::Child(p, "title", {0, 260}, {540, 60}), T(ShopTexts::kWhereToGet), 36);
        screen->content = &W::Child(p, "content", {0, 150}, {540, 10}).gameObject();
        // The two lists have three sources each and differ in the middle one: daily tasks here,
        // achievements in the list below.
        screen->goldjump = {JumpType::Level, JumpType::DailyTask, JumpType::Shop};
        screen->equipplusjump = {JumpType::Level, JumpType::Achievement, JumpType::Shop};
        // Makes one hidden row whose button is bound to the row's own UIGetJumpItem, so several
        // rows can exist without sharing state. The description ends at x -70 + 180 = 110 and the
        // button begins at 190 - 70 = 120, so a wider text would run under the button.
        screen->itemmodel = [](engine::Transform* at) -> engine::SceneObject* {
            RectTransform& row = W::Child(*at, "jumpitem", {0, 0}, {540, 100});
            UISkin::Dress(W::Picture(row, W::kCard), UISkin::Part::Card, W::kCard);
            auto* item = row.gameObject().AddComponent<UIGetJumpItem>();
            item->destext = &W::Label(W::Child(row.transform(), "destext", {-70, 0}, {360, 60}), "", 26,
                                      TextAnchor::MiddleLeft);
            RectTransform& go = W::Child(row.transform(), "GetJumpGoButton", {190, 0}, {140, 64});
            W::NamedButton(go, W::kAccent, W::Call(item, &UIGetJumpItem::OnClickGoToBtn));
            W::Caption(go, T(ShopTexts::kGo), 26, W::kUsableFont);
            row.gameObject().SetActive(false);
            return &row.gameObject();
        };
        CloseButton(p, "GetJumpCloseButton", -250, W::Call(screen, &UIGetJump::CloseUI));
        return root;
    };
}

}  // namespace game
