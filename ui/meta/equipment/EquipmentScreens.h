#pragma once
// The equipment page of the lobby, the hero chooser, the hero attribute popup and the equipment
// info: their templates, and the fillers that put the page into the lobby's page row and the
// screens into a scene's screen table.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/framework/UIScreenEntry.h"
#include "ui/framework/UITemplate.h"

namespace game {

// Registers the components by name and puts UIActorAttInfo, UIActorChange and UIEquipInfo (each
// made anew at its opening) into the table.
void RegisterEquipmentScreens(std::vector<UIScreenEntry>& table);
// Makes the equipment page the board of the lobby's equipment page.
void RegisterEquipmentBoard();

class EquipmentScreens {
public:
    // --- Texts of the equipment screens ---
    static constexpr int kTextAttributes = 44800;
    static constexpr int kTextHeroes = 44801;
    static constexpr int kTextCompose = 44802;
    static constexpr int kTextEquip = 44803;
    static constexpr int kTextTakeOff = 44804;
    static constexpr int kTextChoose = 44805;
    static constexpr int kTextBuy = 44806;
    static constexpr int kTextInUse = 44807;
    static constexpr int kTextClose = 44808;
    static constexpr int kTextMaterials = 44809;
    static constexpr int kTextBackpack = 44810;
    static constexpr int kTextSkillLocked = 44811;
    static constexpr int kTextHeroAttributes = 44812;

    // Fills the page object with the equipment page.
    static void Board(engine::RectTransform& page);
    static UITemplate ActorAttInfo();
    static UITemplate ActorChange();
    static UITemplate EquipInfo();
};

}  // namespace game
