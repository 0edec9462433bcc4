#pragma once
// The small message box: one label and a close button. Made directly under another screen it is
// marked to destroy itself when closed; opened through the screen manager it closes through it.
#include <string>

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace engine {
class Text;
}

namespace game {

class UIVerificationSucceeded : public UIBase {
public:
    static constexpr UIType kUIType = UIType::UIVerificationSucceeded;

    engine::Ref<engine::Text> destext;

    void SetInfo(const std::string& text);
    void SetIsDestroy(bool destroy) { m_isDestroy = destroy; }
    bool IsDestroy() const { return m_isDestroy; }
    void CloseUI();

private:
    bool m_isDestroy = false;
};

}  // namespace game
