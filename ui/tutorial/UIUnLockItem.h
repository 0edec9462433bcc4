#pragma once
// One entry of the unlock announcement: the feature's icon and name.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UIUnLockItem : public engine::Component {
public:
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> name;

    // A null sprite keeps the icon the template gave.
    void SetInfo(std::shared_ptr<const engine::Image> sprite, const std::string& namestr);
};

}  // namespace game
