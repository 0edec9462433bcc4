#pragma once
// The hero attribute popup of the equipment page: the chosen hero's attack and life as the page
// shows them; its one action closes it.
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIActorAttInfo : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIActorAttInfo;

    engine::Ref<engine::Text> attacktext, lifetext;

    void CloseUI() { OnUIClose(); }
};

}  // namespace game
