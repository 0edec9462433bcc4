/*
 * Orders connections by idle time in a list, with a map holding each one's list position so that
 * moves need no search. Members are not owned, and each is forgotten before its Close runs, so a
 * Left that follows finds nothing to remove.
 */
#include "tools/account-service/ConnectionLimit.h"

#include <vector>

namespace game::account {

ConnectionLimit::ConnectionLimit(std::size_t maxOpen) : m_maxOpen(maxOpen) {}

bool ConnectionLimit::MakeRoom() {
    if (m_members.size() < m_maxOpen) return true;
    if (m_idle.empty()) return false;
    Member* oldest = m_idle.front();
    Left(*oldest);
    oldest->Close();
    return true;
}

void ConnectionLimit::Idle(Member& member) {
    // Unlinks any earlier place first, so a repeated Idle moves the member to the back.
    Busy(member);
    m_members[&member] = m_idle.insert(m_idle.end(), &member);
}

void ConnectionLimit::Busy(Member& member) {
    auto found = m_members.find(&member);
    if (found == m_members.end()) {
        m_members.emplace(&member, m_idle.end());
        return;
    }
    if (found->second != m_idle.end()) m_idle.erase(found->second);
    found->second = m_idle.end();
}

void ConnectionLimit::Left(Member& member) {
    auto found = m_members.find(&member);
    if (found == m_members.end()) return;
    if (found->second != m_idle.end()) m_idle.erase(found->second);
    m_members.erase(found);
}

void ConnectionLimit::CloseAll() {
    // Copied first because the map is emptied before anything is closed.
    std::vector<Member*> all;
    for (const auto& [member, place] : m_members) all.push_back(member);
    m_members.clear();
    m_idle.clear();
    for (Member* member : all) member->Close();
}

}  // namespace game::account
