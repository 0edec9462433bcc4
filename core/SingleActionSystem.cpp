#include "core/SingleActionSystem.h"

namespace game {

void SingleActionSystem::StepUpdate(float dt) {
    // By index: an action may add further actions while it steps.
    for (size_t i = 0; i < m_list.size();) {
        ISingleAction* a = m_list[i].get();
        a->StepUpdate(dt);
        if (m_list[i]->IsEnd())
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace game
