#pragma once
// A row of the compose result that compares a value before and after: a caption, the old value
// and the new one.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class UIAttCompareRow : public engine::Component {
public:
    engine::Ref<engine::Text> name, left, right;

    void SetInfo(const std::string& caption, const std::string& before, const std::string& after);
};

}  // namespace game
