#pragma once
// A pending delayed action (a delayed shot) stepped once per logic step until it ends.
namespace game {

class ISingleAction {
public:
    virtual ~ISingleAction() = default;
    virtual void StepUpdate(float dt) = 0;
    virtual bool IsEnd() const = 0;
};

}  // namespace game
