/*
 * Builds the hermit and lottery screens in code and registers them as templates by screen type. A
 * template is a function kept for later: called with a parent, it makes the root, adds the screen
 * component, lays out the widgets and stores references to them in the component's fields. The
 * buttons call back into those components. Both lottery types share one builder, which makes the
 * prize wheel and the buff wheel each time; they differ only in the root's name and the
 * startAtBuffWheel flag.
 */
#include "ui/run/offers/OfferScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>

#include "data/shop/LotteryDataConfig.h"
#include "engine/assets/Image.h"
#include "data/texts/TextData.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISkin.h"
#include "ui/framework/UITemplates.h"
#include "ui/framework/UIWidgets.h"
#include "ui/run/offers/UIBuffItem.h"
#include "ui/run/offers/UIHermit.h"
#include "ui/run/offers/UILottery.h"
#include "ui/run/offers/UILotteryBuff.h"
#include "ui/run/offers/UILotteryItem.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr float kCellSide = 150;
// The radius has to leave room for the cells: with 8 of them, neighbouring centres lie about 191
// apart, more than the side of 150.
constexpr float kWheelRadius = 250;
constexpr float kIconScale = 0.62f;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

// The highlight: a thick accent frame with a clear middle, so the cell under it stays readable.
std::shared_ptr<const engine::Image> HighlightFrame() {
    // Drawn once on the first call and shared by every wheel made later.
    static const std::shared_ptr<const engine::Image> frame = [] {
        constexpr int kSide = 64, kBand = 7;
        auto img = std::make_shared<engine::Image>();
        img->width = img->height = kSide;
        img->name = "lottery_highlight";
        // All bytes start at 0, which makes the pixels fully transparent; the loop paints only the
        // band.
        img->rgba.assign(kSide * kSide * 4, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Pixels 7 to 56 in both directions are skipped, leaving a clear square of 50
                // inside a band 7 wide.
                if (x >= kBand && x < kSide - kBand && y >= kBand && y < kSide - kBand) continue;
                // Rows follow one another with four bytes a pixel, so x = 1, y = 1 starts at byte
                // (64 + 1) * 4 = 260.
                uint8_t* px = &img->rgba[static_cast<size_t>((y * kSide + x) * 4)];
                px[0] = static_cast<uint8_t>(UISkin::kAccent.r * 255);
                px[1] = static_cast<uint8_t>(UISkin::kAccent.g * 255);
                px[2] = static_cast<uint8_t>(UISkin::kAccent.b * 255);
                px[3] = 255;
            }
        return img;
    }();
    return frame;
}

// A textId of 0 makes an empty label, for captions whose text is set later.
engine::Text& Caption(engine::Transform& parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                      int textId, int fontSize, engine::Color background = UISkin::kPanel) {
    return UIWidgets::Label(parent, name, pos, size, textId ? Text(textId) : "", fontSize, background);
}

// One side of the hermit: a card that takes its buff when tapped.
UIBuffItem* AddBuffRow(engine::Transform& parent, const std::string& name, float x) {
    engine::Button& card = UIWidgets::Button(parent, name, {x, -10}, {320, 440}, UISkin::kCard, "", "");
    if (auto* image = card.gameObject().GetComponent<engine::UIImage>()) UISkin::Dress(*image, UISkin::Part::Card, UISkin::kCard);
    engine::Transform& t = card.gameObject().transform();
    auto* row = card.gameObject().AddComponent<UIBuffItem>();
    engine::SceneObject* icon = UIWidgets::Child(t, "icon", {0, 110}, {140, 140});
    row->icon = icon->AddComponent<engine::UIImage>();
    row->icon->SetSprite(UIIcons::Picture("buff0"));
    // The picture lies on top of the card, so it must not take the tap meant for the card's
    // button.
    row->icon->SetRaycastTarget(false);
    row->buffname = &Caption(t, "buffname", {0, -10}, {290, 50}, 0, 30, UISkin::kCard);
    row->buffname->SetFontStyle(engine::Text::FontStyle::Bold);
    row->buffdes = &Caption(t, "buffdes", {0, -120}, {290, 150}, 0, 24, UISkin::kCard);
    // Descriptions can be longer than the 290 wide label, so they break into lines instead of
    // running over the card's edge.
    row->buffdes->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    row->buffdes->SetColor(UISkin::kSoftText);
    // The listener holds a Ref and checks it at the tap, so it does nothing once the row is gone.
    engine::Ref<UIBuffItem> ref(row);
    card.onClick().AddListener([ref] {
        if (UIBuffItem* r = ref.Get()) r->OnChooseClick();
    });
    return row;
}

