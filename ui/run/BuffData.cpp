/*
 * Turns a buff record into display texts and an icon, looked up on every call and not cached here.
 */
#include "ui/run/BuffData.h"

#include <cstdio>

#include "core/ResLoader.h"
#include "data/texts/TextData.h"

namespace game {

std::string BuffData::BuffNameStr() const { return TextData::GetIns().GetText(m_record.buffnameid()); }

std::string BuffData::BuffDesStr() const {
    // A record without values shows "0%" where its text has a marker.
    float first = m_record.attvalues_size() > 0 ? m_record.attvalues(0) : 0.0f;
    std::string value = FormatPercent(first);
    return TextData::Fill(TextData::GetIns().GetText(m_record.buffdesid()), {{"%s", value}});
}

std::shared_ptr<const engine::Image> BuffData::Icon() const {
    return ResLoader::GetSprite(ResLoader::BuffGroup, m_record.iconres());
}

std::string BuffData::FormatPercent(float value) {
    float percent = value * 100.0f;
    char buf[32];
    // Seven digits with sign, point and exponent fit well within 32 characters, so nothing is cut.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(percent));
    return std::string(buf) + "%";
}

}  // namespace game
