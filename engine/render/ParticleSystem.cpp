/*
 * Simulates particles on the CPU and turns them into billboards. Update passes frame time to
 * Advance, which ages, moves and removes particles before EmitFor adds new ones through Emit. Play
 * opens a cycle with a burst, and EmitFor carries it on until it ends, wraps or Stop is called.
 * BuildGeometry only reads the particles, deriving their fade from age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ActiveList.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// A 32 x 32 white dot whose alpha falls off towards the rim.
std::shared_ptr<const Image> SoftDot() {
    static std::shared_ptr<const Image> dot = [] {
        auto img = std::make_shared<Image>();
        img->width = img->height = 32;
        img->name = "particle dot";
        img->rgba.resize(32 * 32 * 4);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // Pixel centres map to -1..1 across the picture: x 15 gives -0.03125. The four
                // middle pixels get alpha 249, while the corners lie beyond distance 1 and clamp
                // to 0.
                float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
                float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                uint8_t* p = &img->rgba[(y * 32 + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(std::lround(255 * std::sqrt(a)));
            }
        return img;
    }();
    return dot;
}

}  // namespace

unsigned ParticleSystem::NextSeed() {
    static unsigned next = 12345;
    return next++;
}

void ParticleSystem::Play() {
    if (m_emitting) return;
    m_emitting = true;
    m_cycleSeconds = 0;
    m_pending = 0;
    Emit(m_settings.burst);
}

void ParticleSystem::Stop() { m_emitting = false; }
void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Emit(int count) {
    if (!RenderSystem::Get().drawsFrames()) return;
    Vector3 origin = transform().position();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count && particleCount() < m_settings.maxParticles; ++i) {
        Vector3 dir;
        // Points near the centre are drawn again too, as they are too short to normalize reliably.
        do dir = {unit(m_random), unit(m_random), unit(m_random)};  // uniform inside the unit ball
        while (dir.sqrMagnitude() > 1 || dir.sqrMagnitude() < 1e-6f);
        m_particles.push_back({origin, dir.normalized() * m_settings.speed, 0, std::max(m_settings.lifetime, 0.0f)});
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : m_particles) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    // Removal comes before emission, so new particles start at age 0 and first move on the next
    // step.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (m_emitting) EmitFor(seconds);
}

// Emits at the rate for the emitting part of the step, wrapping or ending the cycle.
void ParticleSystem::EmitFor(float seconds) {
    float duration = m_settings.durationSeconds;
    while (seconds > 0 && m_emitting) {
        float step = seconds;
        // A step stops at the cycle's end: with 0.1 s left, a 0.3 s step emits for 0.1 s, then a
        // looping system bursts and emits for the other 0.2 s.
        if (duration > 0) step = std::min(seconds, duration - m_cycleSeconds);
        m_pending += std::max(m_settings.rate, 0.0f) * step;
        // At rate 20 and 0.016 s steps, 0.32 is added each time, so the fourth step reaches 1.28,
        // emits one and carries 0.28. The small nudge lets a sum rounded just under a whole number
        // count; the max below keeps the carry from going negative.
        int whole = static_cast<int>(std::floor(m_pending + 1e-4f));
        m_pending = std::max(m_pending - static_cast<float>(whole), 0.0f);
        Emit(whole);
        m_cycleSeconds += step;
        seconds -= step;
        if (duration > 0 && m_cycleSeconds >= duration) {
            if (!m_settings.loop) {
                m_emitting = false;
            } else {
                m_cycleSeconds = 0;
                Emit(m_settings.burst);
            }
        }
    }
}

void ParticleSystem::BuildGeometry(Vector3 cameraRight, Vector3 cameraUp, EffectGeometry& out) const {
    for (const Particle& p : m_particles) {
        // A zero lifetime counts as fully aged, which avoids dividing by zero and gives alpha 0.
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        Color c = m_settings.color;
        c.a *= 1 - t;
        out.AddBillboard(p.position, cameraRight, cameraUp, m_settings.size * 0.5f, c);
    }
}

std::shared_ptr<const Image> ParticleSystem::texture() const { return m_texture ? m_texture : SoftDot(); }

void ParticleSystem::OnEnable() { ActiveList<ParticleSystem>::Add(*this); }

// Not in OnEnable: a component added to an active object is enabled before its settings are set.
void ParticleSystem::Start() {
    if (m_settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { ActiveList<ParticleSystem>::Remove(*this); }
void ParticleSystem::Update() {
    if (RenderSystem::Get().drawsFrames()) Advance(Time::deltaTime());
}
std::vector<ParticleSystem*> ParticleSystem::ActiveSystems() { return ActiveList<ParticleSystem>::Live(); }

}  // namespace engine
