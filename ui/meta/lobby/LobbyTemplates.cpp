/*
 * Builds the lobby's widget tree in code: a background, five pages side by side in a scroller, a
 * header with level and currencies, and a bar of page buttons. Main returns a function that runs
 * BuildPages, BuildHeader and BuildPageBar in that order; the bar needs the scroller that
 * BuildPages stores in UIMain. Widgets are handed to the component fields as they are made. The
 * level page is built here, while the other four take a registered board from LobbyPages or show a
 * title. Positions assume a 750 by 1334 screen.
 */
#include "ui/meta/lobby/LobbyTemplates.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <array>
#include <string>

#include "data/texts/TextData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIEnergyLose.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/LobbyTexts.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/meta/lobby/UILevelBoard.h"
#include "ui/meta/lobby/UILevelItem.h"
#include "ui/meta/lobby/UIMain.h"
#include "ui/meta/lobby/UIPageBtn.h"
#include "ui/meta/lobby/UITitlePage.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using W = MetaWidgets;

constexpr float kWidth = 750;
constexpr float kHeaderHeight = 150;
constexpr float kBarHeight = 150;
// What the header and the bar leave over: 1334 - 150 - 150 = 1034.
constexpr float kPagesHeight = 1334 - kHeaderHeight - kBarHeight;
// Four buttons of this width and the 210 wide handle add up to the full bar: 4 * 135 + 210 = 750.
// Changing one of the three numbers means changing another.
constexpr float kButtonWidth = 135;
constexpr float kDiposX = 270;  // where the centre base stands on the equipment and tasks pages

const engine::Color kEnergy{0.55f, 1, 0.4f, 1};
const engine::Color kExp{0.145f, 0.949f, 1, 1};
// This table and the name and icon tables below are indexed by page number, so their order must
// stay that of ScrollPage::Page: talent, equipment, level, tasks, shop.
const engine::Color kPageColours[5] = {{0.55f, 0.35f, 0.75f, 1}, {0.3f, 0.55f, 0.85f, 1}, {0.9f, 0.55f, 0.2f, 1},
                                       {0.3f, 0.7f, 0.45f, 1},   {0.85f, 0.35f, 0.45f, 1}};
const char* const kPageButtonNames[5] = {"TalentPageButton", "EquipPageButton", "LevelPageButton", "TaskPageButton",
                                         "ShopPageButton"};
const char* const kPageIcons[5] = {"page_talent", "page_equip", "page_level", "page_task", "page_shop"};
const char* const kPageObjectNames[5] = {"talentpage", "equippage", "levelpage", "taskpage", "shoppage"};

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// A currency readout: a coloured dot and the count beside it.
engine::Text& Counter(engine::Transform& header, const char* name, Vector2 pos, const char* iconName,
                      engine::Ref<RectTransform>& flyTarget) {
    RectTransform& icon = W::Child(header, std::string(name) + "icon", pos, {44, 44});
    W::Picture(icon, W::kText).SetSprite(UIIcons::Picture(iconName));
    // The caller's field receives the icon's rectangle, not the number's, so whatever flies to a
    // currency ends on its picture.
    flyTarget = &icon;
    // The label's centre is 80 right of the icon's. The icon ends at 22 and the label starts at 80
    // - 55 = 25, so 3 units separate them.
    return W::Label(W::Child(header, name, {pos.x + 80, pos.y}, {110, 44}), "", 26, TextAnchor::MiddleLeft);
}

// The position is captured by value, because the template is called long after BuildHeader and its
// arguments are gone.
UITemplate EnergyLoseFloat(Vector2 at) {
    return [at](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::SceneObject* obj = UIScreenTemplate::CreateChild(*parent, "energylose");
        // Created hidden, and with an empty number; the code that spawns the float fills in the
        // amount and activates it.
        obj->SetActive(false);
        RectTransform& rt = engine::RectTransform::Of(*obj);
        rt.SetSizeDelta({120, 44});
        rt.SetAnchoredPosition(at);
        W::Picture(rt, W::kDim);
        obj->AddComponent<UIEnergyLose>()->num =
            &W::Label(W::Fill(obj->transform(), "num"), "", 28, TextAnchor::MiddleCenter, kEnergy);
        return obj;
    };
}

