#pragma once
// The frame-rate readout: the average frames per second over windows of timerInterval seconds of
// real time, shown as "FPS:60.00" in red below 20, yellow below 25 and green otherwise, in a
// label at posSize (x, y from the top-left corner of its parent's rectangle, width, height) that
// it makes under its own object. Real time throughout, so it reads right at any time scale.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace game {

class UIFps : public engine::Component {
public:
    float timerInterval = 0.5f;
    bool isShow = true;

    static std::string FormatFps(float fps);
    static engine::Color BandColor(float fps);

    // One frame of unscaledSeconds (Update passes the frame's unscaled time).
    void Tick(float unscaledSeconds);
    const std::string& text() const { return textData; }
    engine::Color color() const { return m_color; }
    engine::Ref<engine::Text> label() const { return m_label; }

    void Start() override;
    void Update() override;

private:
    float leftTimer = 0;
    int frames = 0;
    float accum = 0;
    std::string textData;
    engine::Color m_color{1, 0, 0, 1};
    int m_fontSize = 12;
    engine::UIRect posSize{0, 300, 70, 50};
    engine::Ref<engine::Text> m_label;
};

}  // namespace game