// A wheel cell: a board with the prize's icon and caption on the content that pops, and the
// won mark hidden under it.
UILotteryItem* AddCell(engine::Transform& parent, int index, engine::Vector2 pos) {
    engine::SceneObject* obj = UIWidgets::Child(parent, "cell" + std::to_string(index), pos, {kCellSide, kCellSide});
    auto* cell = obj->AddComponent<UILotteryItem>();
    UIWidgets::Panel(obj->transform(), "board", {0, 0}, {kCellSide, kCellSide}, UISkin::Part::Card, UISkin::kCard);
    // Made before the content object, so the content is drawn over it; the mark is smaller than
    // the board by 10 on each side.
    engine::UIImage& mark = UIWidgets::Panel(obj->transform(), "choosedimage", {0, 0}, {kCellSide - 20, kCellSide - 20},
                                             UISkin::Part::Round, UISkin::kGood);
    mark.gameObject().SetActive(false);
    cell->choosedimage = &mark;
    engine::SceneObject* content = UIWidgets::Child(obj->transform(), "buffitem", {0, 0}, {kCellSide, kCellSide});
    // Icon and caption are children of this one transform, so moving or scaling it carries both
    // while board and mark stay put.
    cell->buffitem = &RectTransform::Of(*content);
    // The icon takes its picture's own size; the scale fits that into the cell above the caption.
    engine::SceneObject* icon = UIWidgets::Child(content->transform(), "icon", {0, 16}, {90, 90});
    icon->transform().SetLocalScale({kIconScale, kIconScale, 1});
    cell->icon = icon->AddComponent<engine::UIImage>();
    cell->icon->SetSprite(UIIcons::Picture("buff0"));
    cell->icon->SetRaycastTarget(false);
    // The caption covers y from -70 to -34, which keeps it inside the cell's lower edge at -75.
    cell->destext = &Caption(content->transform(), "destext", {0, -52}, {kCellSide - 6, 36}, 0, 20, UISkin::kCard);
    return cell;
}

// The cells on a ring, clockwise from the top, and the highlight frame (hidden until a spin).
void AddWheel(engine::Transform& panel, int cells, std::vector<engine::Ref<UILotteryItem>>& out,
              engine::Ref<engine::UIImage>& highlight) {
    for (int i = 0; i < cells; ++i) {
        // Sine gives x and cosine gives y, which starts the ring at the top and runs it clockwise.
        // With 8 cells, cell 0 sits at (0, 230) and cell 2, a quarter turn on, at (250, -20). The
        // caller must pass at least 1 cell.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(cells);
        out.emplace_back(AddCell(panel, i, {kWheelRadius * std::sin(a), kWheelRadius * std::cos(a) - 20}));
    }
    // The frame is 6 wider than a cell on each side. Its place here does not matter, because each
    // hop puts it under the cell it marks.
    engine::SceneObject* frame = UIWidgets::Child(panel, "choosepic", {0, 0}, {kCellSide + 12, kCellSide + 12});
    auto* image = frame->AddComponent<engine::UIImage>();
    image->SetSprite(HighlightFrame());
    image->SetRaycastTarget(false);
    frame->SetActive(false);
    highlight = image;
}

engine::RectTransform& AddPanel(engine::Transform& root, const std::string& name, float x) {
    engine::UIImage& panel = UIWidgets::Panel(root, name, {x, 0}, {720, 900}, UISkin::Part::Card, UISkin::kPanel);
    return RectTransform::Of(panel.gameObject());
}

void AddBuffWheel(engine::Transform& root, UILottery& screen) {
    // At x = 1000 the panel spans 640 to 1360, clear of the prize panel, which spans -360 to 360.
    engine::RectTransform& panel = AddPanel(root, "lotterybuff", 1000);
    auto* wheel = panel.gameObject().AddComponent<UILotteryBuff>();
    wheel->awakesound = UISounds::Get(SoundNames::WheelHop);
    engine::Transform& t = panel.gameObject().transform();
    Caption(t, "title", {0, 400}, {600, 60}, OfferScreens::kBuffWheelTitle, 40);
    Caption(t, "hint", {0, 345}, {600, 40}, OfferScreens::kBuffWheelHint, 24);
    // This wheel has a fixed number of cells, while the prize wheel takes its number from the
    // lottery records.
    AddWheel(t, OfferScreens::kWheelCells, wheel->uilotteryitems, wheel->choosepic);
    // Both buttons share this reference, so a tap after the wheel is destroyed has no effect.
    engine::Ref<UILotteryBuff> ref(wheel);
    engine::Button& start = UIWidgets::Button(t, "LotteryBuffVideoButton", {0, -20}, {200, 90}, UISkin::kGood, "ui_video",
                                              Text(OfferScreens::kWatch), [ref] {
                                                  if (UILotteryBuff* w = ref.Get()) w->OnClickVedioBtn();
                                              });
    engine::Button& exit = UIWidgets::Button(t, "LotteryBuffExitButton", {0, -390}, {260, 80}, UISkin::kMuted, "ui_close",
                                             Text(OfferScreens::kLeave), [ref] {
                                                 if (UILotteryBuff* w = ref.Get()) w->CloseUI();
                                             });
    wheel->startbtn = &start.gameObject();
    wheel->exitbtn = &exit.gameObject();
    // Wheel and screen are linked both ways, so each can reach the other.
    wheel->uilottery = &screen;
    screen.lotterybuff = wheel;
}

}  // namespace