void BuildHeader(engine::Transform& root, UIMain& main) {
    // Positions count from the screen's centre: (1334 - 150) / 2 = 592, which puts the header's
    // upper edge at 667, the top of the screen.
    RectTransform& header = W::Child(root, "header", {0, (1334 - kHeaderHeight) / 2}, {kWidth, kHeaderHeight});
    W::Picture(header, W::kPanel);
    engine::Transform& h = header.transform();

    RectTransform& badge = W::Child(h, "levelbadge", {-315, 30}, {74, 74});
    W::Picture(badge, W::kText).SetSprite(W::Dot(W::kAccent));
    main.level = &W::Label(W::Fill(badge.transform(), "level"), "", 30);
    RectTransform& back = W::Child(h, "expback", {-170, 30}, {180, 20});
    UISkin::Dress(W::Picture(back, UISkin::kTrack), UISkin::Part::Bar, UISkin::kTrack);
    RectTransform& fill = W::Fill(back.transform(), "expbar");
    engine::UIImage& bar = UISkin::Dress(W::Picture(fill, kExp), UISkin::Part::Bar, kExp);
    // The fill always spans the whole track; as a horizontal Filled image it shows progress
    // through its fill amount, so its width must not be changed for that.
    bar.SetType(engine::UIImage::Type::Filled);
    bar.SetFillMethod(engine::UIImage::FillMethod::Horizontal);
    main.expbar = &bar;
    // Laid over the same track as the bar and made after it, so the text lies on top of the fill.
    main.fullleveltext = &W::Label(W::Fill(back.transform(), "fullleveltext"), Text(LobbyTexts::kMaxLevel), 16,
                                   TextAnchor::MiddleCenter, W::kPanel);

    main.goldnum = &Counter(h, "goldnum", {-330, -35}, "gold", main.goldpos);
    main.gemnum = &Counter(h, "gemnum", {-110, -35}, "gem", main.gempos);
    main.energynum = &Counter(h, "energynum", {110, -35}, "energy", main.energypos);
    main.energytime = &W::Label(W::Child(h, "energytime", {190, -64}, {130, 24}), "", 18, TextAnchor::MiddleLeft,
                                W::kSoftText);
    // Measured inside the header, whose lower edge is at -75, so the float's centre appears 15
    // below that edge. It has to be created under energyloseParent for this to hold.
    main.energylose = EnergyLoseFloat({190, -90});
    main.energyloseParent = &header.gameObject();

    RectTransform& buy = W::Child(h, "BuyPowerButton", {285, -35}, {48, 48});
    W::NamedButton(buy, W::kCard, W::Call(&main, &UIMain::OnClickBuyPower));
    W::Caption(buy, "+", 30, W::kUsableFont);
    RectTransform& settings = W::Child(h, "SettingButton", {315, 35}, {110, 56});
    W::NamedButton(settings, W::kCard, W::Call(&main, &UIMain::OnClickSetting));
    W::Caption(settings, Text(LobbyTexts::kSettings), 20, W::kUsableFont);
}

