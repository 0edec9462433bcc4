#pragma once
// The boards of the lobby's pages. The level page is the lobby's own; every other page shows its
// title until a board library plugs its board in here at start-up, so the lobby does not need to
// know the libraries that build the talent, equipment, tasks and shop boards.
#include <functional>

#include "engine/ui/RectTransform.h"

namespace game {

class LobbyPages {
public:
    // Builds a board inside its page object (full page size, centred); the board's component should
    // implement ILobbyPage so the scroller redraws it when the page comes into view.
    using BoardBuilder = std::function<void(engine::RectTransform& page)>;

    // Replaces the titled stand-in of page (ScrollPage::Page) with a board.
    static void SetBoard(int page, BoardBuilder build);
    // The board registered for page, or an empty function.
    static const BoardBuilder& Board(int page);
    // Forgets every board (tests).
    static void Clear();
};

}  // namespace game
