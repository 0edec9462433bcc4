/*
 * Holds one board builder per lobby page in a fixed table: SetBoard fills it, Board reads it back
 * by reference, and a page number outside 0 to 4 is ignored or answered with an empty function.
 */
#include "ui/meta/lobby/LobbyPages.h"

#include <array>

namespace game {
namespace {

constexpr int kPages = 5;

// A function-local static, so the table exists even if SetBoard runs during static initialisation.
std::array<LobbyPages::BoardBuilder, kPages>& Boards() {
    static std::array<LobbyPages::BoardBuilder, kPages> boards;
    return boards;
}

}  // namespace

void LobbyPages::SetBoard(int page, BoardBuilder build) {
    if (page < 0 || page >= kPages) return;
    Boards()[static_cast<size_t>(page)] = std::move(build);
}

const LobbyPages::BoardBuilder& LobbyPages::Board(int page) {
    static const BoardBuilder none;
    if (page < 0 || page >= kPages) return none;
    return Boards()[static_cast<size_t>(page)];
}

void LobbyPages::Clear() {
    for (BoardBuilder& b : Boards()) b = nullptr;
}

}  // namespace game
