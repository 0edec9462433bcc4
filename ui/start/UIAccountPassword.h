#pragma once
// The popup that shows a newly created account's name and password, so the player can note them.
#include <string>

#include "engine/object/Ref.h"
#include "ui/start/UIStartBox.h"

namespace engine {
class Text;
}

namespace game {

class UIAccountPassword : public UIStartBox {
public:
    engine::Ref<engine::Text> accounttext;
    engine::Ref<engine::Text> passwordtext;

    void SetInfo(const std::string& account, const std::string& password);
    void CloseUI() { CloseBox(); }
};

}  // namespace game
