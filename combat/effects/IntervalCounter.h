#pragma once
// The interval counter of repeating effects: on a frame inside the window it fires when it is at
// 0 (and restarts at the interval), otherwise it counts down. With interval n the effect fires at
// the window's first frame and then every n + 1 authored frames.
namespace game {

class IntervalCounter {
public:
    bool Tick(int interval) {
        if (m_count > 0) {
            --m_count;
            return false;
        }
        m_count = interval;
        return true;
    }
    void Reset() { m_count = 0; }

private:
    int m_count = 0;
};

}  // namespace game
