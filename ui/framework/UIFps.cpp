/*
 * Builds the readout label in Start, then gathers each frame's rate in Tick until the window's
 * time is used up, when the mean goes to the label and a new window begins.
 */
#include "ui/framework/UIFps.h"

#include <cstdio>

#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::string UIFps::FormatFps(float fps) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "FPS:%.2f", static_cast<double>(fps));
    return buf;
}

engine::Color UIFps::BandColor(float fps) {
    // The bounds belong to the band above: exactly 20 is yellow and exactly 25 is green.
    if (fps < 20) return {1, 0, 0, 1};
    if (fps < 25) return {1, 0.92f, 0.016f, 1};
    return {0, 1, 0, 1};
}

void UIFps::Start() {
    leftTimer = timerInterval;
    m_color = {1, 0, 0, 1};
    engine::SceneObject* obj = engine::SceneObject::CreateChild("fps", transform());
    engine::RectTransform& rt = engine::RectTransform::Of(*obj);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({posSize.width, posSize.height});
    rt.SetAnchoredPosition({posSize.x, -posSize.y});
    auto* label = obj->AddComponent<engine::Text>();
    label->SetFontSize(m_fontSize);
    label->SetColor(m_color);
    label->SetRaycastTarget(false);
    m_label = label;
    obj->SetActive(isShow);
}

void UIFps::Update() { Tick(engine::Time::unscaledDeltaTime()); }

void UIFps::Tick(float unscaledSeconds) {
    if (unscaledSeconds <= 0) return;  // no time passed: no rate to count
    ++frames;
    leftTimer -= unscaledSeconds;
    // Sums the rate of each frame, so the result is a mean of rates: frames of 0.1 s and 0.05 s
    // give (10 + 20) / 2 = 15.
    accum += 1.0f / unscaledSeconds;
    if (engine::Text* label = m_label.Get()) label->gameObject().SetActive(isShow);
    // Past this point frames is at least 1, so the division below has no zero divisor.
    if (leftTimer > 0) return;
    float fps = accum / static_cast<float>(frames);
    textData = FormatFps(fps);
    m_color = BandColor(fps);
    leftTimer = timerInterval;
    frames = 0;
    accum = 0;
    if (engine::Text* label = m_label.Get()) {
        label->SetText(textData);
        label->SetColor(m_color);
    }
}

}  // namespace game