// A page with the board registered for it, or its title until a board is built; the equipment and
// tasks pages carry the anchor where the centre base stands.
RectTransform& BoardPage(engine::Transform& content, int page, ScrollPage& scroller) {
    // Anchored to the left edge of the content, with x at the middle of the page's own column:
    // page 1 sits at 750 * 1.5 = 1125 and page 3 at 2625.
    RectTransform& rt = W::Child(content, kPageObjectNames[page], {kWidth * (static_cast<float>(page) + 0.5f), 0},
                                 {kWidth, kPagesHeight});
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The two anchors mirror each other around the level page, whose centre is at 1875. This one
    // is at 1125 + 270 = 1395 and the tasks one at 2625 - 270 = 2355, both 480 away. They are set
    // before the board is built, so a board does not have to provide them.
    if (page == ScrollPage::Equipment) scroller.equipdipos = &W::Child(rt.transform(), "dipos", {kDiposX, -470}, {10, 10});
    if (page == ScrollPage::Tasks) scroller.taskdipos = &W::Child(rt.transform(), "dipos", {-kDiposX, -470}, {10, 10});
    // The board is read once, while the tree is being built; a board registered later does not
    // replace the title on a lobby that already exists.
    if (const LobbyPages::BoardBuilder& build = LobbyPages::Board(page)) {
        // The page already has its size and anchors at this point, so the builder can lay out its
        // children against the full page area.
        build(rt);
        return rt;
    }
    // Keeps the text id along with the label, so the title can be looked up again without
    // rebuilding the page.
    auto* title = rt.gameObject().AddComponent<UITitlePage>();
    title->titleId = LobbyTexts::kPageNames[page];
    title->title = &W::Label(W::Child(rt.transform(), "title", {0, 440}, {600, 64}), Text(title->titleId), 40);
    W::Label(W::Child(rt.transform(), "soon", {0, 0}, {600, 50}), Text(LobbyTexts::kSoon), 28, TextAnchor::MiddleCenter,
             W::kSoftText);
    return rt;
}

engine::Button& SideButton(engine::Transform& parent, const char* name, Vector2 pos, int textId,
                           std::function<void()> onClick) {
    RectTransform& rt = W::Child(parent, name, pos, {160, 64});
    engine::Button& b = W::NamedButton(rt, W::kMuted, std::move(onClick));
    W::Caption(rt, Text(textId), 24, W::kUsableFont);
    return b;
}

// Uses the same UILevelItem class as the chooser's cards but fills other fields: this card has a
// title, a progress line and a start button, and no levelIconFallback. Code in UILevelItem
// therefore has to cope with either set.
UILevelItem& ChapterCard(engine::Transform& page) {
    RectTransform& card = W::Child(page, "levelitem", {0, 70}, {560, 520});
    UISkin::Dress(W::Picture(card, W::kCard), UISkin::Part::Card, W::kCard);
    auto* item = card.gameObject().AddComponent<UILevelItem>();
    RectTransform& icon = W::Child(card.transform(), "levelIcon", {0, 80}, {500, 300});
    item->levelIcon = &W::Fallback(icon, W::kCardLight, "", 34);
    // Child 0 is the label made by Fallback in the line above. The lock is added to the same icon
    // further down, so it does not disturb the index.
    item->levelIconName = icon.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    item->levelName = &W::Label(W::Child(card.transform(), "levelName", {0, -110}, {520, 50}), "", 32);
    item->chapterProgress = &W::Label(W::Child(card.transform(), "chapterProgress", {0, -155}, {520, 36}), "", 24,
                                      TextAnchor::MiddleCenter, W::kSoftText);
    RectTransform& start = W::Child(card.transform(), "LevelStartButton", {0, -220}, {320, 72});
    // The button is kept on the item as well as bound to it, so the item can change its state, for
    // instance for a locked chapter.
    item->gotoBtn = &W::NamedButton(start, W::kAccent, W::Call(item, &UILevelItem::OnPlayLevelClick));
    W::Caption(start, Text(LobbyTexts::kStart), 32, W::kUsableFont);
    RectTransform& lock = W::Child(icon.transform(), "lockicon", {0, 0}, {90, 90});
    W::Fallback(lock, W::kDim, Text(LobbyTexts::kLocked), 20);
    lock.gameObject().SetActive(false);
    item->lockicon = &lock.gameObject();
    // Covers the icon's rectangle only; the title, progress line and start button stay outside it
    // and are not hidden by it.
    RectTransform& empty = W::Child(card.transform(), "nullicon", {0, 80}, {500, 300});
    W::Picture(empty, W::kMuted);
    empty.gameObject().SetActive(false);
    item->nullicon = &empty.gameObject();
    return *item;
}

