#pragma once
// The base of every event on the bus. Subclasses add their payload.
namespace game {

class EventData {
public:
    explicit EventData(int id) : ID(id) {}
    virtual ~EventData() = default;

    void Reset() { IsUsed = false; }

    int ID;
    // Set once the event has been executed; a used event is never delivered again.
    bool IsUsed = false;
};

}  // namespace game
