/*
 * Builds the widget trees of the talent screens in code and wires each widget into the fields of
 * its component. Page and Cell build at once under the parent they are given, while DesLine,
 * RuneCell and the two popup methods return factories that build on each call. The components do
 * the filling later, so most labels start empty and only fixed captions are looked up here. Cell
 * serves both the page grid and the level-up popup, so a change to it shows in both.
 */
#include "ui/meta/talent/TalentTemplates.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <string>

#include "data/texts/TextData.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/talent/UIRuneItem.h"
#include "ui/meta/talent/UITalentBoard.h"
#include "ui/meta/talent/UITalentDes.h"
#include "ui/meta/talent/UITalentInfo.h"
#include "ui/meta/talent/UITalentItem.h"
#include "ui/meta/talent/UITalentLevelUpInfo.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using W = MetaWidgets;

constexpr int kLevelUpText = 12024;
constexpr int kChooseText = 51007;
constexpr int kCloseText = 43619;
// The highlight's size is derived from this, but the grid steps in Page are plain numbers: a side
// above 200 would make the rows overlap.
constexpr float kCellSide = 190;
const engine::Color kHighlight{1, 1, 1, 1};

// The text is fetched when a tree is built, so the captions made with it are fixed from then on.
std::string Text(int id) { return TextData::GetIns().GetText(id); }

// Makes a button with a centred caption. The optional caption pointer hands the label back to
// callers that need to reach the text later; the others leave it null.
engine::Button& CaptionButton(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size, engine::Color c,
                              int textId, std::function<void()> onClick, engine::Ref<engine::Text>* caption = nullptr) {
    RectTransform& rt = W::Child(parent, name, pos, size);
    engine::Button& b = W::NamedButton(rt, c, std::move(onClick));
    engine::Text& label = W::Caption(rt, Text(textId), 28, W::kUsableFont);
    if (caption) *caption = &label;
    return b;
}

}  // namespace

UITalentItem& TalentTemplates::Cell(engine::Transform& parent, const char* name, Vector2 pos) {
    RectTransform& card = W::Child(parent, name, pos, {kCellSide, kCellSide});
    // The component is added before the button because the click handler is bound to it.
    auto* cell = card.gameObject().AddComponent<UITalentItem>();
    W::NamedButton(card, W::kCard, W::Call(cell, &UITalentItem::OnClickTalentItem));
    engine::Transform& t = card.transform();
    RectTransform& icon = W::Child(t, "icon", {0, 16}, {104, 104});
    cell->icon = &W::Picture(icon, W::kText);
    cell->icon->SetPreserveAspect(true);
    // The lock is a child of the icon, so it moves with the icon and disappears if the icon's
    // object is switched off.
    RectTransform& lock = W::Child(icon.transform(), "lock", {0, 0}, {104, 104});
    W::Fallback(lock, W::kMuted, "?", 48);
    cell->lockpic = &lock.gameObject();
    cell->level = &W::Label(W::Child(t, "level", {0, 82}, {180, 24}), "", 20, TextAnchor::MiddleCenter, UISkin::kAccent);
    cell->talentname = &W::Label(W::Child(t, "talentname", {0, -62}, {180, 32}), "", 22);
    RectTransform& badge = W::Child(t, "runebadge", {62, 52}, {48, 48});
    W::Picture(badge, W::kPanel);
    cell->runeicon = &W::Picture(W::Fill(badge.transform(), "runeicon"), W::kText);
    cell->runebadge = &badge.gameObject();
    // Hidden from the start, so a cell shows no empty badge before its rune is known.
    badge.gameObject().SetActive(false);
    // An empty anchor in the corner: it has no picture of its own and only marks where the red
    // point goes.
    cell->redpointpos = &W::Child(t, "redpointpos", {-80, 80}, {28, 28});
    return *cell;
}