// Both strips are created at the same place, so one at a time should be active. The object is
// handed back through field, which lets one helper serve both of the board's members.
void ModeStrip(engine::Transform& page, const char* name, engine::Color c, int textId,
               engine::Ref<engine::SceneObject>& field) {
    RectTransform& strip = W::Child(page, name, {0, 470}, {kWidth, 56});
    W::Picture(strip, c);
    W::Label(W::Fill(strip.transform(), "label"), Text(textId), 28);
    field = &strip.gameObject();
}

RectTransform& LevelPage(engine::Transform& content) {
    RectTransform& rt = W::Child(content, kPageObjectNames[ScrollPage::Level],
                                 {kWidth * (static_cast<float>(ScrollPage::Level) + 0.5f), 0}, {kWidth, kPagesHeight});
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    engine::Transform& p = rt.transform();
    auto* board = rt.gameObject().AddComponent<UILevelBoard>();
    ModeStrip(p, "normalmode", W::kCard, LobbyTexts::kNormal, board->normalmode);
    ModeStrip(p, "hardmode", W::kHard, LobbyTexts::kHard, board->hardmode);
    // The page starts in its normal look, with the hard strip and the hard button hidden; the
    // board switches them when the mode is hard.
    board->hardmode->SetActive(false);

    // The switch names the mode it leads to.
    RectTransform& normal = W::Child(p, "NormalModeButton", {-200, 385}, {220, 64});
    W::NamedButton(normal, W::kHard, W::Call(board, &UILevelBoard::OnClickNormalBtn));
    W::Caption(normal, Text(LobbyTexts::kHard), 26, W::kUsableFont);
    board->normalbtn = &normal.gameObject();
    RectTransform& hard = W::Child(p, "HardModeButton", {-200, 385}, {220, 64});
    W::NamedButton(hard, W::kCard, W::Call(board, &UILevelBoard::OnClickHardBtn));
    W::Caption(hard, Text(LobbyTexts::kNormal), 26, W::kUsableFont);
    // Shares its rectangle with the normal button, so the switch seems to change its label in
    // place when one is hidden and the other shown.
    board->hardbtn = &hard.gameObject();
    hard.gameObject().SetActive(false);
    RectTransform& choose = W::Child(p, "ChooseLevelButton", {200, 385}, {240, 64});
    W::NamedButton(choose, W::kMuted, W::Call(board, &UILevelBoard::OnClickChooseLevel));
    W::Caption(choose, Text(LobbyTexts::kAllChapters), 26, W::kUsableFont);

    board->levelitem = &ChapterCard(p);

    // Four buttons of 160 at a pitch of 180 leave gaps of 20, and the row runs from -350 to 350
    // within the 750 wide page.
    SideButton(p, "LevelRewardButton", {-270, -250}, LobbyTexts::kRewards,
               W::Call(board, &UILevelBoard::OnClickLookLevelReward));
    SideButton(p, "EmailButton", {-90, -250}, LobbyTexts::kMail, W::Call(board, &UILevelBoard::OnClickLookEmail));
    SideButton(p, "IdleRewardButton", {90, -250}, LobbyTexts::kIdle, W::Call(board, &UILevelBoard::OnClickLookIdleReward));
    SideButton(p, "LevelBoxButton", {270, -250}, LobbyTexts::kBoxes, W::Call(board, &UILevelBoard::OnClickBoxBtnReward));

    RectTransform& chest = W::Child(p, "box", {-270, -380}, {110, 110});
    board->box = &W::Picture(chest, W::kText);
    board->box->SetPreserveAspect(true);
    // The order matters to code that picks a sprite by index; index 0, the plain chest, is the one
    // shown at first.
    board->boxsprites = {UIIcons::Picture("chest1"), UIIcons::Picture("goldchest")};
    board->box->SetSprite(board->boxsprites[0]);
    // Sits at the chest's upper right corner: its edge is at 42 + 14 = 56 and the chest's at 55,
    // so the mark just overlaps the corner.
    board->redpointpos = &W::Child(chest.transform(), "redpointpos", {42, 42}, {28, 28});
    board->currentrewardtext = &W::Label(W::Child(p, "currentrewardtext", {70, -380}, {460, 60}), "", 26,
                                         TextAnchor::MiddleLeft);
    // Has no picture. It marks the centre of the two mode buttons, at the same {-200, 385}, and
    // has to be moved along with them.
    board->normalmodeicon = &W::Child(p, "normalmodeicon", {-200, 385}, {64, 64});
    return rt;
}

