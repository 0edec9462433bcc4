/*
 * Stores group volumes in decibels and converts them to linear gain on request. SetFloat and
 * GetFloat go from parameter to group to volume, while GroupGain takes the group name directly.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

void AudioMixer::AddGroup(const std::string& group, float volumeDb) {
    if (group.empty()) {
        LogWarning("audio mixer: a group needs a name");
        return;
    }
    if (!std::isfinite(volumeDb)) volumeDb = 0;
    // emplace does nothing when the group exists, so ExposeVolume can call this without resetting
    // a volume.
    m_groups.emplace(group, std::clamp(volumeDb, kSilenceDb, kMaxDb));
}

void AudioMixer::ExposeVolume(const std::string& parameter, const std::string& group) {
    if (parameter.empty() || group.empty()) {
        LogWarning("audio mixer: an exposed parameter needs a name and a group");
        return;
    }
    // The group must exist before a parameter points to it: GetFloat relies on that when it calls
    // at(), which throws on a missing key.
    AddGroup(group);
    m_parameters[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) {
        LogWarning("audio mixer: no exposed parameter named " + parameter);
        return false;
    }
    if (!std::isfinite(dB)) {
        LogWarning("audio mixer: " + parameter + " needs a number of decibels");
        return false;
    }
    m_groups[it->second] = std::clamp(dB, kSilenceDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) {
        LogWarning("audio mixer: no exposed parameter named " + parameter);
        return false;
    }
    dB = m_groups.at(it->second);
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    if (group.empty()) return 1;
    auto it = m_groups.find(group);
    if (it == m_groups.end()) {
        // insert reports true only the first time a name is added, which limits the warning to one
        // per name until Clear.
        if (m_warnedGroups.insert(group).second) LogWarning("audio mixer: no group named " + group);
        return 1;
    }
    return DbToGain(it->second);
}

// -20 dB gives 0.1 and 20 dB gives 10. The formula alone would give 0.0001 at -80 dB, not silence.
float AudioMixer::DbToGain(float dB) { return dB <= kSilenceDb ? 0.0f : std::pow(10.0f, dB / 20.0f); }

void AudioMixer::Clear() {
    m_groups.clear();
    m_parameters.clear();
    m_warnedGroups.clear();
}

}  // namespace engine
