#pragma once
// The actor body as the immunity window sees it: its collider is switched off for a number of
// logic frames.
namespace game {

class IBodyImmunity {
public:
    virtual ~IBodyImmunity() = default;
    virtual void SetVirualFrame(int frames) = 0;
};

}  // namespace game
