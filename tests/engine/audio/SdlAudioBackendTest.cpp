#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {
// SDL's dummy driver: a device that mixes into nothing, so the backend runs without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_saved = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (m_saved)
            setenv("SDL_AUDIODRIVER", m_saved->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    std::optional<std::string> m_saved;
};
}  // namespace

// Every call the backend makes goes through SDL_mixer loaded at run time: open, decode, play,
// pause, volume, stop, and releasing a clip while it plays.
TEST_F(SdlAudioBackendTest, PlaysPausesAndStopsVoicesOnADevice) {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(4);
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->name(), "sdl_mixer");

    AudioBackend::Decoded decoded = backend->Decode(Wav(32000), "two.wav");
    ASSERT_TRUE(decoded.ok);
    EXPECT_NEAR(decoded.lengthSeconds, 2.0f, 0.01f);
    auto clip = std::make_shared<AudioClip>("two.wav", decoded.lengthSeconds, std::move(decoded.data));

    VoiceId looped = backend->Play(*clip, true, 0.5f);
    VoiceId once = backend->Play(*clip, false, 1.0f);
    ASSERT_NE(looped, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(looped, once);
    EXPECT_TRUE(backend->IsAlive(looped));
    backend->SetPaused(looped, true);
    EXPECT_TRUE(backend->IsAlive(looped));  // paused is not ended
    backend->SetPaused(looped, false);
    backend->SetVolume(looped, 2.0f);  // clamped, not refused
    backend->Stop(looped);
    EXPECT_FALSE(backend->IsAlive(looped));
    EXPECT_TRUE(backend->IsAlive(once));
    clip.reset();  // its chunk is halted before it is freed
    EXPECT_FALSE(backend->IsAlive(once));
}

TEST_F(SdlAudioBackendTest, BytesThatAreNoSoundDecodeToNothingWithOneLine) {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(2);
    ASSERT_TRUE(backend);
    for (const std::string& bytes : {std::string(), std::string("not a sound at all"), Wav(100).substr(0, 30)}) {
        LogCapture log;
        AudioBackend::Decoded decoded = backend->Decode(bytes, "bad.wav");
        EXPECT_FALSE(decoded.ok);
        EXPECT_EQ(decoded.data, nullptr);
        EXPECT_EQ(log.Count("bad.wav"), 1);
    }
}
