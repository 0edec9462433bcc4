#pragma once
// The hint panel: an icon and a message that slide in from hidepos to showpos (0.5 s, in-out-back,
// real time) and snap back when hidden. Sits on the panel's own object; the screen manager
// references it (textinfor) and hides it after every screen it opens. Set the fields before the
// panel's object is first activated: it is then placed at hidepos.
#include <memory>
#include <string>

#include "engine/assets/Image.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class UITextInfo : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    std::shared_ptr<const engine::Image> defaultpic;  // shown when a hint comes without an icon
    engine::Ref<engine::UIImage> icon;
    engine::Ref<engine::Text> infor;
    engine::Vector3 hidepos;  // anchored positions of the panel
    engine::Vector3 showpos;

    // Activates the panel, finishes a running slide at once, sets the icon (defaultpic for null)
    // and the text, and slides in from hidepos.
    void ShowTextInfor(std::shared_ptr<const engine::Image> iconpic, const std::string& inforstr);
    // Finishes a running slide and puts the panel back at hidepos at once; it stays active.
    void HideTextInfor();
    void SetAddShowPos(engine::Vector3 spos) { showpos = spos; }
    // Hides the panel after `time` seconds of game (scaled) time.
    void InvokeHide(float time);

    // The slide running now (inert when none).
    const engine::Tween& slide() const { return tw; }

    void Awake() override;

private:
    void PlaceAt(engine::Vector3 pos);
    engine::Tween tw;
};

}  // namespace game
