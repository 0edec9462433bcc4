#pragma once
// A map-editing aid: a world label over one monster spawn entry of a map record. Each frame it
// faces the view (the main camera's rotation), scales cubeview to the entry's spawn box, names
// the entry as itemname + ":" + its wave group, and stands at the entry's centre.
#include <string>

#include "ModuleMapData.pb.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class UIMapItemText : public engine::Component {
public:
    engine::Ref<engine::Text> text;               // the label; its turn falls on this object when unset
    engine::Ref<engine::SceneObject> cubeview;    // shows the spawn box; may be absent
    std::string itemname;
    rec::MonsterInfor MonsterInfor;

    void LateUpdate() override;
};

}  // namespace game
