#pragma once
// The shop tooltip: a bubble with one text, moved next to the tile that asked for it. A tap
// anywhere closes it.
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIShopTiShi : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIShopTiShi;

    engine::Ref<engine::Text> des;
    engine::Ref<engine::SceneObject> content;

    void SetTiShiInfo(int textid);
    void SetContentPosition(engine::Vector3 worldPosition);
    void CloseUI() { OnUIClose(); }
};

}  // namespace game