void TalentTemplates::Page(RectTransform& page) {
    auto* board = page.gameObject().AddComponent<UITalentBoard>();
    board->awakesound = UISounds::Get(SoundNames::TalentHop);
    engine::Transform& p = page.transform();
    board->counttext = &W::Label(W::Child(p, "counttext", {0, 485}, {600, 36}), "", 26);
    // Takes the same spot as counttext. The two do not collide because BtnStateChange sets this
    // one to an empty text.
    board->canLevelUpCounttext = &W::Label(W::Child(p, "canLevelUpCounttext", {0, 485}, {600, 30}), "", 20);
    // 16 larger than a cell, so it shows as a rim of 8 on each side once centred on one.
    RectTransform& pic = W::Child(p, "choosepic", {0, 0}, {kCellSide + 16, kCellSide + 16});
    // The tint is made fully transparent after dressing. The highlight stays active but unseen
    // until the level-up animation raises its alpha.
    UISkin::Dress(W::Picture(pic, kHighlight), UISkin::Part::Card, kHighlight).SetColor({1, 1, 1, 0});
    board->choosepic = &pic;
    for (int slot = 0; slot < 9; ++slot) {
        // Columns are 215 apart and rows 200, leaving gaps of 25 and 10 between cells of 190. Slot
        // 5 has column 2 and row 1, which gives x = -215 + 430 = 215 and y = 365 - 200 = 165.
        const Vector2 pos{-215.0f + 215.0f * static_cast<float>(slot % 3), 365.0f - 200.0f * static_cast<float>(slot / 3)};
        // The order of adding matters: the board uses the position in this list as the talent's
        // slot number.
        board->talentitemlist.emplace_back(&Cell(p, ("TalentItem" + std::to_string(slot)).c_str(), pos));
    }
    RectTransform& up = W::Child(p, "TalentLevelUpButton", {0, -195}, {340, 96});
    board->levelupbtn = &W::NamedButton(up, W::kAccent, W::Call(board, &UITalentBoard::OnClickLevelUpBtn));
    board->btnname = &W::Label(W::Child(up.transform(), "btnname", {0, 18}, {320, 40}), Text(kLevelUpText), 30);
    board->goldcosttext = &W::Label(W::Child(up.transform(), "goldcosttext", {0, -22}, {320, 34}), "", 24);
    board->redpointpos = &W::Child(up.transform(), "redpointpos", {160, 40}, {28, 28});
    // Shares its place with the level-up button. BtnStateChange shows one or the other, and this
    // one starts hidden.
    board->needleveltext = &W::Label(W::Child(p, "needleveltext", {0, -195}, {690, 50}), "", 26, TextAnchor::MiddleCenter,
                                     W::kSoftText);
    board->needleveltext->gameObject().SetActive(false);
    RectTransform& summary = W::Child(p, "bottomContent", {0, -385}, {710, 250});
    W::Picture(summary, W::kPanel);
    board->descontent = &W::Child(summary.transform(), "descontent", {0, 125}, {690, 10});
    // Stored as a factory: the board makes as many summary lines as it has texts, under
    // descontent.
    board->talentdes = DesLine();
}

UITemplate TalentTemplates::DesLine() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        // Two columns of 335 centred at -172.5 and 172.5 span 680 with a gap of 10, which fits the
        // 690 of descontent. The height of 28 equals the row step in OnSetTalentDesInfo, so change
        // them together.
        RectTransform& rt = W::Child(*parent, "talentdes", {0, 0}, {335, 28});
        auto* line = rt.gameObject().AddComponent<UITalentDes>();
        line->des = &W::Label(W::Fill(rt.transform(), "des"), "", 19, TextAnchor::MiddleLeft, W::kSoftText);
        return &rt.gameObject();
    };
}

UITemplate TalentTemplates::RuneCell() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        // Without a parent there is nothing to attach to, so no cell is made and the caller gets
        // null.
        if (!parent) return nullptr;
        RectTransform& card = W::Child(*parent, "RuneItem", {0, 0}, {180, 200});
        auto* cell = card.gameObject().AddComponent<UIRuneItem>();
        W::NamedButton(card, W::kCard, W::Call(cell, &UIRuneItem::OnClickItem));
        engine::Transform& t = card.transform();
        cell->icon = &W::Picture(W::Child(t, "icon", {0, 25}, {110, 110}), W::kText);
        cell->icon->SetPreserveAspect(true);
        // Lies over the icon at the same position; SetRuneItemInfo switches on one of the two,
        // depending on whether the rune is reached.
        cell->unlockleveltext = &W::Label(W::Child(t, "unlockleveltext", {0, 25}, {170, 90}), "", 22);
        cell->unlockleveltext->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        cell->runename = &W::Label(W::Child(t, "runename", {0, -70}, {170, 36}), "", 22);
        cell->redpointpos = &W::Child(t, "redpointpos", {-75, 85}, {28, 28});
        return &card.gameObject();
    };
}

