/*
 * Turns a recipe into samples in three stages: text is parsed into a recipe, voices and tracks are
 * checked and flattened into one list of notes, and each note is added into a shared buffer of
 * doubles. Only at the end is that buffer scaled, squashed and rounded to 16 bits. Notes point at
 * voices inside the recipe, so the recipe has to outlive the rendering. Problems travel back as
 * message strings, where an empty string means the check passed, and the first one ends the
 * render.
 */
#include "SoundSynth.h"

#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One note to render: the instrument's sound from start for duration seconds (then its release).
struct Note {
    const rec::SynthVoice* voice;
    double start;
    double duration;
    double freq;
    double freqEnd;  // 0: no glide
};

class ErrorCollector : public google::protobuf::io::ErrorCollector {
public:
    std::string message;
    void AddError(int line, google::protobuf::io::ColumnNumber column, const std::string& text) override {
        if (message.empty()) message = std::to_string(line + 1) + ":" + std::to_string(column + 1) + ": " + text;
    }
};

// Deterministic white noise in -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 1013904223u) {}
    double Next() {
        // Unsigned arithmetic wraps modulo 2^32, which this generator relies on; the same seed
        // gives the same sequence.
        m_state = m_state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 up to just under 2, so the result can be -1 but
        // stays below 1.
        return static_cast<double>(m_state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t m_state;
};

// Expects phase in 0..1, as a fraction of one cycle. The triangle starts at 1, reaches -1 at phase
// 0.5 and climbs back. Noise ignores the phase and uses up one random value per call.
double Oscillator(rec::SynthVoice::Wave wave, double phase, double duty, Noise& noise) {
    switch (wave) {
        case rec::SynthVoice::SINE: return std::sin(2 * kPi * phase);
        case rec::SynthVoice::SQUARE: return phase < duty ? 1.0 : -1.0;
        case rec::SynthVoice::SAW: return 2 * phase - 1;
        case rec::SynthVoice::TRIANGLE: return 4 * std::abs(phase - 0.5) - 1;
        case rec::SynthVoice::NOISE: return noise.Next();
    }
    return 0;
}

// Attack, decay to the sustain level, hold until duration, then a linear release.
double Envelope(const rec::SynthVoice& v, double t, double duration) {
    // With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 =
    // 0.75. A zero attack or decay makes its condition false, so neither division sees a zero.
    auto held = [&v](double at) {
        if (at < v.attack()) return at / v.attack();
        if (at < v.attack() + v.decay()) return 1 - (1 - v.sustain()) * (at - v.attack()) / v.decay();
        return static_cast<double>(v.sustain());
    };
    if (t < duration) return held(t);
    if (v.release() <= 0) return 0;
    // The release falls from the level reached at duration, not from sustain, so a note that ends
    // during its attack fades without a jump.
    return std::max(0.0, held(duration) * (1 - (t - duration) / v.release()));
}

// One-pole filter coefficient for a cut-off.
double Coefficient(double cutoff, int rate) { return 1 - std::exp(-2 * kPi * cutoff / rate); }

// Adds one note to mix without clearing what is there, so notes overlap freely. Oscillator phases
// and filter states are local, so every note starts fresh.
void RenderNote(const Note& n, int rate, bool loop, uint32_t seed, std::vector<double>& mix) {
    const rec::SynthVoice& v = *n.voice;
    Noise noise(seed);
    const auto total = static_cast<size_t>(std::ceil((n.duration + v.release()) * rate));
    const auto first = static_cast<long long>(std::llround(n.start * rate));
    const double lp = v.lowpass() > 0 ? Coefficient(v.lowpass(), rate) : 0;
    const double hp = v.highpass() > 0 ? Coefficient(v.highpass(), rate) : 0;
    double phase = 0, phase2 = 0, lp1 = 0, lp2 = 0, hpState = 0;
    // Glide is kept as a frequency ratio, so pitch moves evenly to the ear: 440 to 880 Hz passes
    // about 622 Hz halfway.
    const double ratio = n.freqEnd > 0 ? n.freqEnd / n.freq : 1;
    const double detune = v.detune() != 0 ? std::pow(2.0, v.detune() / 12.0) : 0;
    const auto size = static_cast<long long>(mix.size());
    for (size_t i = 0; i < total; ++i) {
        long long at = first + static_cast<long long>(i);
        // In a loop, a tail past the end lands at the beginning, so the seam carries it over. The
        // second modulo handles negative positions, where % keeps the sign: with size 100, -3
        // becomes 97 and 103 becomes 3.
        if (loop) at = ((at % size) + size) % size;
        if (at < 0 || at >= size) continue;
        const double t = static_cast<double>(i) / rate;
        // The exponent stops at 1, so the release stays on the final pitch.
        double f = n.freq * std::pow(ratio, std::min(1.0, n.duration > 0 ? t / n.duration : 1.0));
        // Vibrato depth is in semitones, swinging equally far above and below the note.
        if (v.vibrato() != 0) f *= std::pow(2.0, v.vibrato() * std::sin(2 * kPi * v.vibratorate() * t) / 12.0);
        double x = Oscillator(v.wave(), phase, v.duty(), noise);
        if (detune > 0) x += 0.5 * Oscillator(v.wave(), phase2, v.duty(), noise);
        // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
        // without breaks.
        phase = std::fmod(phase + f / rate, 1.0);
        phase2 = std::fmod(phase2 + f * detune / rate, 1.0);
        if (lp > 0) {  // two poles, so the cut is audible on bright waves
            lp1 += lp * (x - lp1);
            lp2 += lp * (lp1 - lp2);
            x = lp2;
        }
        if (hp > 0) {
            // The state follows the low frequencies; subtracting it leaves the high ones.
            hpState += hp * (x - hpState);
            x -= hpState;
        }
        mix[static_cast<size_t>(at)] += x * Envelope(v, t, n.duration) * v.volume();
    }
}

// Accepts a capital letter, an optional # or b, and one octave digit 0..8. A4 gives 12 * 5 + 9 =
// 69 and so 440 Hz; C4 gives 60, about 261.6 Hz.
std::optional<double> NoteFrequency(const std::string& token) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return std::nullopt;
    int semi = kSemis[token[0] - 'A'];
    size_t pos = 1;
    if (token[pos] == '#') ++semi, ++pos;
    else if (token[pos] == 'b') --semi, ++pos;
    // The length test comes first and also catches a missing digit, as in "C#", before token[pos]
    // is read as one.
    if (pos + 1 != token.size() || token[pos] < '0' || token[pos] > '8') return std::nullopt;
    const int midi = 12 * (token[pos] - '0' + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::string CheckVoice(const rec::SynthVoice& v, int rate, const std::string& where) {
    const double nyquist = rate / 2.0;
    // Noise has no pitch, so its freq is not checked. The negated form also refuses NaN, which
    // fails both comparisons.
    if (v.wave() != rec::SynthVoice::NOISE && !(v.freq() > 0 && v.freq() < nyquist))
        return where + ": freq must be above 0 and below " + std::to_string(static_cast<int>(nyquist));
    if (v.freqend() < 0 || v.freqend() >= nyquist) return where + ": freqEnd out of range";
    if (v.duration() < 0 || v.attack() < 0 || v.decay() < 0 || v.release() < 0 || v.volume() < 0)
        return where + ": times and volume must not be negative";
    if (v.sustain() < 0 || v.sustain() > 1) return where + ": sustain must be within 0..1";
    if (v.lowpass() < 0 || v.lowpass() >= nyquist || v.highpass() < 0 || v.highpass() >= nyquist)
        return where + ": filter cut-off out of range";
    if (v.duty() <= 0 || v.duty() >= 1) return where + ": duty must be within 0..1";
    return "";
}

// The notes of a track on its step grid; an error message for a bad token.
std::string TrackNotes(const rec::SynthTrack& track, const std::string& where, std::vector<Note>& out) {
    if (!(track.bpm() > 0) || track.stepsperbeat() < 1) return where + ": bpm and stepsPerBeat must be above 0";
    if (track.repeat() < 1 || track.repeat() > 1000) return where + ": repeat must be within 1..1000";
    // Seconds per step: 120 bpm with 4 steps per beat gives 0.125.
    const double step = 60.0 / track.bpm() / track.stepsperbeat();
    const rec::SynthVoice& inst = track.instrument();
    // Stored as a ratio to the instrument's own freq, so each note glides by the same interval
    // whatever its pitch.
    const double glide = inst.freqend() > 0 ? inst.freqend() / inst.freq() : 0;
    const double shift = std::pow(2.0, track.transpose() / 12.0);
    std::vector<std::string> tokens;
    std::istringstream in(track.notes());
    // Bar lines are for the reader only and take up no step.
    for (std::string t; in >> t;)
        if (t != "|") tokens.push_back(t);
    for (int r = 0; r < track.repeat(); ++r) {
        // Reset for each pass, so a "-" at the start of a repeat does not lengthen the last note
        // of the pass before.
        Note* last = nullptr;
        for (size_t i = 0; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            // Computed from the step index instead of a running sum, so rounding does not build
            // up. With 16 tokens of 0.125 s, the third token of the second pass starts 18 * 0.125
            // = 2.25 s after the track.
            const double at = track.start() + (static_cast<double>(r) * tokens.size() + i) * step;
            if (t == ".") {
                last = nullptr;
            } else if (t == "-") {
                // A hold after a rest has no note to lengthen and passes as silence.
                if (last) last->duration += step;
            } else {
                // "x" plays the instrument at its own freq, without the transposition.
                double f = inst.freq();
                if (t != "x") {
                    std::optional<double> named = NoteFrequency(t);
                    if (!named) return where + ": bad note '" + t + "' at step " + std::to_string(i + 1);
                    f = *named * shift;
                }
                out.push_back({&inst, at, step, f, glide > 0 ? f * glide : 0});
                // Taken again after every push_back, because growth of the vector moves the notes
                // and invalidates the earlier pointer.
                last = &out.back();
            }
        }
    }
    return "";
}

}  // namespace

bool SoundSynth::Parse(std::string_view text, rec::SoundRecipe& recipe, std::string& error) {
    google::protobuf::TextFormat::Parser parser;
    ErrorCollector errors;
    parser.RecordErrorsTo(&errors);
    if (parser.ParseFromString(std::string(text), &recipe)) return true;
    error = errors.message.empty() ? "the recipe does not parse" : errors.message;
    return false;
}

SoundSynth::Result SoundSynth::Render(const rec::SoundRecipe& recipe) {
    Result result;
    const int rate = recipe.samplerate();
    // ok is still false when this runs, so setting the message is enough to mark failure.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };
    if (rate < 8000 || rate > 48000) return fail("sampleRate must be within 8000..48000");
    if (!(recipe.length() > 0 && recipe.length() <= kMaxLength)) return fail("length must be above 0 and at most 60 seconds");
    if (!(recipe.gain() >= 0)) return fail("gain must not be negative");
    if (recipe.voices_size() == 0 && recipe.tracks_size() == 0) return fail("nothing to play: no voices and no tracks");

    std::vector<Note> notes;
    notes.reserve(static_cast<size_t>(recipe.voices_size()) + 64);
    for (int i = 0; i < recipe.voices_size(); ++i) {
        const rec::SynthVoice& v = recipe.voices(i);
        if (std::string e = CheckVoice(v, rate, "voice " + std::to_string(i + 1)); !e.empty()) return fail(e);
        notes.push_back({&v, v.start(), v.duration(), v.freq(), v.freqend()});
    }
    for (int i = 0; i < recipe.tracks_size(); ++i) {
        const std::string where = "track " + std::to_string(i + 1);
        const rec::SynthTrack& track = recipe.tracks(i);
        if (std::string e = CheckVoice(track.instrument(), rate, where + " instrument"); !e.empty()) return fail(e);
        std::vector<Note> trackNotes;
        if (std::string e = TrackNotes(track, where, trackNotes); !e.empty()) return fail(e);
        // CheckVoice saw only the instrument's own freq; named notes and transposition can go
        // higher, so the resulting pitches are checked here.
        for (const Note& n : trackNotes)
            if (n.freq >= rate / 2.0) return fail(where + ": a note is above half the sample rate");
        notes.insert(notes.end(), trackNotes.begin(), trackNotes.end());
    }

    std::vector<double> mix(static_cast<size_t>(std::llround(recipe.length() * rate)), 0.0);
    // A length of 0.00005 s at rate 8000 rounds to 0 samples. An empty buffer would also make the
    // loop's modulo divide by zero.
    if (mix.empty()) return fail("length is shorter than one sample");
    // The index is added to the seed so that noise notes differ from each other yet repeat on
    // every render. Reordering voices or tracks therefore changes their noise.
    for (size_t i = 0; i < notes.size(); ++i)
        RenderNote(notes[i], rate, recipe.loop(), recipe.seed() + static_cast<uint32_t>(i), mix);

    result.samples.reserve(mix.size());
    // An input of 1 becomes about 0.76, or 24955. The result never leaves -1..1, so the cast to 16
    // bits cannot overflow.
    for (double x : mix)  // tanh keeps loud mixes from clipping hard
        result.samples.push_back(static_cast<int16_t>(std::lround(std::tanh(x * recipe.gain()) * 32767.0)));
    result.sampleRate = rate;
    result.ok = true;
    return result;
}

SoundSynth::Result SoundSynth::RenderText(std::string_view text) {
    rec::SoundRecipe recipe;
    Result result;
    if (!Parse(text, recipe, result.error)) return result;
    return Render(recipe);
}

}  // namespace synth
