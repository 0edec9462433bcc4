/*
 * Builds the widget trees of the equipment page and of three popups in code and connects them to
 * the components that run them. Registration only stores functions: the page filler goes to the
 * lobby, the popup templates go into the screen table, and the objects are made when those are
 * called. A builder adds the component first, then creates children and writes their pointers into
 * its fields, so a widget left unassigned here is one the component cannot reach. The page, the
 * hero chooser and the equipment info are kept inactive meanwhile and activated last, because
 * their components expect filled fields when they wake. Creation order matters too: later siblings
 * draw over earlier ones.
 */
#include "ui/meta/equipment/EquipmentScreens.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include <string>

#include "core/ResLoader.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/RenderTargetView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "data/texts/TextData.h"
#include "ui/framework/UIIcons.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/framework/UISettingWidgets.h"
#include "ui/framework/UISkin.h"
#include "ui/meta/equipment/UIActorAttInfo.h"
#include "ui/meta/equipment/UIActorBoard.h"
#include "ui/meta/equipment/UIActorChange.h"
#include "ui/meta/equipment/UIEquipInfo.h"
#include "ui/meta/equipment/UIEquipPlusAnimation.h"
#include "ui/meta/equipment/UIEquipedAnimation.h"
#include "ui/meta/equipment/UIEquipmentBar.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyPages.h"
#include "ui/meta/lobby/MulScrollControl.h"
#include "ui/meta/lobby/ScrollPage.h"
#include "ui/run/UISkillItem.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using W = MetaWidgets;
using SW = UISettingWidgets;
using E = EquipmentScreens;

constexpr float kCell = 120;        // a grid cell's side
constexpr float kCellSpace = 130;   // grid pitch
// Cells of 120 on a pitch of 130 leave 10 units between neighbours, and five columns make 5 * 130
// = 650. The board receives the same pitch as cellspace, so the widths here and its layout must
// change together.
constexpr float kGridWidth = 5 * kCellSpace;

// The text is looked up at the moment of the call, so a caption keeps the wording it had when its
// widget was built.
std::string Text(int id) { return TextData::GetIns().GetText(id); }

// Slot anchors, slot 1 (weapon) first: the left column top down, then the right one.
const Vector2 kSlotPos[UIActorBoard::kSlots] = {{-275, 435}, {-275, 305}, {-275, 175},
                                                {275, 435},  {275, 305},  {275, 175}};
// Runs parallel to kSlotPos: entry i is the picture behind slot i + 1, so reordering one table
// means reordering the other.
const char* const kSlotIcons[UIActorBoard::kSlots] = {"gun1", "wing1", "head1", "page_equip", "glove1", "foot1"};

// Answers a function, not an object: the board keeps it and can run it once for each cell
// background it needs. A null parent gives null, so the caller has to allow for an empty result.
UITemplate GridCell() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        RectTransform& rt = W::Child(*parent, "itemdi", {0, 0}, {kCell, kCell});
        UISkin::Dress(W::Picture(rt, W::kMuted), UISkin::Part::Card, W::kMuted);
        return &rt.gameObject();
    };
}

// A 3D view widget of the size at pos; the model parent is its content.
engine::RenderTargetView& ModelView(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
    RectTransform& rt = W::Child(parent, name, pos, size);
    auto* view = rt.gameObject().AddComponent<engine::RenderTargetView>();
    view->ambient = {0.55f, 0.55f, 0.6f, 1};
    // A narrow lens, so a hero at the model distance fills the widget's height.
    if (engine::Camera* eye = view->camera()) eye->SetFieldOfView(40);
    return *view;
}

// Makes a button of the page in the skin's look, with its caption as a child text. Backpack relies
// on that child when it searches the sort button for its text.
engine::Button& PageButton(engine::Transform& parent, const char* name, Vector2 pos, Vector2 size, engine::Color c,
                           int textId, std::function<void()> onClick) {
    RectTransform& rt = W::Child(parent, name, pos, size);
    engine::Button& b = W::NamedButton(rt, c, std::move(onClick));
    // The skin goes onto the image of the button's own object, so this has to follow NamedButton
    // and cannot be moved above it.
    UISkin::Dress(*rt.gameObject().GetComponent<engine::UIImage>(), UISkin::Part::Button, c);
    W::Caption(rt, Text(textId), 24, W::kUsableFont);
    return b;
}

