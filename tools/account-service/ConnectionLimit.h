#pragma once
// The cap on open connections. A connection waiting for a request (or for the rest of one) is
// idle; one being answered is busy. When every place is taken, a new connection closes the one
// that has been idle longest; when all are busy, the new one is turned away. Used from the
// network thread only.
#include <cstddef>
#include <list>
#include <unordered_map>

namespace game::account {

class ConnectionLimit {
public:
    // What the limit can close.
    class Member {
    public:
        virtual ~Member() = default;
        virtual void Close() = 0;
    };

    explicit ConnectionLimit(std::size_t maxOpen);

    // Room for one more: true at once below the cap, else after closing the longest idle member;
    // false when every member is busy.
    bool MakeRoom();
    // A new member, idle from now.
    void Idle(Member& member);
    // Being answered: never closed to make room.
    void Busy(Member& member);
    // Gone; also fine for a member already closed or never added.
    void Left(Member& member);
    // Closes every member (the service is stopping).
    void CloseAll();

    std::size_t Open() const { return m_members.size(); }
    std::size_t MaxOpen() const { return m_maxOpen; }

private:
    std::size_t m_maxOpen;
    std::list<Member*> m_idle;  // longest idle first
    // Each member, with its place in m_idle (end() while busy).
    std::unordered_map<Member*, std::list<Member*>::iterator> m_members;
};

}  // namespace game::account
