/*
 * Imitates playback by keeping time instead of producing sound. Decode recognises a sound by its
 * leading bytes and works out a length for wav data alone. Play adds a voice, Update ages it by
 * real time and removes it when its length is reached, and the other calls look voices up by id,
 * so an ended or stopped id is ignored.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// Needs four bytes from at onwards; the callers check that. Going through unsigned char keeps
// bytes of 0x80 and above from being sign-extended. The bytes 10 B1 02 00 give 0x0002B110, which
// is 176400.
uint32_t ReadLE32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Seconds of a RIFF/WAVE file from its "fmt " byte rate and "data" size; false when malformed.
bool WavLength(std::string_view b, float& seconds) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = ReadLE32(b, at + 4);
        size_t body = at + 8;
        // The byte rate sits 8 bytes into the chunk body, so 12 bytes must be both declared and
        // present.
        if (id == "fmt " && size >= 12 && body + 12 <= b.size()) byteRate = ReadLE32(b, body + 8);
        if (id == "data") {
            // A data chunk ahead of the format chunk, or a rate of 0, leaves nothing to divide by
            // and counts as malformed.
            if (byteRate == 0) return false;
            uint64_t available = b.size() - body;
            // A declared size beyond the end of the file is cut to the bytes present. 176400 bytes
            // at 88200 per second give 2 seconds.
            seconds = static_cast<float>(std::min<uint64_t>(size, available)) / static_cast<float>(byteRate);
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by the next header 6
        // bytes on.
        at = body + size + (size & 1);
    }
    return false;
}

bool LooksLikeMp3(std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "ID3") return true;
    // An mp3 without a tag starts with a frame header, whose first eleven bits are set: FF FB
    // passes, FF 1B does not.
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF &&
           (static_cast<unsigned char>(b[1]) & 0xE0) == 0xE0;
}
}  // namespace

AudioBackend::Decoded NullAudioBackend::Decode(std::string_view bytes, std::string_view clipName) {
    Decoded d;
    float seconds = 0;
    if (WavLength(bytes, seconds)) {
        d.ok = true;
        d.lengthSeconds = seconds;
    } else if ((bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") || LooksLikeMp3(bytes)) {
        d.ok = true;  // the length would need a decoder
    } else {
        LogWarning("audio: " + std::string(clipName) + " is not a wav, ogg or mp3 sound");
    }
    return d;
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    Voice v;
    v.id = m_next++;
    v.clip = clip.name();
    v.loop = loop;
    v.volume = volume;
    v.length = clip.length();
    m_voices.push_back(v);
    // Dropping 512 entries at once means the remaining ones are shifted once per 512 plays rather
    // than on each play.
    if (m_played.size() >= kPlayedKept) m_played.erase(m_played.begin(), m_played.begin() + kPlayedKept / 2);
    m_played.push_back({clip.name(), volume, loop});
    return v.id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    std::erase_if(m_voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = FindMutable(voice)) v->paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = FindMutable(voice)) v->pitch = pitch;
}

void NullAudioBackend::Update(float realSeconds) {
    for (Voice& v : m_voices)
        if (!v.paused) v.elapsed += realSeconds;
    // Looping and paused voices stay. A length of 0 ends at the first update that finds the voice
    // unpaused.
    std::erase_if(m_voices, [](const Voice& v) { return !v.loop && !v.paused && v.elapsed >= v.length; });
}

// The pointer leads into the voice vector, so the next Play, Stop or Update can invalidate it.
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    for (const Voice& v : m_voices)
        if (v.id == voice) return &v;
    return nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(VoiceId voice) {
    for (Voice& v : m_voices)
        if (v.id == voice) return &v;
    return nullptr;
}

}  // namespace engine
