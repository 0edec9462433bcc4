#pragma once
// The base of the start flow's boxes. A box made directly under another screen is marked to
// destroy itself when closed; a box opened through the screen manager closes through it.
#include "ui/framework/UIBase.h"

namespace game {

class UIStartBox : public UIBase {
public:
    void SetIsDestroy(bool destroy) { m_isDestroy = destroy; }
    bool IsDestroy() const { return m_isDestroy; }

protected:
    // Destroys the box when it is marked so, else executes its UIRemoveEvent.
    void CloseBox();

private:
    bool m_isDestroy = false;
};

}  // namespace game