UITemplate TalentTemplates::TalentInfo() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UITalentInfo");
        root->SetActive(false);  // its fields are set before its first Awake
        auto* screen = root->AddComponent<UITalentInfo>();
        engine::Transform& p = UISettingWidgets::Popup(root->transform(), {640, 860})->transform();
        RectTransform& icon = W::Child(p, "talenticon", {-190, 310}, {140, 140});
        screen->talenticon = &W::Picture(icon, W::kText);
        screen->talenticon->SetPreserveAspect(true);
        RectTransform& badge = W::Child(icon.transform(), "runebadge", {60, -50}, {56, 56});
        W::Picture(badge, W::kPanel);
        screen->runeicon = &W::Picture(W::Fill(badge.transform(), "runeicon"), W::kText);
        screen->runebadge = &badge.gameObject();
        screen->talentname = &W::Label(W::Child(p, "talentname", {90, 350}, {380, 48}), "", 36, TextAnchor::MiddleLeft);
        screen->level = &W::Label(W::Child(p, "level", {90, 305}, {380, 36}), "", 26, TextAnchor::MiddleLeft,
                                  UISkin::kAccent);
        screen->talentdes = &W::Label(W::Child(p, "talentdes", {90, 260}, {380, 36}), "", 24, TextAnchor::MiddleLeft,
                                      W::kSoftText);
        screen->itemcontent = &W::Child(p, "itemcontent", {0, 60}, {600, 210});
        // Keeps the factory for the rune cells instead of making them here, since their number
        // depends on the talent shown.
        screen->runeitem = RuneCell();
        // 16 larger than a rune cell of 180 x 200 both ways, so it frames the selected cell by 8
        // on each side.
        RectTransform& pic = W::Child(p, "choosepic", {0, 0}, {196, 216});
        UISkin::Dress(W::Picture(pic, UISkin::kAccent), UISkin::Part::Card, UISkin::kAccent);
        screen->choosepic = &pic;
        engine::Text& des = W::Label(W::Child(p, "runedes", {0, -130}, {560, 90}), "", 26);
        des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        screen->runedes = &des;
        // Keeps both the button and its caption, so the screen can change the text as well as the
        // button's state.
        screen->choosebtn = &CaptionButton(p, "TalentChooseButton", {0, -250}, {300, 84}, UISkin::kGood, kChooseText,
                                           W::Call(screen, &UITalentInfo::OnClickChooseBtn), &screen->choosecaption);
        CaptionButton(p, "TalentInfoCloseButton", {0, -355}, {300, 76}, W::kMuted, kCloseText,
                      W::Call(screen, &UITalentInfo::CloseUI));
        // Switched on last, once the fields above are set; activating earlier would let Awake run
        // on empty references.
        root->SetActive(true);
        return root;
    };
}

UITemplate TalentTemplates::TalentLevelUpInfo() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UITalentLevelUpInfo");
        auto* screen = root->AddComponent<UITalentLevelUpInfo>();
        screen->awakesound = UISounds::Get(SoundNames::TalentAwake);
        engine::Transform& p = UISettingWidgets::Popup(root->transform(), {600, 760})->transform();
        W::Label(W::Child(p, "title", {0, 320}, {540, 60}), Text(17225), 42, TextAnchor::MiddleCenter, UISkin::kAccent);
        // Made before the cell at the same position, so the glow is drawn behind it.
        RectTransform& glow = W::Child(p, "rotateobj", {0, 140}, {260, 260});
        W::Picture(glow, W::kText).SetSprite(W::Dot({1, 0.85f, 0.4f, 0.35f}));
        screen->rotateobj = &glow.gameObject();
        // The same cell as on the page, including its tap handler, here without a place in the
        // board's list.
        screen->talentItem = &Cell(p, "talentItem", {0, 140});
        RectTransform& panel = W::Child(p, "desobj", {0, -110}, {470, 170});
        W::Picture(panel, W::kCard);
        screen->desobj = &panel.gameObject();
        engine::Transform& d = panel.transform();
        screen->desName = &W::Label(W::Child(d, "desName", {0, 45}, {450, 44}), "", 30);
        // Old and new value mirror each other around the arrow: 170 wide and centred 140 out, each
        // begins 55 from the middle, 15 clear of the arrow's half width of 40.
        screen->oldValue = &W::Label(W::Child(d, "oldValue", {-140, -30}, {170, 50}), "", 34, TextAnchor::MiddleCenter,
                                     W::kSoftText);
        RectTransform& arrow = W::Child(d, "arrow", {0, -30}, {80, 50});
        W::Label(arrow, ">>", 34, TextAnchor::MiddleCenter, UISkin::kAccent);
        screen->arrow = &arrow.gameObject();
        screen->newValue = &W::Label(W::Child(d, "newValue", {140, -30}, {170, 50}), "", 34, TextAnchor::MiddleCenter,
                                     UISkin::kGood);
        screen->closebtn = &CaptionButton(p, "TalentLevelUpCloseButton", {0, -290}, {300, 80}, W::kMuted, kCloseText,
                      W::Call(screen, &UITalentLevelUpInfo::CloseUI));
        return root;
    };
}

}  // namespace game
