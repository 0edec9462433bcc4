#pragma once
// The equipment page of the lobby: the chosen hero as a live model holding the worn gun, the six
// equipment slots, the backpack grid of unworn pieces with its sort button, the two upgrade
// materials, and the hero's attack and life. It opens the attribute popup, the hero chooser and
// composing; a tapped piece opens the equipment info. It changes no player data: every change
// arrives through the equipment, hero and material change events and redraws the page.
#include <string>
#include <vector>

#include "Item.pb.h"
#include "ItemData.pb.h"
#include "core/EventData.h"
#include "core/GameEntity.h"
#include "data/inventory/RedPointItem.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIItemBox.h"
#include "ui/framework/UIItemBoxEquip.h"
#include "ui/framework/UITemplate.h"
#include "ui/meta/kit/SortType.h"
#include "ui/meta/equipment/UIEquipmentBar.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class UIActorBoard : public engine::Component, public ILobbyPage {
public:
    static constexpr int kListenerPriority = 10;
    static constexpr int kSlots = 6;
    static constexpr int kTextSortQuality = 12006;
    static constexpr int kTextSortType = 12007;
    static constexpr int kTextAttack = 12109;
    static constexpr int kTextLife = 17004;

    // --- Set by the template ---
    int hcount = 5;  // backpack columns; with vcount also the material row's cells
    int vcount = 1;  // rows shown at least
    float cellspace = 130;  // distance between neighbouring grid cells
    UITemplate itemdi;      // one empty grid cell
    engine::Ref<engine::RectTransform> equipcontent, equippluscontent, nullpos;
    engine::Ref<engine::Text> sortbtntext;
    engine::Ref<engine::Button> composeBtn;
    std::vector<engine::Ref<engine::RectTransform>> equipposlist;  // slot 1 first
    std::vector<engine::Ref<UIEquipmentBar>> equipmentbarlist;     // same order
    engine::Ref<engine::SceneObject> camerapos;  // the model's parent, in the page's 3D view
    engine::Vector3 actorpos{0, -0.5f, 3.6f};
    engine::Vector3 actoreuler{0, 180, 0};
    engine::Ref<engine::RectTransform> upqualityredpointpos;
    engine::Ref<engine::Text> attacktext, lifetext;
    engine::Ref<engine::RectTransform> dipos;

    // --- Drawing ---
    void ResetInfo() override;
    void SetEquiped();
    void SetBackPack();
    void SetEquipPlus();
    void SetActor();
    void SetUpQualityRedPoint();
    // True while the lobby's page scroller shows this page.
    bool IsShow() const;

    // --- Events ---
    void OnEquipChange(EventData& ev);
    void OnActorChange(EventData& ev);
    void OnEquipPlus(EventData& ev);

    // --- Buttons ---
    void OnClickChangeSort();
    void OnClickActorAtt();
    void OnClickActorChange();
    void OnClickEquipLevelUpQuality();

    // --- Read by the tutorial and the equip animation ---
    // The grid cell that holds the first shown backpack gun, or null.
    engine::RectTransform* GetTutorialRectTrfom() const;
    SortType sorttype() const { return m_sorttype; }
    int BackpackCellCount() const;
    const std::vector<engine::Ref<UIItemBoxEquip>>& equipedboxes() const { return m_equipedboxlist; }
    const std::vector<engine::Ref<UIItemBoxEquip>>& unequipboxes() const { return m_unequipboxlist; }
    const std::vector<engine::Ref<UIItemBox>>& materialboxes() const { return m_boxitemlist; }
    GameEntity* actor() const { return m_actor.Get(); }
    // The piece a cell of this page shows, as the progress record holds it, or null.
    static rec::Item* PieceOf(const UIItemBoxEquip& cell);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shown, empty grid cells under parent until there are n (made as needed), the rest hidden.
    static void GrowGrid(std::vector<engine::Ref<engine::SceneObject>>& cells, const UITemplate& cell,
                         engine::RectTransform* parent, int n, int columns, float space);
    engine::Ref<UIItemBoxEquip> MakePieceCell(engine::Transform& parent, const std::string& name);
    engine::Ref<UIItemBox> MakeMaterialCell(engine::Transform& parent, const std::string& name);
    static void PutInto(engine::SceneObject& cell, engine::SceneObject& place);
    void ResetCreatActor();
    void ArmActor();
    void ShowAttributes();
    void Redraw(bool materials);

    SortType m_sorttype = SortType::Quality;
    std::vector<engine::Ref<UIItemBoxEquip>> m_equipedboxlist, m_unequipboxlist;
    std::vector<engine::Ref<UIItemBox>> m_boxitemlist;
    std::vector<engine::Ref<engine::SceneObject>> m_itemdilist, m_plusitemdilist;
    UITemplate m_equipeditem, m_boxitem;
    engine::Ref<GameEntity> m_actor;
    std::vector<const rec::ItemData*> m_actordatas;
    int m_actorindex = -1;
    engine::Ref<RedPointItem> m_upqualityredpointitem;
};

}  // namespace game
