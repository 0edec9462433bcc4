/*
 * Integer constants that give lobby code a name for each caption id; the wording itself is not
 * stored here.
 */
#pragma once
// Text ids of the lobby's own captions.
namespace game {

struct LobbyTexts {
    static constexpr int kPageNames[5] = {51001, 51002, 51003, 51004, 51005};
    static constexpr int kStart = 51006;
    static constexpr int kChoose = 51007;
    static constexpr int kAllChapters = 51008;
    static constexpr int kNormal = 51009;
    static constexpr int kHard = 51010;
    static constexpr int kRewards = 51011;
    static constexpr int kMail = 51012;
    static constexpr int kIdle = 51013;
    static constexpr int kBoxes = 51014;
    static constexpr int kSettings = 51015;
    static constexpr int kSoon = 51016;
    static constexpr int kClose = 51017;
    static constexpr int kBox = 51018;
    // These last two ids lie outside the unbroken run 51001 to 51018 that the entries above fill.
    static constexpr int kLocked = 11017;
    static constexpr int kMaxLevel = 11024;
};

}  // namespace game
