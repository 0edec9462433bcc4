#include "core/ScreenShakeCompont.h"

#include "core/GameCamera.h"
#include "core/GameMain.h"

namespace game {

// Start, not Awake: the settings are filled in after the component is added.
void ScreenShakeCompont::Start() {
    if (GameCamera* cam = GameMain::GetIns().gameCamera.Get()) cam->ShakeCamera(transform().position(), shakeType, shakePower, shakeTime);
}

}  // namespace game
