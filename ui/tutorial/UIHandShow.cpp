/*
 * Each frame, matches the hand image's visibility to the screen stack. Only the image is switched,
 * because deactivating the object would also stop this Update.
 */
#include "ui/tutorial/UIHandShow.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "ui/framework/UIManager.h"

namespace game {

void UIHandShow::Update() {
    engine::UIImage* image = gameObject().GetComponent<engine::UIImage>();
    const UIManager* ui = UIManager::Ins.Get();
    if (!image || !ui) return;
    const bool stacked = ui->GetPushUICount() > 0;
    // Equal values mean the image is in the wrong state, so it is written only on a change.
    if (stacked == image->enabled()) image->SetEnabled(!stacked);
}

}  // namespace game
