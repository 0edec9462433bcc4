#include "ui/framework/UIManager.h"

namespace game {

engine::Ref<UIManager> UIManager::Ins;

}  // namespace game
