#pragma once
// The rewarded-video service as the transactions see it. The video bridge of the online layer,
// above this one, installs itself here at start-up; until then (and in tests that install
// nothing) no video is ever available. Answers reach the waiting transaction through
// DataAction::SetVedioState; the bridge holds waiting transactions only weakly.
#include <memory>

namespace game {

class DataAction;

class VideoBridge {
public:
    virtual ~VideoBridge() = default;

    // The installed bridge, or one without videos.
    static VideoBridge& Get();
    // Installs a bridge that must live as long as it is installed; null uninstalls.
    static void Install(VideoBridge* bridge);

    // Whether a rewarded video can be shown now.
    virtual bool HasVedio() = 0;
    // Starts a video for the waiting transaction; returns its request number (0: none started).
    virtual int PlayVedio(std::weak_ptr<DataAction> action) = 0;
    // The transaction stopped waiting for that request: an answer for it is ignored from now on.
    virtual void Forget(int request) = 0;
};

}  // namespace game
