#pragma once
// A payment by rewarded video that changes no data: reslt turns true only when the video was
// watched to the end, and the calling screen then does what was paid for (re-roll or take all
// offered buffs, spin the lottery wheel, revive). Reported under its label.
#include <string>

#include "data/transactions/DataAction.h"

namespace game {

class VedioOnlyAction : public DataAction {
public:
    // reportClick: whether the video button's click is reported before the video.
    VedioOnlyAction(std::string label, bool reportClick, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    const std::string& Label() const { return m_label; }

private:
    std::string m_label;
    bool m_reportClick;
};

}  // namespace game
