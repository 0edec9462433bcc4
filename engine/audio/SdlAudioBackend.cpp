/*
 * Binds SDL_mixer at run time, opens the device, decodes clips into chunks and plays each voice on
 * a mixer channel. Open has to succeed before anything else here runs, because Mix() dereferences
 * the bound call table. The backend and the decoded chunks share the device, which closes when the
 * last of them lets go. A voice id combines a channel with a serial number, so the id of a
 * finished sound cannot steer a later sound on the same channel.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

// The SDL_mixer and SDL audio calls this backend makes, bound when the first device is opened:
// a run that plays silently never loads SDL_mixer and its decoders and sound servers.
#define ENGINE_MIXER_CALLS(X)                                                                            \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_RWFromConstMem) X(Mix_Init) X(Mix_Quit) \
    X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_AllocateChannels) X(Mix_LoadWAV_RW)      \
    X(Mix_FreeChunk) X(Mix_GetChunk) X(Mix_PlayChannel) X(Mix_HaltChannel) X(Mix_Playing) X(Mix_Pause)  \
    X(Mix_Resume) X(Mix_Volume)

// Calls are made as members of MixerApi, so a further SDL function has to join the list above
// before Mix() can reach it.
ENGINE_CALL_TABLE(MixerApi, ENGINE_MIXER_CALLS);

// Null (logged once) when SDL_mixer or one of its calls is missing.
const MixerApi* LoadMixer() { return SharedLibrary::LoadCalls<MixerApi>(SharedLibrary::kSdlMixer, "sound plays silently"); }

// Only called once a device is open, so the calls are bound.
const MixerApi& Mix() { return *LoadMixer(); }

}  // namespace

// Stands for the opened audio: its destructor undoes the steps of Open in reverse order. One is
// created only after Mix_OpenAudio has succeeded. The three numbers describe the output format and
// give Decode its clip lengths.
class SdlAudioBackend::Device {
public:
    Device() = default;
    ~Device() {
        Mix().Mix_CloseAudio();
        Mix().Mix_Quit();
        Mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;
};

namespace {
// Owns one decoded chunk and a share of the device, so the mixer is still open when the chunk is
// freed, even if the backend went first.
class ChunkData final : public AudioClipData {
public:
    ChunkData(Mix_Chunk* chunk, std::shared_ptr<SdlAudioBackend::Device> device)
        : m_chunk(chunk), m_device(std::move(device)) {}
    ~ChunkData() override {
        // A chunk must not be freed while a channel still mixes it.
        int channels = Mix().Mix_AllocateChannels(-1);
        for (int ch = 0; ch < channels; ++ch)
            if (Mix().Mix_GetChunk(ch) == m_chunk) Mix().Mix_HaltChannel(ch);
        Mix().Mix_FreeChunk(m_chunk);
    }
    Mix_Chunk* chunk() const { return m_chunk; }

private:
    Mix_Chunk* m_chunk;
    std::shared_ptr<SdlAudioBackend::Device> m_device;  // declared last: released after the chunk
};

// The serial fills the upper 32 bits and the channel plus one the lower, so channel 0 never yields
// the id 0 that means no voice. Channel 2 with serial 5 gives 0x500000003.
VoiceId MakeVoice(int channel, uint32_t serial) {
    return (static_cast<VoiceId>(serial) << 32) | static_cast<VoiceId>(channel + 1);
}
// Adding 0.5 rounds to the nearest step instead of down: 0.7 of 128 is 89.6 and becomes 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(int channels) {
    if (!LoadMixer()) {
        LogWarning("audio: no audio (SDL_mixer is missing)");
        return nullptr;
    }
    if (Mix().SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        LogWarning(std::string("audio: no audio (SDL audio failed: ") + Mix().SDL_GetError() + ")");
        return nullptr;
    }
    Mix().Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        LogWarning(std::string("audio: no audio device (") + Mix().SDL_GetError() + ")");
        // No Device exists yet whose destructor would undo the earlier steps, so they are undone
        // by hand.
        Mix().Mix_Quit();
        Mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto device = std::make_shared<Device>();
    Uint16 format = 0;
    // The device may settle on another rate or channel count than requested, and chunks are
    // converted to its format, so lengths have to use the queried values.
    Mix().Mix_QuerySpec(&device->frequency, &format, &device->channels);
    device->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // At least one channel is needed; a negative count would make the call below a mere query.
    channels = std::max(channels, 1);
    Mix().Mix_AllocateChannels(channels);
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(device), channels));
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<Device> device, int channels)
    : m_device(std::move(device)), m_serials(static_cast<size_t>(channels), 0) {}

// Clips can keep the device open after the backend is gone, so their sounds have to be halted
// here.
SdlAudioBackend::~SdlAudioBackend() { Mix().Mix_HaltChannel(-1); }

AudioBackend::Decoded SdlAudioBackend::Decode(std::string_view bytes, std::string_view clipName) {
    Decoded d;
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        LogWarning("audio: " + std::string(clipName) + " has no usable bytes");
        return d;
    }
    SDL_RWops* rw = Mix().SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close rw, on failure too.
    Mix_Chunk* chunk = rw ? Mix().Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        LogWarning("audio: " + std::string(clipName) + " does not decode (" + Mix().SDL_GetError() + ")");
        return d;
    }
    // Despite its name this is bytes per second: 44100 x 2 channels x 2 bytes is 176400, so a
    // chunk of 88200 bytes lasts 0.5 s.
    int frameBytes = m_device->frequency * m_device->channels * m_device->bytesPerSample;
    d.ok = true;
    d.lengthSeconds = frameBytes > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(frameBytes) : 0.0f;
    d.data = std::make_unique<ChunkData>(chunk, m_device);
    return d;
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    // A clip decoded by another backend carries no ChunkData, and the cast then gives null.
    auto* data = dynamic_cast<const ChunkData*>(clip.data());
    if (!data) {
        LogWarning("audio: " + clip.name() + " was not decoded for this device and stays silent");
        return 0;
    }
    int ch = Mix().Mix_PlayChannel(-1, data->chunk(), loop ? -1 : 0);
    // A channel beyond the serial table cannot be given an id, so its sound is halted at once.
    if (ch < 0 || static_cast<size_t>(ch) >= m_serials.size()) {
        LogWarning("audio: no free channel for " + clip.name());
        if (ch >= 0) Mix().Mix_HaltChannel(ch);
        return 0;
    }
    // A channel keeps the volume of its previous sound, and which channel it is becomes known only
    // after the start.
    Mix().Mix_Volume(ch, MixVolume(volume));
    return MakeVoice(ch, ++m_serials[static_cast<size_t>(ch)]);
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto ch = static_cast<int64_t>(voice & 0xFFFFFFFFu) - 1;
    auto serial = static_cast<uint32_t>(voice >> 32);
    if (ch < 0 || static_cast<size_t>(ch) >= m_serials.size() || m_serials[static_cast<size_t>(ch)] != serial)
        return -1;
    int channel = static_cast<int>(ch);
    // Mix_Playing counts a paused channel as playing, so a paused voice stays alive and can be
    // resumed.
    return Mix().Mix_Playing(channel) ? channel : -1;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix().Mix_HaltChannel(ch);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix().Mix_Pause(ch);
    else
        Mix().Mix_Resume(ch);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix().Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioBackend::IsAlive(VoiceId voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
