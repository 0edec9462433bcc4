/*
 * Assembles the chapter chooser from code and wires it to its components. Build and Card each
 * return a function, so objects are made and texts looked up when that function is called. Build's
 * function puts the scroll rectangle, the animation and UIChooseLevel on one root, then stores
 * widget after widget in the chooser's fields. Card's function goes to the chooser as its card
 * template along with the content object as parent, so a freshly built tree holds no cards yet.
 */
#include "ui/meta/lobby/ChooseLevelTemplate.h"
#include "core/SoundNames.h"
#include "ui/framework/UISounds.h"

#include "data/texts/TextData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIScreenTemplate.h"
#include "ui/meta/kit/MetaWidgets.h"
#include "ui/meta/lobby/LobbyTexts.h"
#include "ui/meta/lobby/UIChooseLevel.h"
#include "ui/meta/lobby/UIChooseLevelAnimation.h"
#include "ui/meta/lobby/UILevelItem.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using W = MetaWidgets;

// Passed to the chooser as cardSpacing; it is 40 more than the 380 width of a card.
constexpr float kCardSpacing = 420;

std::string Text(int id) { return TextData::GetIns().GetText(id); }

}  // namespace

// Without a parent the template returns null and creates nothing, so a caller must check the
// result.
UITemplate ChooseLevelTemplate::Card() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        if (!parent) return nullptr;
        engine::SceneObject* obj = UIScreenTemplate::CreateChild(*parent, "chaptercard");
        // A new card starts hidden; whoever creates it has to activate it once its fields are set.
        obj->SetActive(false);
        RectTransform& rt = RectTransform::Of(*obj);
        rt.SetSizeDelta({380, 460});
        W::Picture(rt, W::kCard);
        auto* item = obj->AddComponent<UILevelItem>();
        RectTransform& icon = W::Child(obj->transform(), "levelIcon", {0, 0}, {340, 420});
        item->levelIcon = &W::Fallback(icon, W::kCardLight, "", 30);
        item->levelIconFallback = W::kCardLight;
        // Relies on the label that Fallback makes being the icon's first child. A child added to
        // the icon ahead of that call would shift the index and leave levelIconName pointing at
        // the wrong object or at null.
        item->levelIconName = icon.transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        // The lock is a child of the icon rather than of the card, so hiding or moving the icon
        // takes the lock with it.
        RectTransform& lock = W::Child(icon.transform(), "lockicon", {0, -150}, {200, 60});
        W::Fallback(lock, W::kDim, Text(LobbyTexts::kLocked), 26);
        lock.gameObject().SetActive(false);
        item->lockicon = &lock.gameObject();
        // Uses the same rectangle as levelIcon, so the empty look covers the picture area exactly
        // and a rim of the card stays visible around both.
        RectTransform& empty = W::Child(obj->transform(), "nullicon", {0, 0}, {340, 420});
        W::Picture(empty, W::kMuted);
        W::Label(W::Fill(empty.transform(), "label"), Text(LobbyTexts::kSoon), 26, TextAnchor::MiddleCenter, W::kSoftText);
        empty.gameObject().SetActive(false);
        item->nullicon = &empty.gameObject();
        return obj;
    };
}

UITemplate ChooseLevelTemplate::Build() {
    return [](engine::Transform* parent) -> engine::SceneObject* {
        engine::SceneObject* root = UIScreenTemplate::CreateRoot(parent, "UIChooseLevel");
        engine::Transform& t = root->transform();
        // The last argument makes the backdrop a pointer target, so drags that start beside the
        // cards still land on this screen.
        W::Picture(W::Fill(t, "dim"), {0.02f, 0.03f, 0.06f, 0.92f}, true);

        // The carousel: the scroll view is the screen's own object, so its drags reach the chooser.
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        RectTransform& content = W::Child(t, "content", {0, -60}, {750, 0});
        scroll->SetContent(&content);
        // The root is its own viewport; its size, not that of the content, bounds what is in view.
        scroll->SetViewport(&RectTransform::Of(*root));
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);

        auto* anim = root->AddComponent<UIChooseLevelAnimation>();
        (void)anim;
        auto* chooser = root->AddComponent<UIChooseLevel>();
        chooser->chooseclip = UISounds::Get(SoundNames::TalentHop);
        // Axis 0 is the horizontal one and has to agree with the directions enabled on the scroll
        // rectangle above.
        chooser->scrollaxis = 0;
        chooser->cardSpacing = kCardSpacing;
        // Same width as the content and the mode strips; change them together.
        chooser->viewportWidth = 750;
        chooser->glide.speedmax = 1200;
        chooser->glide.limspeed = 0.6f;
        chooser->glide.scrollspeed = {1.5f, 0.1f};
        // Rises in a straight line from 0.1 to 1, so input 0.5 gives 0.55, and the curve does not
        // start from zero.
        chooser->glide.scrollcurve = engine::AnimationCurve::Linear(0, 0.1f, 1, 1);
        chooser->levelitem = Card();
        chooser->levelitemParent = &content.gameObject();

        // This strip and hardmode share one rectangle and both are active when the tree is
        // finished; the choice between them is left to the chooser, which gets both objects.
        RectTransform& normal = W::Child(t, "normalmode", {0, 600}, {750, 56});
        W::Picture(normal, W::kCard);
        W::Label(W::Fill(normal.transform(), "label"), Text(LobbyTexts::kNormal), 28);
        chooser->normalmode = &normal.gameObject();
        RectTransform& hard = W::Child(t, "hardmode", {0, 600}, {750, 56});
        W::Picture(hard, W::kHard);
        W::Label(W::Fill(hard.transform(), "label"), Text(LobbyTexts::kHard), 28);
        chooser->hardmode = &hard.gameObject();

        RectTransform& top = W::Child(t, "toprect", {0, 360}, {600, 250});
        W::Picture(top, W::kPanel);
        chooser->toprect = &top;
        // A holder as large as the panel. The texts and the choose button hang under it, so the
        // chooser can move them as one group separately from the panel's picture.
        RectTransform& text = W::Child(top.transform(), "toprecttext", {0, 0}, {600, 250});
        chooser->toprecttext = &text;
        chooser->levelName = &W::Label(W::Child(text.transform(), "levelName", {0, 85}, {560, 50}), "", 32);
        chooser->chapterProgress = &W::Label(W::Child(text.transform(), "chapterProgress", {0, 35}, {560, 40}), "", 24,
                                             TextAnchor::MiddleCenter, W::kSoftText);
        chooser->canlocktext = &W::Label(W::Child(text.transform(), "canlocktext", {0, -10}, {560, 40}), "", 24,
                                         TextAnchor::MiddleCenter, W::kAccent);
        // The panel reaches 125 below its centre; this button's lower edge is at -75 - 35 = -110,
        // which leaves 15 free beneath it.
        RectTransform& choose = W::Child(text.transform(), "ChooseLevelConfirmButton", {0, -75}, {260, 70});
        // Binds the chooser made earlier in this function, so the component has to be added before
        // its buttons.
        W::NamedButton(choose, W::kAccent, W::Call(chooser, &UIChooseLevel::OnClickChooseLevel));
        W::Caption(choose, Text(LobbyTexts::kChoose), 30, W::kUsableFont);
        chooser->choosebtn = &choose.gameObject();

        RectTransform& close = W::Child(t, "ChooseLevelCloseButton", {0, -560}, {260, 70});
        W::NamedButton(close, W::kMuted, W::Call(chooser, &UIChooseLevel::CloseUI));
        W::Caption(close, Text(LobbyTexts::kClose), 28, W::kUsableFont);
        return root;
    };
}

}  // namespace game