// Builds the six slots and enters each into three lists at the same index: its position and its
// bar in the board, and its position again in the animation. Index 0 is "slot1". The lists are
// appended to, so this must run just once on fresh components; a second run would add entries 6 to
// 11.
void Slots(engine::Transform& p, UIActorBoard& board, UIEquipedAnimation& anim) {
    for (int i = 0; i < UIActorBoard::kSlots; ++i) {
        // The frame is 120 + 14 = 134 wide, so a cell of 120 centred in it leaves a rim of 7 units
        // on each side.
        RectTransform& frame = W::Child(p, "slot" + std::to_string(i + 1), kSlotPos[i], {kCell + 14, kCell + 14});
        UISkin::Dress(W::Picture(frame, W::kCard), UISkin::Part::Card, W::kCard);
        auto* bar = frame.gameObject().AddComponent<UIEquipmentBar>();
        RectTransform& icon = W::Child(frame.transform(), "diicon", {0, 0}, {76, 76});
        // At an alpha of 0.3 the slot's picture is only a faint hint of what belongs there.
        engine::UIImage& glyph = W::Picture(icon, {1, 1, 1, 0.3f});
        glyph.SetSprite(UIIcons::Picture(kSlotIcons[i]));
        glyph.SetPreserveAspect(true);
        bar->diicon = &icon.gameObject();
        // Made after the icon, so whatever is placed under this anchor draws over the faint
        // picture. Board and animation share this one anchor, which keeps the end of a flight and
        // the resting place the same.
        RectTransform& at = W::Child(frame.transform(), "equippos", {0, 0}, {kCell, kCell});
        board.equipposlist.emplace_back(&at);
        board.equipmentbarlist.emplace_back(bar);
        anim.equipedlistpos.emplace_back(&at);
    }
}

// The backpack: a scrolling grid under a caption row with the sort and compose buttons.
void Backpack(engine::Transform& p, UIActorBoard& board, UIEquipedAnimation& anim) {
    // The panel is 650 + 40 = 690 wide, 20 units more than the grid on either side. Its children
    // are placed relative to the panel, not to the page.
    RectTransform& panel = W::Child(p, "equipboard", {0, -282}, {kGridWidth + 40, 466});
    UISkin::Dress(W::Picture(panel, W::kPanel), UISkin::Part::Panel, W::kPanel);
    engine::Transform& t = panel.transform();
    W::Label(W::Child(t, "materialcaption", {-225, 210}, {240, 36}), Text(E::kTextMaterials), 22,
             engine::TextAnchor::MiddleLeft, W::kSoftText);
    RectTransform& materials = W::Child(t, "equippluscontent", {0, 125}, {kGridWidth, kCellSpace});
    board.equippluscontent = &materials;

    engine::Button& sort = PageButton(t, "SortButton", {-240, 27}, {170, 56}, W::kMuted, UIActorBoard::kTextSortQuality,
                                      W::Call(&board, &UIActorBoard::OnClickChangeSort));
    // The button's caption is reused as the sort label. The page is inactive while it is being
    // built, so the search has to include inactive objects, which is what true asks for.
    board.sortbtntext = sort.gameObject().GetComponentInChildren<engine::Text>(true);
    W::Label(W::Child(t, "caption", {0, 27}, {260, 50}), Text(E::kTextBackpack), 28);
    engine::Button& compose = PageButton(t, "EquipComposeButton", {240, 27}, {170, 56}, W::kAccent, E::kTextCompose,
                                         W::Call(&board, &UIActorBoard::OnClickEquipLevelUpQuality));
    board.composeBtn = &compose;
    // Child of the compose button, so the red point moves and hides together with it.
    board.upqualityredpointpos = &W::Child(compose.gameObject().transform(), "redpointpos", {78, 22}, {28, 28});

    // The window is 222 high on a pitch of 130, so about 1.7 rows show at once and the rest is
    // reached by scrolling; the mask cuts off what lies outside.
    RectTransform& viewport = W::Child(t, "backpack", {0, -115}, {kGridWidth, 222});
    // An alpha of 0 keeps this picture invisible. Both drag areas, this one and the chooser's
    // ScrollView, get such a picture with true as the last argument.
    W::Picture(viewport, {0, 0, 0, 0}, true);
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    RectTransform& content = W::Child(viewport.transform(), "equipcontent", {0, 0}, {0, kCellSpace});
    // Anchored along the viewport's top edge, with a width offset of 0, the content is as wide as
    // the viewport. With the pivot at the top, a greater height extends it downwards and the first
    // row stays where it is.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto* scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // A sideways swipe that starts on the backpack turns the lobby's pages.
    viewport.gameObject().AddComponent<MulScrollControl>();
    board.equipcontent = &content;
    // The animation works on the same scroll view as the player's finger, so a change to the
    // scroll set-up affects both.
    anim.scroll = scroll;
    // Hangs on the page instead of the scrolling content, so what is parked here neither scrolls
    // with the backpack nor is clipped by its mask.
    RectTransform& parking = W::Child(p, "nullpos", {0, -390}, {kCell, 390});
    board.nullpos = &parking;
}

}  // namespace

