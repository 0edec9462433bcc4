#pragma once
// The mail screen of the lobby. There is no mail record yet: the screen carries what its template
// shows and only closes.
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class UIEmail : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIEmail;

    void CloseUI() { OnUIClose(); }
};

}  // namespace game
