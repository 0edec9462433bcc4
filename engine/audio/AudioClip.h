#pragma once
// A sound: its name, its length, and the samples the backend decoded. Clips are shared
// (std::shared_ptr) by every source that plays them; the samples go when the last holder does.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Decoded samples, in whatever form the backend that decoded them plays.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

class AudioClip {
public:
    // Decodes mp3, ogg or wav bytes with the current backend (so pick the backend first: a clip
    // decoded by the null backend stays silent on a device). Null, with a log line naming the
    // clip, when the bytes are not a sound it can read.
    static std::shared_ptr<AudioClip> Load(std::string_view bytes, std::string name);
    // A clip with only a name and a length (what the null backend keeps; tests).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    AudioClip(std::string name, float lengthSeconds, std::unique_ptr<AudioClipData> data);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_name; }
    // Seconds at pitch 1; 0 when the backend could not tell.
    float length() const { return m_length; }
    // Null for clips made by Create or decoded by the null backend.
    const AudioClipData* data() const { return m_data.get(); }

private:
    std::string m_name;
    float m_length;
    std::unique_ptr<AudioClipData> m_data;
};

}  // namespace engine
