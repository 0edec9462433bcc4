#pragma once
// One source of the item-source popup: its text and a go-to button that shows the lobby page
// where the item is earned.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/meta/shop/JumpType.h"

namespace game {

class UIGetJumpItem : public engine::Component {
public:
    engine::Ref<engine::Text> destext;
    JumpType m_jumptype = JumpType::Level;

    // Shows the source's text; hides the entry while its page is locked.
    void SetInfo(JumpType jumptype);
    // Scrolls the lobby to the source's page and closes every stacked screen.
    void OnClickGoToBtn();

    // Per source: its text, lobby page and, for the tasks page, the tab (-1: none).
    struct Source {
        int textId;
        int page;
        int tab;
    };
    static Source SourceOf(JumpType jumptype);
    static bool IsUnlocked(JumpType jumptype);
};

}  // namespace game