void RegisterOfferScreens() {
    using engine::ComponentRegistry;
    // The component types are registered under their names along with the templates that use them.
    ComponentRegistry::Register<UIHermit>("UIHermit");
    ComponentRegistry::Register<UIBuffItem>("UIBuffItem");
    ComponentRegistry::Register<UILottery>("UILottery");
    ComponentRegistry::Register<UILotteryBuff>("UILotteryBuff");
    ComponentRegistry::Register<UILotteryItem>("UILotteryItem");
    UITemplates::Register(UIType::UIHermit, OfferScreens::Hermit());
    UITemplates::Register(UIType::UILottery, OfferScreens::Lottery(false));
    // The buff wheel's screen type also gets a full lottery screen, with a UILottery component on
    // its root.
    UITemplates::Register(UIType::UILotteryBuff, OfferScreens::Lottery(true));
}

// Only the function is made here; texts and pictures are looked up at each opening, so they follow
// the state of that moment.
UITemplate OfferScreens::Hermit() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIHermit");
        auto* screen = root->AddComponent<UIHermit>();
        UIWidgets::Backdrop(*root, {760, 680}, {0, 0});
        engine::Transform& t = root->transform();
        Caption(t, "title", {0, 285}, {700, 60}, kHermitTitle, 40);
        Caption(t, "hint", {0, 235}, {700, 40}, kHermitHint, 26);
        // The left card goes into the list first. The cards are 320 wide and centred at -175 and
        // 175, which leaves a gap of 30 between them.
        screen->uibuffitemlist.emplace_back(AddBuffRow(t, "HermitLeftBuff", -175));
        screen->uibuffitemlist.emplace_back(AddBuffRow(t, "HermitRightBuff", 175));
        return root;
    };
}

UITemplate OfferScreens::Lottery(bool startAtBuffWheel) {
    // The flag is captured by value because the template is called after this function has
    // returned.
    return [startAtBuffWheel](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, startAtBuffWheel ? "UILotteryBuff" : "UILottery");
        auto* screen = root->AddComponent<UILottery>();
        screen->awakesound = UISounds::Get(SoundNames::WheelHop);
        screen->startAtBuffWheel = startAtBuffWheel;
        // The dimming image sits on the root itself and takes raycasts, so taps beside the panels
        // do not reach what lies behind the screen.
        auto* dim = root->AddComponent<engine::UIImage>();
        dim->SetColor(UISkin::kDim);
        dim->SetRaycastTarget(true);
        engine::Transform& t = root->transform();
        engine::RectTransform& panel = AddPanel(t, "lottery", 0);
        screen->lottery = &panel;
        engine::Transform& p = panel.gameObject().transform();
        Caption(p, "title", {0, 400}, {600, 60}, kLotteryTitle, 40);
        // Counted at each opening. The clamp keeps at least one cell even with no records, which
        // also avoids a division by zero in the ring's angle, and caps the ring at kWheelCells.
        const int prizes = LotteryDataConfig::GetIns().LotteryDatas().size();
        AddWheel(p, std::clamp(prizes, 1, kWheelCells), screen->uilotteryitems, screen->choosepic);
        // The order has to match LotteryPrize::GoldSpriteIndex: 0 is the single gold picture, 1
        // the pile, 2 the chest.
        screen->goldsprites = {UIIcons::Picture("gold"), UIIcons::Picture("goldpile"), UIIcons::Picture("goldchest")};
        screen->gemsprite = UIIcons::Picture("gem");
        engine::Ref<UILottery> ref(screen);
        engine::Button& start = UIWidgets::Button(p, "LotteryStartButton", {0, -20}, {200, 90}, UISkin::kAccent, "",
                                                  Text(kSpin), [ref] {
                                                      if (UILottery* s = ref.Get()) s->OnClickStartBtn();
                                                  });
        screen->startbtn = &start.gameObject();
        // Added after the prize panel, so it is the later sibling and is drawn above it should the
        // two overlap.
        AddBuffWheel(t, *screen);
        return root;
    };
}

}  // namespace game
