#pragma once
// Sends a legal name and an identity-card number for verification (10 s), after the server-time
// step: without the server time nothing is sent. Ends with reslt true; checkState is 0 verified,
// 1 and 2 refused, -1 when no answer could be used. The name and number are never logged.
#include <string>

#include "online/AccountAction.h"

namespace game {

class RealNameAction : public AccountAction {
public:
    RealNameAction(std::string nametext, std::string idtext, std::string account,
                   engine::Ref<engine::SceneObject> caller, Callback cb);
    engine::Task DoAction() override;

    std::string m_name;
    std::string m_ID;
    std::string m_account;
    int checkState = -1;
};

}  // namespace game
