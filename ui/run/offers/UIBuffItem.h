#pragma once
// One side of the hermit's offer: the buff's icon, name and description on a row that takes it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class BuffData;

class UIBuffItem : public engine::Component {
public:
    // --- Set by the template ---
    engine::Ref<engine::Text> buffname, buffdes;
    engine::Ref<engine::UIImage> icon;

    void SetInfo(const BuffData* buff, engine::Ref<engine::SceneObject> page);
    // Hands the row's buff to the hermit screen that owns the row, while it lives.
    void OnChooseClick();
    const BuffData* buffdata() const { return m_buffdata; }

private:
    engine::Ref<engine::SceneObject> m_page;
    const BuffData* m_buffdata = nullptr;  // owned by the buff table
};

}  // namespace game
