#pragma once
// Delayed single actions, stepped second in every logic step.
#include <memory>
#include <vector>

#include "core/ISingleAction.h"

namespace game {

class SingleActionSystem {
public:
    void AddAction(std::unique_ptr<ISingleAction> action) {
        if (action) m_list.push_back(std::move(action));
    }
    void StepUpdate(float dt);
    size_t Count() const { return m_list.size(); }

private:
    std::vector<std::unique_ptr<ISingleAction>> m_list;
};

}  // namespace game
