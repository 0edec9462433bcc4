/*
 * Renders short text recipes with SoundSynth and checks the samples by length, pitch, level and
 * looping, then checks the bytes WavFile makes from a list of samples. RenderText gives a Result
 * with either samples or an error, so the tests look at ok before they use the sound. Expected
 * numbers follow from the recipe, such as length times sample rate, and no recorded sound is
 * compared.
 */
#include "SoundSynth.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace synth {
namespace {

// With no attack or release, the tone keeps one level for its whole half second, so its peak and
// its zero crossings can be worked out. It names no sample rate and so gets the default.
const char* kTone = R"(
length: 0.5
gain: 1
voices { wave: SINE freq: 441 duration: 0.5 attack: 0 release: 0 }
)";

// The second recipe uses NOISE, which must also repeat exactly from one render to the next.
TEST(SoundSynthTest, RendersTheSameSamplesOfTheRecipesLengthEveryTime) {
    const char* recipes[] = {
        kTone,
        "sampleRate: 8000 length: 0.25 voices { wave: NOISE duration: 0.1 lowpass: 2000 highpass: 100 }",
        "length: 1.5 loop: true tracks { instrument { wave: SQUARE detune: 7 } bpm: 120 notes: \"C4 - E4 . | x Bb3 - .\" }",
    };
    for (const char* text : recipes) {
        SCOPED_TRACE(text);
        SoundSynth::Result a = SoundSynth::RenderText(text);
        SoundSynth::Result b = SoundSynth::RenderText(text);
        ASSERT_TRUE(a.ok) << a.error;
        rec::SoundRecipe recipe;
        std::string error;
        // Parsing the text separately gives the length and sample rate with defaults filled in.
        // The second recipe has 0.25 s at 8000 Hz, so 2000 samples.
        ASSERT_TRUE(SoundSynth::Parse(text, recipe, error));
        EXPECT_EQ(a.samples.size(), static_cast<size_t>(std::lround(recipe.length() * recipe.samplerate())));
        EXPECT_EQ(a.samples, b.samples);
        // Two silent renders would also be equal, so at least one sample must differ from zero.
        EXPECT_TRUE(std::any_of(a.samples.begin(), a.samples.end(), [](int16_t s) { return s != 0; }));
    }
}

TEST(SoundSynthTest, ASineHasItsPitchAndStaysWithinFullScale) {
    SoundSynth::Result r = SoundSynth::RenderText(kTone);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.sampleRate, 22050);
    // 441 Hz at 22050 Hz is 50 samples a period: 441 rising zero crossings in a second.
    int rising = 0;
    // Half a second holds 220.5 periods. The tone's start has no negative sample before it and is
    // not counted, which leaves about 220 crossings.
    for (size_t i = 1; i < r.samples.size(); ++i) rising += r.samples[i - 1] < 0 && r.samples[i] >= 0;
    EXPECT_NEAR(rising, 220, 1);
    // tanh(1) is about 0.76, which puts the peak near 24,955 of 32,767, between the two bounds.
    const auto peak = *std::max_element(r.samples.begin(), r.samples.end());
    EXPECT_GT(peak, 20000);  // tanh(1) of full scale
    EXPECT_LT(peak, 32767);
}

TEST(SoundSynthTest, ALoopFoldsItsTailOntoTheStart) {
    // The voice ends at 0.2 s, just where the sound ends, so its 0.1 s release falls wholly
    // outside. Looped, that release lands on the first 0.1 s. Sample 100 lies about 4.5 ms in,
    // well before the voice itself starts at 0.15 s.
    const char* open = "length: 0.2 voices { wave: SINE freq: 300 start: 0.15 duration: 0.05 release: 0.1 }";
    const std::string looped = std::string("loop: true ") + open;
    SoundSynth::Result plain = SoundSynth::RenderText(open), wrapped = SoundSynth::RenderText(looped);
    ASSERT_TRUE(plain.ok && wrapped.ok);
    EXPECT_EQ(plain.samples[100], 0);
    EXPECT_NE(wrapped.samples[100], 0);  // the release rings on at the start
}

TEST(SoundSynthTest, BadRecipesAreRefusedNamingWhatIsWrong) {
    const struct {
        const char* recipe;
        const char* message;
    } cases[] = {
        {"length: 1\nvoices { wave: SINE nosuchfield: 1 }", "2:"},
        {"length: 1 voices { wave: WHISTLE }", "1:"},
        {"voices { wave: SINE }", "length must be above 0"},
        {"length: 600 voices { wave: SINE }", "length must be above 0"},
        {"length: 1 sampleRate: 100 voices { wave: SINE }", "sampleRate"},
        {"length: 1", "nothing to play"},
        {"length: 1 voices { wave: SINE freq: 0 }", "voice 1: freq"},
        {"length: 1 voices { wave: SINE } voices { wave: SAW freq: 20000 }", "voice 2: freq"},
        {"length: 1 voices { wave: SINE sustain: 2 }", "voice 1: sustain"},
        {"length: 1 voices { wave: NOISE lowpass: 30000 }", "voice 1: filter"},
        {"length: 1 tracks { instrument { wave: SINE } notes: \"C4 H4\" }", "track 1: bad note 'H4' at step 2"},
        {"length: 1 tracks { instrument { wave: SINE } notes: \"C9\" }", "track 1: bad note 'C9'"},
        {"length: 1 tracks { instrument { wave: SINE } bpm: 0 notes: \"C4\" }", "track 1: bpm"},
        {"length: 1 tracks { instrument { wave: SINE } repeat: 0 notes: \"C4\" }", "track 1: repeat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        SoundSynth::Result r = SoundSynth::RenderText(c.recipe);
        EXPECT_FALSE(r.ok);
        // A refused recipe must not leave part of a sound behind.
        EXPECT_TRUE(r.samples.empty());
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(SoundSynthTest, WavFileHasAMonoPcmHeaderAndTheSamples) {
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    const std::string wav = WavFile::Encode(samples, 22050);
    // The header takes 44 bytes and each 16-bit sample two, so five samples make 54 bytes.
    ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(36, 4), "data");
    // Copying the bytes avoids a misaligned read. They are taken in the host's byte order, so the
    // little-endian header fields come out right only on a little-endian machine.
    auto u32 = [&wav](size_t at) {
        uint32_t v;
        std::memcpy(&v, wav.data() + at, 4);
        return v;
    };
    auto u16 = [&wav](size_t at) {
        uint16_t v;
        std::memcpy(&v, wav.data() + at, 2);
        return v;
    };
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 54 - 8 = 46.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(u32(40), 10u);
    // The fifth sample starts at byte 52. The cast turns the unsigned 32768 back into -32768.
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * 4)), -32768);
}

}  // namespace
}  // namespace synth
