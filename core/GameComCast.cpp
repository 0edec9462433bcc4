/*
 * Instantiates the cached cast where IGameCom is complete, as dynamic_cast requires.
 */
#include "core/GameComCast.h"

#include "core/IGameCom.h"

namespace game {

IGameCom* GameComCast::Of(engine::Object* obj) { return As<IGameCom>(obj); }

}  // namespace game