void BuildPages(engine::Transform& root, UIMain& main) {
    // Zero while header and bar are equally high. With a header of 200 and a bar of 150 it would
    // be -25, which keeps the view centred in the space between them.
    RectTransform& view = W::Child(root, "ScrollPage", {0, (kBarHeight - kHeaderHeight) / 2}, {kWidth, kPagesHeight});
    W::Picture(view, {0, 0, 0, 0}, true);  // takes drags across the whole page area
    // Five page widths, 3750 in total. Anchored and pivoted at the left edge, so at offset 0 page
    // 0 fills the view and a more negative x brings later pages in.
    RectTransform& content = W::Child(view.transform(), "content", {0, 0}, {kWidth * 5, 0});
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);

    auto* pages = view.gameObject().AddComponent<ScrollPage>();
    // Must match the number of pages and buttons that the loops here and in BuildPageBar create.
    pages->PageCount = 5;
    pages->scrollaxis = 0;
    // The scroll value runs from 0 to 1 across five pages, so page i lies at i / 4 and the level
    // page, 2, at 0.5.
    pages->initialValue = 0.5f;  // the lobby opens on the level page
    pages->glide.speedmax = 1200;
    pages->glide.limspeed = 0.6f;
    pages->glide.scrollspeed = {2.0f, 0.12f};
    pages->glide.scrollcurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 1);

    // A child of the view and not of the content, so dragging the pages does not carry the base
    // along. The hard variant fills the same rectangle and starts hidden.
    RectTransform& di = W::Child(view.transform(), "dicenter", {0, -470}, {420, 60});
    W::Picture(di, W::kText).SetSprite(W::Dot({0.33f, 0.52f, 0.7f, 0.55f}));
    RectTransform& diHard = W::Fill(di.transform(), "hard");
    W::Picture(diHard, W::kText).SetSprite(W::Dot({0.62f, 0.16f, 0.2f, 0.6f}));
    diHard.gameObject().SetActive(false);
    pages->dicenter = &di;

    for (int i = 0; i < 5; ++i) {
        // The level page does not consult LobbyPages, so a board registered under that number is
        // not used.
        RectTransform& page = i == ScrollPage::Level ? LevelPage(content.transform())
                                                     : BoardPage(content.transform(), i, *pages);
        // Pages are appended in page order, which makes an index into uipagelist a page number.
        pages->uipagelist.emplace_back(&page.gameObject());
    }
    // BuildPageBar reads this field, so it has to be set before the bar is built.
    main.ScrollPage = pages;
}

