#pragma once
// The base of the video bridge: the integer command channel of the platform's ad service. An
// answer arrives as the text "<command number>,<answer>" and is handed to AdmanagerCallback.
#include <string>

#include "engine/object/Component.h"

namespace game {

class MetaBridge : public engine::Component {
public:
    // The two commands of the ad service's set that the game uses.
    static constexpr int QARN_HAS_VIDEO = 0x200001;   // is a rewarded video available
    static constexpr int QARN_SHOW_VIDEO = 0x200002;  // show one; the answer carries its outcome

    // Splits the text at its first comma (the answer may hold more commas); a text without a
    // comma or whose command is no integer is ignored with a log line.
    void invokeMetaCallback(const std::string& msg);
    // The answer of one command.
    virtual void AdmanagerCallback(int type, const std::string& msg) = 0;
};

}  // namespace game