// The first three components belong to the lobby page, the other four to the popups. Only the
// popups get table entries; the page is handed over separately by RegisterEquipmentBoard.
void RegisterEquipmentScreens(std::vector<UIScreenEntry>& table) {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIActorBoard>("UIActorBoard");
    ComponentRegistry::Register<UIEquipmentBar>("UIEquipmentBar");
    ComponentRegistry::Register<UIEquipedAnimation>("UIEquipedAnimation");
    ComponentRegistry::Register<UIActorAttInfo>("UIActorAttInfo");
    ComponentRegistry::Register<UIActorChange>("UIActorChange");
    ComponentRegistry::Register<UIEquipInfo>("UIEquipInfo");
    ComponentRegistry::Register<UIEquipPlusAnimation>("UIEquipPlusAnimation");
    // The call in the entry only creates the template function. No widget exists until that
    // function is run with a parent.
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIActorAttInfo, false, EquipmentScreens::ActorAttInfo()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIActorChange, false, EquipmentScreens::ActorChange()});
    UIScreenTable::Put(table, UIScreenEntry{UIType::UIEquipInfo, false, EquipmentScreens::EquipInfo()});
}

// Passes the filler's address, so the page is built when the lobby calls it and not at
// registration.
void RegisterEquipmentBoard() { LobbyPages::SetBoard(ScrollPage::Equipment, &EquipmentScreens::Board); }

// Expects a page object without these components, since it adds a new board and a new animation on
// each call. The order of the steps is deactivate, add components, build and assign, then restore
// the active state.
void EquipmentScreens::Board(RectTransform& page) {
    engine::SceneObject& obj = page.gameObject();
    engine::Transform& p = page.transform();
    // The components wake when the page first becomes active, with their fields set.
    const bool active = obj.activeSelf();
    obj.SetActive(false);
    auto* board = obj.AddComponent<UIActorBoard>();
    auto* anim = obj.AddComponent<UIEquipedAnimation>();
    anim->equipclip = UISounds::Get(SoundNames::Equip);
    board->itemdi = GridCell();
    board->cellspace = kCellSpace;
    // The view covers y from 10 to 490 and x from -190 to 190. The two value texts at y 78 lie
    // inside that area, so they are made after it to be drawn on top of the model.
    engine::RenderTargetView& view = ModelView(p, "ModelView", {0, 250}, {380, 480});
    board->camerapos = &view.content()->gameObject();
    Slots(p, *board, *anim);
    board->attacktext = &W::Label(W::Child(p, "attacktext", {-85, 78}, {180, 40}), "", 26);
    board->lifetext = &W::Label(W::Child(p, "lifetext", {85, 78}, {180, 40}), "", 26);
    PageButton(p, "ActorAttButton", {-275, 78}, {170, 56}, W::kMuted, kTextAttributes,
               W::Call(board, &UIActorBoard::OnClickActorAtt));
    PageButton(p, "ActorChangeButton", {275, 78}, {170, 56}, W::kCardLight, kTextHeroes,
               W::Call(board, &UIActorBoard::OnClickActorChange));
    Backpack(p, *board, *anim);
    // Made last and stretched over the whole page, so pieces flying through it pass above the
    // slots, the texts and the backpack.
    RectTransform& fly = W::Fill(p, "animationcontent");
    anim->animationcontent = &fly;
    // Puts back the state found at the start: an active page wakes its components here with all
    // fields set, while an inactive one stays inactive and wakes them later.
    obj.SetActive(active);
}

