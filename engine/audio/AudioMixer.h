#pragma once
// Routing groups with volumes in decibels, and named parameters that expose those volumes
// (for example "MusicVolume" for the group "Music"). Sources name the group they play through;
// a source that names no group plays at gain 1. -80 dB and below is silence.
#include <map>
#include <set>
#include <string>

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Adds a group at the given volume; an existing group keeps its volume.
    void AddGroup(const std::string& group, float volumeDb = 0);
    bool HasGroup(const std::string& group) const { return m_groups.count(group) > 0; }
    // Exposes the volume of group (added when missing) as parameter.
    void ExposeVolume(const std::string& parameter, const std::string& group);

    // Sets an exposed volume, clamped to [-80, 20] dB. Unknown names and non-numbers log and
    // return false.
    bool SetFloat(const std::string& parameter, float dB);
    // Unknown names log and return false (dB untouched).
    bool GetFloat(const std::string& parameter, float& dB) const;

    // Linear gain of a group; the empty name is 1, an unknown group is 1 (logged once).
    float GroupGain(const std::string& group) const;
    // 10^(dB / 20), exactly 0 at -80 dB and below.
    static float DbToGain(float dB);

    // Every group and parameter removed (tests).
    void Clear();

private:
    std::map<std::string, float> m_groups;             // group -> dB
    std::map<std::string, std::string> m_parameters;   // parameter -> group
    mutable std::set<std::string> m_warnedGroups;
};

}  // namespace engine
