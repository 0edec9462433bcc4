#pragma once
// One card of the chapter box carousel: the maps its chapter must clear and the chapter's name.
#include <optional>

#include "LevelRewardConfig.pb.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UILevelRewardItem : public engine::Component {
public:
    engine::Ref<engine::Text> layerText, nameText;

    // Fills the card from the box; with no box both labels are emptied.
    void SetLevelRewardItemInfo(const rec::LevelRewardData* box);
    const rec::LevelRewardData* box() const { return m_lrd ? &*m_lrd : nullptr; }

private:
    std::optional<rec::LevelRewardData> m_lrd;
};

}  // namespace game
