#pragma once
// A simple particle effect: particles leave the object's position in random directions at a set
// speed, live for a set time and fade out; drawn as camera-facing soft dots. Particles stay where
// they were emitted in the world (they do not follow the object). Runs on scaled frame time.
// Particles are only ever looked at, so where frames are not drawn (RenderSystem::drawsFrames)
// none are made or moved; the cycle then stands still.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/render/EffectGeometry.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Settings {
        float rate = 20;        // particles per second while emitting
        float lifetime = 0.5f;  // seconds
        float speed = 2;        // world units per second
        float size = 0.2f;      // world units across
        Color color = Color::white();
        float durationSeconds = 1;  // one emission cycle; 0 emits until stopped
        bool loop = false;          // start a new cycle (and burst) after each one
        int burst = 0;              // particles at once at the start of each cycle
        bool playOnAwake = true;    // Play before the first Update
        int maxParticles = 1000;    // emission beyond this is dropped
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    const Settings& settings() const { return m_settings; }
    void SetSettings(const Settings& settings) { m_settings = settings; }
    // The picture of one particle; null uses a soft white dot.
    void SetTexture(std::shared_ptr<const Image> image) { m_texture = std::move(image); }

    // Starts a cycle (with its burst) unless one is running.
    void Play();
    // Ends emission; live particles play out.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Adds count particles at the object (none where frames are not drawn).
    void Emit(int count);
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    // Ages and moves the particles and emits for the given seconds (Update passes the frame time).
    void Advance(float seconds);
    // Appends one billboard per particle, facing a camera with the given right and up.
    void BuildGeometry(Vector3 cameraRight, Vector3 cameraUp, EffectGeometry& out) const;
    std::shared_ptr<const Image> texture() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    static std::vector<ParticleSystem*> ActiveSystems();

private:
    void EmitFor(float seconds);
    Settings m_settings;
    std::vector<Particle> m_particles;
    std::shared_ptr<const Image> m_texture;
    bool m_emitting = false;
    float m_cycleSeconds = 0;
    float m_pending = 0;  // fractional particles carried to the next step
    std::minstd_rand m_random{NextSeed()};  // repeatable runs, yet no two systems alike
    static unsigned NextSeed();
};

}  // namespace engine
