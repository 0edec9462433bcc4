#pragma once
// One button of the lobby's page row: follows the scroll position (the button of the page in view
// grows, lifts its icon and shows its name), shows a lock look while its page is not unlocked,
// and sends the scroller to its page when tapped.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class ScrollPage;

class UIPageBtn : public engine::Component {
public:
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> iconname;
    engine::Ref<engine::SceneObject> lockobj;
    engine::Ref<engine::RectTransform> redpointpos;
    engine::Ref<engine::RectTransform> tutorialpos;
    // Set by the scroller when it is created.
    engine::Ref<game::ScrollPage> ScrollPage;
    int Page = 0;

    void SetUnLock();
    void OnPageBtnClick();
    void OnClickUnLockTip();
    // Lays the button out for the page position v (pages, fractional while scrolling).
    void SetStateByPage(float v);

    void Awake() override;

private:
    void ShowUnlocked(bool unlocked);
};

}  // namespace game
