#pragma once
// The page-snapping scheme of the lobby's paged views: a drag that ends picks a target page from
// the drag's speed or the nearest page, then the view's normalised position glides towards the
// target's value (full speed outside a slowing window, the speed curve inside it) and settles on
// the target once it is close enough. The pager only does the maths; the screen that owns the
// scroll view reads and writes the position, skips the pages it keeps locked and says what a
// settle means. What differs between the screens is set in its Settings.
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace game {

class SnapPager {
public:
    struct Settings {
        float speedmax = 0;       // drag-end speed above which the drag direction picks the neighbour
        float limspeed = 0;       // width of the slowing window, in pages
        engine::Vector2 scrollspeed;  // x: glide speed (normalised units per second); y: lowest speed in the window
        engine::AnimationCurve scrollcurve;  // speed factor in the window, at distance / window
        // Positions closer than this to the target count as on it (0: only an exact match).
        double snapTolerance = 0;
        // The glide counts real time instead of the game's scaled time.
        bool unscaledTime = false;
    };

    int PageCount = 1;
    int m_topage = 0;         // the target page
    int m_currectPage = -1;   // the page last settled on; -1 before the first settle
    Settings settings;

    // page / (PageCount - 1); 0 with fewer than two pages.
    float GetValueByPage(int page) const;
    // The page a drag ending with speed (velocity on the axis) at value (normalised position)
    // picks: beyond +-speedmax the neighbour of the settled page against the drag's direction
    // (clamped to the pages), otherwise the nearest page, a half going to the even page.
    int GetToPageBySpeedAndValue(float speed, float value) const;
    // The position after one frame of gliding from current towards the target's value: at most
    // one step, never past the target.
    float Glide(float current, float frameSeconds) const;
    // True, and m_currectPage set to the target, when the view at value has reached the target
    // page it has not settled on yet.
    bool Settle(float value);
};

}  // namespace game