UIPageBtn& PageButton(engine::Transform& bar, int page) {
    // Anchor and pivot are both on the left, so x is the button's left edge: page 3 starts at 405.
    // The five end at 675, which leaves the 75 by which the handle is wider than one button.
    RectTransform& rt = W::Child(bar, kPageButtonNames[page], {kButtonWidth * static_cast<float>(page), 0},
                                 {kButtonWidth, kBarHeight});
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0, 0.5f});
    auto* btn = rt.gameObject().AddComponent<UIPageBtn>();
    btn->Page = page;  // the scroller sets it again when it wakes
    // A fully transparent picture gives the button its area to press while the bar and the handle
    // stay visible behind it.
    W::NamedButton(rt, {0, 0, 0, 0}, W::Call(btn, &UIPageBtn::OnPageBtnClick));
    const std::string name = Text(LobbyTexts::kPageNames[page]);

    // Hangs from the button's upper edge: the centre is 63 down and half the height is 43, so the
    // icon starts 20 below the top.
    RectTransform& icon = W::Child(rt.transform(), "icon", {0, -63}, {119, 86});
    icon.SetAnchors({0.5f, 1}, {0.5f, 1});
    engine::UIImage& picture = UISkin::Dress(W::Picture(icon, kPageColours[page]), UISkin::Part::Card, kPageColours[page]);
    RectTransform& glyph = W::Child(icon.transform(), "glyph", {0, 0}, {64, 64});
    glyph.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::UIImage& glyphImage = W::Picture(glyph, W::kText);
    glyphImage.SetSprite(UIIcons::Picture(kPageIcons[page]));
    glyphImage.SetPreserveAspect(true);
    btn->icon = &picture;
    // Fills the icon, so a tutorial pointer aims at the picture and follows it if the icon is
    // moved or scaled.
    btn->tutorialpos = &W::Fill(icon.transform(), "tutorialpos");
    RectTransform& label = W::Child(rt.transform(), "iconname", {0, 24}, {200, 34});
    label.SetAnchors({0.5f, 0}, {0.5f, 0});
    btn->iconname = &W::Label(label, name, 24);
    // Tied to the button's upper right corner, so it keeps its place when the button's width
    // changes; the 28 wide mark stays 8 inside both edges.
    RectTransform& red = W::Child(rt.transform(), "redpointpos", {-22, -22}, {28, 28});
    red.SetAnchors({1, 1}, {1, 1});
    btn->redpointpos = &red;

    // Covers the whole button and is added last, so while it is shown a press reaches
    // OnClickUnLockTip instead of the page change.
    RectTransform& lock = W::Fill(rt.transform(), "lockobj");
    W::NamedButton(lock, {0.05f, 0.06f, 0.1f, 0.9f}, W::Call(btn, &UIPageBtn::OnClickUnLockTip));
    W::Label(W::Child(lock.transform(), "name", {0, 22}, {130, 34}), name, 20, engine::TextAnchor::MiddleCenter,
             W::kSoftText);
    W::Label(W::Child(lock.transform(), "locked", {0, -22}, {130, 34}), Text(LobbyTexts::kLocked), 20,
             engine::TextAnchor::MiddleCenter, W::kSoftText);
    lock.gameObject().SetActive(false);
    btn->lockobj = &lock.gameObject();
    return *btn;
}

void BuildPageBar(engine::Transform& root, UIMain& main) {
    RectTransform& bar = W::Child(root, "pagebar", {0, -(1334 - kBarHeight) / 2}, {kWidth, kBarHeight});
    W::Picture(bar, W::kPanel);
    // Used below without a null check, so BuildPages must have run on the same UIMain.
    ScrollPage* pages = main.ScrollPage.Get();
    // Created before the page buttons, so it lies behind their icons and names. Its left anchor
    // and pivot match theirs, which lets a button's x be used for the handle directly.
    RectTransform& handle = W::Child(bar.transform(), "handle", {0, 0}, {210, kBarHeight});
    handle.SetAnchors({0, 0.5f}, {0, 0.5f});
    handle.SetPivot({0, 0.5f});
    W::Picture(handle, W::kMuted);
    pages->handle = &handle;
    // Appended in page order, like uipagelist, so the same index finds a page and its button.
    for (int i = 0; i < 5; ++i) pages->pagebtns.emplace_back(&PageButton(bar.transform(), i));
}

}  // namespace

UITemplate LobbyTemplates::Main() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIMain");
        engine::Transform& t = root->transform();
        W::Picture(W::Fill(t, "background"), W::kBackground);
        // Added before the parts are built, because their fields and button callbacks need the
        // component.
        auto* main = root->AddComponent<UIMain>();
        main->bgmusic = UISounds::Get(SoundNames::LobbyMusic);
        BuildPages(t, *main);
        // The header comes after the pages in the tree, so it lies above them, and a float that
        // reaches below its edge is drawn over the page.
        BuildHeader(t, *main);
        BuildPageBar(t, *main);
        return root;
    };
}

}  // namespace game