// The function captures nothing, so it can be run for every opening and builds a separate popup
// each time.
UITemplate EquipmentScreens::ActorAttInfo() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIActorAttInfo");
        auto* screen = root->AddComponent<UIActorAttInfo>();
        engine::Transform& p = SW::Popup(root->transform(), {560, 420})->transform();
        SW::Label(p, "title", {0, 150}, {500, 60}, 38, kTextHeroAttributes);
        screen->attacktext = &SW::Label(p, "attacktext", {0, 60}, {480, 44}, 30);
        screen->lifetext = &SW::Label(p, "lifetext", {0, 0}, {480, 44}, 30);
        SW::AddButton(p, "ActorAttCloseButton", {0, -140}, {300, 76}, SW::kNeutral, kTextClose,
                      SW::Call(*screen, &UIActorAttInfo::CloseUI));
        return root;
    };
}

UITemplate EquipmentScreens::ActorChange() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIActorChange");
        // Inactive from before the component is added until the end of the function, so the
        // chooser does not wake while its fields are still empty.
        root->SetActive(false);
        auto* screen = root->AddComponent<UIActorChange>();
        engine::Transform& p = SW::Popup(root->transform(), {680, 1100})->transform();
        screen->actorname = &SW::Label(p, "actorname", {0, 490}, {600, 60}, 40);
        // The shadows slide along x only, so their row stands at the models' feet, drawn under them.
        RectTransform& feet = W::Child(p, "shadowrow", {0, 145}, {10, 10});
        RectTransform& shadows = W::Child(feet.transform(), "yingzis", {0, 0}, {10, 10});
        screen->yingzis = &shadows;
        // The distance between neighbouring shadows. At 175 units, a view 640 wide has room for
        // between three and four of them.
        screen->yingzispace = 175;
        screen->yingziitem = [](engine::Transform* shadowParent) -> engine::SceneObject* {
            if (!shadowParent) return nullptr;
            RectTransform& rt = W::Child(*shadowParent, "yingzi", {0, 0}, {130, 30});
            W::Picture(rt, {0, 0, 0, 1}).SetSprite(W::Dot({0, 0, 0, 0.45f}));
            return &rt.gameObject();
        };
        // Gives null both for a null model and for a prefab that is not found; otherwise the
        // instance takes the model's position and rotation and becomes its child.
        screen->nullactor = [](engine::Transform* model) -> engine::SceneObject* {
            auto prefab = model ? ResLoader::GetObject(ResLoader::ModelPack, ResLoader::ModelGroup, "nullactor") : nullptr;
            return prefab ? engine::PrefabInstantiator::Instantiate(*prefab, model->position(), model->rotation(), model) : nullptr;
        };
        // The model row and the swipe area share the upper half; the row glides under the swipe.
        engine::RenderTargetView& view = ModelView(p, "ModelView", {0, 210}, {640, 480});
        screen->camerapos = &view.content()->gameObject();
        // Has the same centre and height as the model view and is made after it, so it lies on top
        // and takes the swipe while the models show through.
        RectTransform& scrollView = W::Child(p, "ScrollView", {0, 210}, {600, 480});
        W::Picture(scrollView, {0, 0, 0, 0}, true);
        // Anchored to the viewport's left edge and stretched to its height, with the pivot on the
        // left, so added width extends the content to the right. It starts one page wide.
        RectTransform& content = W::Child(scrollView.transform(), "content", {0, 0}, {600, 0});
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        // The scroll view sits on the screen's own object, beside the screen that reads its drags.
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(&scrollView);
        scroll->SetContent(&content);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
        // The scroll view, the content's first width, this value and each moveitem are all 600 and
        // have to stay equal. With pages side by side, the third one starts at 2 * 600 = 1200.
        screen->pagewidth = 600;
        screen->moveitem = [](engine::Transform* cellParent) -> engine::SceneObject* {
            return cellParent ? &W::Child(*cellParent, "moveitem", {0, 0}, {600, 480}).gameObject() : nullptr;
        };
        screen->glide.speedmax = 1200;
        screen->glide.limspeed = 0.6f;
        screen->glide.scrollspeed = {2.0f, 0.12f};
        // A straight line from 0.1 at time 0 to 1 at time 1, so halfway it gives 0.55. It does not
        // start at 0, which would give a glide no speed at its first step if the curve scales it.
        screen->glide.scrollcurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 1);
        screen->actorEffTrans = &W::Child(p, "actorEffTrans", {0, 200}, {10, 10}).gameObject();

        engine::Text& story = SW::Label(p, "storyname", {0, -80}, {600, 90}, 26);
        // Wraps within the 600 units of the label, so a long story breaks into lines instead of
        // running out of the popup.
        story.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        screen->storyname = &story;
        RectTransform& skill = W::Child(p, "uiskillitem", {0, -215}, {600, 150});
        UISkin::Dress(W::Picture(skill, W::kCard), UISkin::Part::Card, W::kCard);
        auto* item = skill.gameObject().AddComponent<UISkillItem>();
        // The icon covers x from -285 to -175 on the card, and the texts begin at 60 - 220 = -160,
        // which leaves 15 units between them.
        RectTransform& icon = W::Child(skill.transform(), "skillicon", {-230, 0}, {110, 110});
        item->skillicon = &W::Picture(icon, {1, 1, 1, 1});
        item->skillicon->SetSprite(UIIcons::Picture("skill"));
        item->skillname = &W::Label(W::Child(skill.transform(), "skillname", {60, 40}, {440, 44}), "", 28,
                                    engine::TextAnchor::MiddleLeft);
        engine::Text& des = W::Label(W::Child(skill.transform(), "skilldes", {60, -20}, {440, 80}), "", 22,
                                     engine::TextAnchor::UpperLeft, W::kSoftText);
        des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        item->skilldes = &des;
        screen->uiskillitem = item;
        // Made after the icon and the texts and stretched over the card, so it covers them. At an
        // alpha of 0.82 the skill stays dimly readable under the lock text, and the screen
        // switches the whole cover through this one object.
        RectTransform& lock = W::Fill(skill.transform(), "skilllock");
        W::Picture(lock, {0.05f, 0.06f, 0.1f, 0.82f});
        W::Label(W::Fill(lock.transform(), "text"), Text(kTextSkillLocked), 26);
        screen->skilllock = &lock.gameObject();

        // Passes 0 for the text because the button has three parts of its own: the gem, the price
        // and the word. The price is separate so that it can be set for each hero.
        engine::Button& buy = SW::AddButton(p, "ActorBuyButton", {0, -370}, {300, 84}, SW::kOn, 0,
                                            SW::Call(*screen, &UIActorChange::OnBuy));
        RectTransform& gem = W::Child(buy.gameObject().transform(), "gem", {-95, 0}, {50, 50});
        W::Picture(gem, {1, 1, 1, 1}).SetSprite(UIIcons::Picture("gem"));
        screen->actorprice = &W::Label(W::Child(buy.gameObject().transform(), "actorprice", {0, 0}, {120, 50}), "", 30);
        W::Label(W::Child(buy.gameObject().transform(), "caption", {95, 0}, {120, 50}), Text(kTextBuy), 28);
        screen->buyBtn = &buy.gameObject();
        // Stands on exactly the same spot as the buy button and is made after it, so it would
        // cover that button if both were active. The screen holds both objects to switch between
        // them.
        screen->btn = &SW::AddButton(p, "ActorChooseButton", {0, -370}, {300, 84}, SW::kPrimary, kTextChoose,
                                     SW::Call(*screen, &UIActorChange::OnChoose)).gameObject();
        RectTransform& inUse = W::Child(p, "use", {0, -300}, {300, 40});
        W::Label(inUse, Text(kTextInUse), 26, engine::TextAnchor::MiddleCenter, UISkin::kGood);
        screen->use = &inUse.gameObject();
        SW::AddButton(p, "ActorChangeCloseButton", {0, -475}, {300, 76}, SW::kNeutral, kTextClose,
                      SW::Call(*screen, &UIActorChange::CloseUI));
        // Wakes the chooser, so an assignment added below this line would come too late for its
        // wake-up.
        root->SetActive(true);
        return root;
    };
}

