#pragma once
// The chapter chooser popup: every chapter of the current level mode as a card in a carousel that
// snaps to one card at a time (an empty card closes the row), an information panel on the card in
// view (name, progress or unlock condition) and a choose button for open chapters. Choosing saves
// the chapter as the mode's choice, posts ChooseLevelChange and closes the popup.
#include <memory>
#include <vector>

#include "GameLevelData.pb.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/SnapPager.h"
#include "ui/meta/lobby/ScrollPageEvent.h"

namespace game {

class UIChooseLevelAnimation;
class UILevelItem;

class UIChooseLevel : public UIBase, public engine::IEndDragHandler, public engine::IBeginDragHandler {
public:
    static constexpr int kLockedCountText = 13021;
    static constexpr int kUnlockText = 13004;

    // --- Set by the template ---
    int PageCount = 10;
    int scrollaxis = 0;
    SnapPager::Settings glide;
    ScrollPageEvent OnPageChange;
    std::shared_ptr<const engine::AudioClip> chooseclip;
    UITemplate levelitem;  // a card (carries a UILevelItem); copies go under levelitemParent
    engine::Ref<engine::SceneObject> levelitemParent;  // the scroll content
    float cardSpacing = 400;     // distance between card centres along the axis
    float viewportWidth = 750;   // width of the carousel's visible area
    engine::Ref<engine::RectTransform> toprect, toprecttext;
    engine::Ref<engine::Text> levelName, chapterProgress, canlocktext;
    engine::Ref<engine::SceneObject> choosebtn;
    engine::Ref<engine::SceneObject> normalmode, hardmode;

    // --- Operations ---
    void SetInfo(int mode);
    void SetTopInfo(int mode, int i);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void SetScrollInfor();
    int GetCurrPageIndex();
    void PlayMoveAnimation();
    void OnClickChooseLevel();
    void CloseUI() { OnUIClose(); }
    float GetCurrectValue() const;
    void SetCurrectValue(float value);
    float GetCurrectSpeed() const;
    int TargetPage() const { return m_pager.m_topage; }
    const std::vector<engine::Ref<UILevelItem>>& Cards() const { return itemlist; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Transform* Card(int index) const;
    // Sizes the content so that position i / (PageCount - 1) centres card i, and places the cards.
    void LayoutCards();

    engine::Ref<engine::ScrollRect> m_scrollRect;
    SnapPager m_pager;
    bool m_isTouch = false;
    std::vector<engine::Ref<UILevelItem>> itemlist;
    std::shared_ptr<const rec::GameLevelData> m_currentleveldata;
    int m_chooselevelindex = 0;
    engine::Ref<UIChooseLevelAnimation> m_animation;
};

}  // namespace game
