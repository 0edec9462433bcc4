#pragma once
// A localised label: shows the text of textid in the current language on the label of its own
// object, when it is created and whenever SetText is called (after a language change). An object
// without a label is left alone.
#include "engine/object/Component.h"

namespace game {

class UIText : public engine::Component {
public:
    explicit UIText(int id = 0) : textid(id) {}

    int textid;

    void SetText();
    void Awake() override { SetText(); }
};

}  // namespace game
