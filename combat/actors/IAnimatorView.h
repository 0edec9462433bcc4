#pragma once
// The animator view as the weapon sees it: back to the default animation, and named float
// parameters (the gun's "Recoil").
#include <string>

namespace game {

class IAnimatorView {
public:
    virtual ~IAnimatorView() = default;
    virtual void SetToDefaultAnim() = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
};

}  // namespace game
