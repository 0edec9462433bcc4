#pragma once
// The named input values of one faction group; an absent name reads 0.
#include <string>
#include <unordered_map>

#include "core/EntityGroupType.h"

namespace game {

struct InputValue {
    EntityGroupType Group = EntityGroupType::Null;
    std::unordered_map<std::string, float> inputDic;

    float Get(const std::string& name) const {
        auto it = inputDic.find(name);
        return it == inputDic.end() ? 0.0f : it->second;
    }
};

}  // namespace game
