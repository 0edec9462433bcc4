#pragma once
// The warning before a worn or levelled piece is used up as material. Its confirm runs the add
// step of the cell that opened it, when that cell still exists; otherwise it stays open.
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/IEquipUpQualityTip.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIEquipUpQualityTip : public UIBase, public IEquipUpQualityTip {
public:
    static constexpr UIType uitype = UIType::UIEquipUpQualityTip;

    engine::Ref<engine::Text> destext;

    void SetInfo(int textid, engine::Ref<engine::SceneObject> page) override;
    void OnClickDtermine();
    void CloseUI() { OnUIClose(); }

    engine::Ref<engine::SceneObject> page() const { return m_page; }

private:
    engine::Ref<engine::SceneObject> m_page;
};

}  // namespace game
