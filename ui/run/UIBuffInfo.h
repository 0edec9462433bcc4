#pragma once
// The detail popup of one buff: icon, name and description.
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIBase.h"

namespace game {

class BuffData;

class UIBuffInfo : public UIBase {
public:
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> buffname, buffdes;

    void SetBuffInfo(const BuffData* buff);
    // Closes the popup through the screen manager.
    void CloseUI() { OnUIClose(); }
};

}  // namespace game
