#pragma once
// A page of the lobby's page scroller: the scroller asks the page on each page object to redraw
// itself when it comes into view and at the daily refresh.
namespace game {

class ILobbyPage {
public:
    virtual ~ILobbyPage() = default;
    virtual void ResetInfo() = 0;
};

}  // namespace game
