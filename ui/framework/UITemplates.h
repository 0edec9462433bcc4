#pragma once
// The screen templates by screen type. Each screen class registers its template once at start-up
// (a static Register function the program calls); scene tables then name screens by type alone.
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace game {

class UITemplates {
public:
    // A type registered again takes the new template.
    static void Register(UIType type, UITemplate build);
    // The registered template; empty when the type has none.
    static UITemplate Find(UIType type);
    static bool Has(UIType type);
    // Forgets every template (tests).
    static void Clear();
};

}  // namespace game
