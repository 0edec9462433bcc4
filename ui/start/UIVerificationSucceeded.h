#pragma once
// The small message box: one label and a close button.
#include <string>

#include "engine/object/Ref.h"
#include "ui/start/UIStartBox.h"
#include "ui/framework/UIType.h"

namespace engine {
class Text;
}

namespace game {

class UIVerificationSucceeded : public UIStartBox {
public:
    static constexpr UIType kUIType = UIType::UIVerificationSucceeded;

    engine::Ref<engine::Text> destext;

    void SetInfo(const std::string& text);
    void CloseUI() { CloseBox(); }
};

}  // namespace game
