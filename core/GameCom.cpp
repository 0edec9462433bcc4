/*
 * Ties membership in the update list of the component's kind to its enabled state; a kind without
 * a list is skipped.
 */
#include "core/GameCom.h"

#include "core/GameEntity.h"
#include "core/GameMain.h"
#include "core/SystemTemplate.h"

namespace game {

void GameCom::OnEnable() {
    if (SystemTemplate* list = GameMain::GetIns().GetSystem(m_type)) list->Add(*this, *this);
}

void GameCom::SetGameComType(GameComType type) {
    // Entities remember components by kind, so the change must be announced.
    m_type = type;
    GameEntity::NoteKindChange();
}

void GameCom::FrameUpdate(float) { SystemTemplate::NoteIdleFrame(); }

void GameCom::OnDisable() {
    if (SystemTemplate* list = GameMain::GetIns().GetSystem(m_type)) list->Remove(*this);
}

}  // namespace game