// Puts two components on one root: the screen and the animation of a level-up. They share widgets,
// so the pointers of both are filled side by side and a replaced widget has to be changed in both.
UITemplate EquipmentScreens::EquipInfo() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIEquipInfo");
        root->SetActive(false);
        auto* screen = root->AddComponent<UIEquipInfo>();
        auto* anim = root->AddComponent<UIEquipPlusAnimation>();
        anim->clip = UISounds::Get(SoundNames::Upgrade);
        engine::SceneObject* panel = SW::Popup(root->transform(), {640, 1000});
        // The shaken rect is the popup panel itself, so everything placed in it moves along.
        anim->shakerect = &RectTransform::Of(*panel);
        engine::Transform& p = panel->transform();
        screen->nametext = &SW::Label(p, "nametext", {0, 440}, {580, 56}, 38);
        RectTransform& at = W::Child(p, "itempos", {-190, 300}, {150, 150});
        screen->itempos = &at;
        anim->equipbox = &at;
        engine::Text& level = SW::Label(p, "leveltext", {90, 330}, {360, 50}, 32);
        screen->leveltext = &level;
        // The same label is given twice, to the screen as a text to write and to the animation as
        // a rect to move.
        anim->leveltext = &RectTransform::Of(level.gameObject());
        engine::Text& des = SW::Label(p, "destext", {90, 260}, {360, 80}, 22);
        des.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        des.SetColor(W::kSoftText);
        screen->destext = &des;
        RectTransform& rows = W::Child(p, "attcontent", {0, 90}, {560, 200});
        // With the pivot on the top edge, the block's top stays in place when its height changes.
        rows.SetPivot({0.5f, 1});
        UISkin::Dress(W::Picture(rows, W::kCard), UISkin::Part::Card, W::kCard);
        screen->attcontent = &rows;
        screen->attitem = [](engine::Transform* rowParent) -> engine::SceneObject* {
            if (!rowParent) return nullptr;
            RectTransform& rt = W::Child(*rowParent, "attitem", {0, 0}, {520, 40});
            // Anchors a row to the top centre of its parent, so its y counts from the top edge. At
            // 40 units a row, the 200 units of the block hold five.
            rt.SetAnchors({0.5f, 1}, {0.5f, 1});
            W::Label(W::Fill(rt.transform(), "text"), "", 26, engine::TextAnchor::MiddleLeft);
            return &rt.gameObject();
        };
        RectTransform& cost = W::Child(p, "levelmaterial", {0, -200}, {400, 150});
        screen->levelmaterial = &cost;
        screen->equipredpointpos = &W::Child(p, "equipredpointpos", {-10, -330}, {28, 28});
        screen->plusredpointpos = &W::Child(p, "plusredpointpos", {270, -330}, {28, 28});
        // The handler needs an argument, so it is written out as a lambda. It holds a Ref and asks
        // it at each click, so a click after the screen is gone does nothing.
        screen->equipbtn = &SW::AddButton(p, "EquipButton", {-150, -360}, {260, 80}, SW::kPrimary, kTextEquip, [s = engine::Ref<UIEquipInfo>(screen)] {
            if (UIEquipInfo* i = s.Get()) i->OnClickEquipItem(true);
        });
        // Shares the equip button's place and differs only in passing false; the screen keeps both
        // to show the one that fits the piece.
        screen->unequipbtn = &SW::AddButton(p, "UnequipButton", {-150, -360}, {260, 80}, SW::kNeutral, kTextTakeOff,
                                            [s = engine::Ref<UIEquipInfo>(screen)] {
                                                if (UIEquipInfo* i = s.Get()) i->OnClickEquipItem(false);
                                            });
        screen->levelupbtn = &SW::AddButton(p, "EquipLevelUpButton", {150, -360}, {260, 80}, SW::kOn, UIEquipInfo::kTextLevelUp,
                                            SW::Call(*screen, &UIEquipInfo::OnClickEquipLevelUp));
        screen->closeBtn = &SW::AddButton(p, "EquipInfoCloseButton", {0, -455}, {300, 70}, SW::kNeutral, kTextClose,
                                          SW::Call(*screen, &UIEquipInfo::CloseUI));
        // The last step, for the same reason as in the chooser: both components wake with their
        // widgets, clip and buttons already assigned.
        root->SetActive(true);
        return root;
    };
}

}  // namespace game
