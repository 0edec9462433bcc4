#pragma once
// The hero chooser: every hero of the item table as a 3D model on a row the player swipes
// through, with the shown hero's name, story, gem price and energy skill, and the buy, choose and
// in-use controls. Buying runs the hero purchase; choosing stores the hero, raises the hero change
// and closes the screen. Swiping changes nothing stored.
#include <optional>
#include <vector>

#include "EnergyAttributeData.pb.h"
#include "ItemData.pb.h"
#include "data/transactions/DataAction.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"
#include "ui/meta/kit/SnapPager.h"
#include "ui/meta/lobby/ScrollPageEvent.h"

namespace game {

class UISkillItem;

class UIActorChange : public UIBase, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr UIType uitype = UIType::UIActorChange;
    static constexpr int kTextTooFewGems = 15013;
    static constexpr float kEffectSeconds = 2;

    // --- Set by the template ---
    engine::Ref<engine::SceneObject> camerapos;  // parent of the model row, in the screen's 3D view
    engine::Vector3 actorpos{0, -0.5f, 3.6f};
    engine::Vector3 actoreuler{0, 180, 0};
    engine::Vector3 actorscale{1, 1, 1};
    float actorspace = 1.5f;
    engine::Ref<engine::SceneObject> actorEffTrans;
    engine::Ref<engine::SceneObject> buyBtn, btn, use;
    engine::Ref<engine::Text> actorprice, actorname, storyname;
    engine::Ref<UISkillItem> uiskillitem;
    engine::Ref<engine::SceneObject> skilllock;
    UITemplate moveitem;    // one page cell of the scroll view
    UITemplate yingziitem;  // one hero shadow
    UITemplate nullactor;   // a decoration hung on the last hero model, at its origin
    engine::Ref<engine::RectTransform> yingzis;
    float yingzispace = 150;
    float pagewidth = 600;  // width of a page cell
    int PageCount = 4;
    int scrollaxis = 0;
    SnapPager::Settings glide;
    ScrollPageEvent OnPageChange;

    // --- Operations ---
    void OnBuy();
    void OnActorBuy(DataAction& action);
    void OnChoose();
    void CloseUI() { OnUIClose(); }
    void ResetActorInfor();
    void PlayEffect();
    // The end-of-drag target page from the scroll view's velocity and position.
    void SetScrollInfor();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // --- Read by tests ---
    int currectindex() const { return m_currectindex; }
    int topage() const { return m_pager.m_topage; }
    const std::vector<engine::Ref<engine::SceneObject>>& actors() const { return m_actorlist; }
    engine::SceneObject* actorrow() const { return m_actortrans.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetActor();
    float ScrollValue() const;
    void SetScrollValue(float value);

    std::vector<const rec::ItemData*> m_actordatas;
    std::vector<engine::Ref<engine::SceneObject>> m_actorlist, m_moveitemlist, m_yingzilist;
    std::vector<std::optional<rec::EnergyAttributeData>> m_actorskilldatalist;
    engine::Ref<engine::SceneObject> m_actortrans;
    int m_currectindex = 0;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    SnapPager m_pager;
    bool m_isTouch = false;
    engine::Vector2 m_beginpos;
};

}  // namespace game
