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
    static constexpr int kTextAttributes = 44700;
    static constexpr int kTextHeroes = 44701;
    static constexpr int kTextCompose = 44702;
    static constexpr int kTextEquip = 44703;
    static constexpr int kTextTakeOff = 44704;
    static constexpr int kTextChoose = 44705;
    static constexpr int kTextBuy = 44706;
    static constexpr int kTextInUse = 44707;
    static constexpr int kTextClose = 44708;
    static constexpr int kTextMaterials = 44709;
    static constexpr int kTextBackpack = 44710;
    static constexpr int kTextSkillLocked = 44711;
    static constexpr int kTextHeroAttributes = 44712;

    // Fills the page object with the equipment page.
    static void Board(engine::RectTransform& page);
    static UITemplate ActorAttInfo();
    static UITemplate ActorChange();
    static UITemplate EquipInfo();
};

}  // namespace game
