/*
 * Picks a target page when a drag ends, moves the position towards it frame by frame, and reports
 * once when it arrives.
 */
#include "ui/meta/kit/SnapPager.h"

#include <algorithm>
#include <cmath>

namespace game {

float SnapPager::GetValueByPage(int page) const {
    if (PageCount < 2) return 0;
    // With 5 pages, page 3 lies at 3 / 4 = 0.75.
    return static_cast<float>(page) / static_cast<float>(PageCount - 1);
}

int SnapPager::GetToPageBySpeedAndValue(float speed, float value) const {
    if (PageCount < 2) return 0;
    // Before the first settle m_currectPage is -1, so a fast drag either way gives page 0.
    if (speed < -settings.speedmax) return std::min(m_currectPage + 1, PageCount - 1);
    if (speed > settings.speedmax) return std::max(m_currectPage - 1, 0);
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    int page = static_cast<int>(std::nearbyint(static_cast<float>(PageCount - 1) * value));
    return std::clamp(page, 0, PageCount - 1);
}

float SnapPager::Glide(float current, float frameSeconds) const {
    const float target = GetValueByPage(m_topage);
    if (std::abs(static_cast<double>(target) - static_cast<double>(current)) < settings.snapTolerance) return target;
    if (target == current) return current;
    const float distance = std::abs(current - target);
    // Converts pages to normalised units: limspeed 0.5 with 5 pages is 0.125.
    const float window = PageCount < 2 ? 0 : settings.limspeed / static_cast<float>(PageCount - 1);
    float speed = settings.scrollspeed.x;
    // A window of 0 (no pages to glide between, or none set) means full speed all the way.
    if (window > 0 && distance <= window)
        speed = std::max(settings.scrollspeed.x * settings.scrollcurve.Evaluate(distance / window), settings.scrollspeed.y);
    const float step = std::max(speed, 0.0f) * frameSeconds;
    // Landing on the target here prevents overshooting and swinging back.
    if (distance <= step) return target;
    return current + (target > current ? step : -step);
}

bool SnapPager::Settle(float value) {
    if (m_topage == m_currectPage || PageCount < 2) return false;
    // The margin is a fifth of a page, 0.05 with 5 pages, so settling can precede the exact stop.
    if (std::abs(value - GetValueByPage(m_topage)) >= 0.2f / static_cast<float>(PageCount - 1)) return false;
    m_currectPage = m_topage;
    return true;
}

}  // namespace game
