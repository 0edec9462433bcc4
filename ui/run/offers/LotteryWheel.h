#pragma once
// The spin both lottery wheels share: the highlight circles the cells in fast laps, then walks
// slowly to the won cell, then blinks out. All waits count real time and the tweens run unscaled,
// so the wheels turn while the game stands still.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/UIImage.h"

namespace game {

class UILotteryItem;

class LotteryWheel {
public:
    static constexpr float kFastHopSeconds = 0.05f;
    static constexpr float kSlowHopSeconds = 0.15f;
    static constexpr float kLastHopSeconds = 0.25f;
    static constexpr float kBlinkSeconds = 0.4f;
    static constexpr int kBlinkLoops = 4;
    static constexpr float kAfterBlinkSeconds = 0.5f;

    struct Parts {
        std::vector<engine::Ref<UILotteryItem>> cells;
        engine::Ref<engine::UIImage> highlight;
        std::shared_ptr<const engine::AudioClip> hopSound;
        int laps = 0;
    };

    // The highlight turns opaque white and shows, makes cells x laps fast hops around the wheel,
    // then hops from cell 0 to cell index, resting longer on the last.
    static engine::Task Laps(Parts parts, int index);
    // The highlight's alpha blinks to 0 and back, then a short rest.
    static engine::Task Blink(Parts parts);
    // The highlight moves onto the cell, drawn above its content, and the hop sound plays.
    static void Hop(const Parts& parts, int cell);
};

}  // namespace game
