#pragma once
// The run HUD's remaining-monster counter: a label showing "left/all". The spawner reaches it
// through ILastMonster and the movement lesson reads GetLastNum. Lives on the HUD screen.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "level/waves/ILastMonster.h"

namespace game {

class UILastMonster : public engine::Component, public ILastMonster {
public:
    engine::Ref<engine::Text> numtext;

    // Shows "0/0" until the spawner reports.
    void Awake() override;
    void SetText(int lastnum, int allnum) override;
    int GetLastNum() const { return m_lastnum; }

private:
    int m_lastnum = 0;
};

}  // namespace game
