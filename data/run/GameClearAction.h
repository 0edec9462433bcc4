#pragma once
// Settles a run when its finish or failure screen opens: grants every item of the run's loot,
// writes the progress record, and only then deletes the run snapshot, so a crash never loses the
// loot. A run is settled once; a second settlement of the same run grants nothing.
#include "data/transactions/DataAction.h"

namespace game {

class GameClearAction : public DataAction {
public:
    // statetype: not 0 the chapter was finished, 0 the run failed.
    GameClearAction(int statetype, engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    int m_statetype;
};

}  // namespace game
