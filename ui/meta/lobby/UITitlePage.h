#pragma once
// A lobby page that shows only its title until its own board is built; it keeps the page row
// complete so the scroller, its buttons and the locks work.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/meta/lobby/ILobbyPage.h"

namespace game {

class UITitlePage : public engine::Component, public ILobbyPage {
public:
    engine::Ref<engine::Text> title;
    int titleId = 0;  // text id of the title

    void ResetInfo() override;
};

}  // namespace game
