/*
 * Turns an attribute's display record and value into text and an icon. FromRecord copies the
 * stored fields, the caller then fills Value and PlusAddValue, and both strings go through
 * FormatValue so that they follow one rounding rule.
 */
#include "combat/tables/AttData.h"

#include <cmath>
#include <cstdlib>

#include "combat/base/CombatRun.h"
#include "core/ResLoader.h"

namespace game {
namespace {

// Hundredths as a plain decimal without trailing zeros.
std::string Hundredths(long long h) {
    // The sign is taken separately because integer division loses it: -50 / 100 is 0, yet the
    // result must be "-0.5".
    std::string sign = h < 0 ? "-" : "";
    long long a = std::llabs(h);
    std::string s = sign + std::to_string(a / 100);
    long long frac = a % 100;
    if (frac == 0) return s;
    if (frac % 10 == 0) return s + "." + std::to_string(frac / 10);
    // Restores the zero that to_string drops: 305 gives "3.05", not "3.5".
    return s + (frac < 10 ? ".0" : ".") + std::to_string(frac);
}

}  // namespace

AttData AttData::FromRecord(const rec::AttData& r) {
    AttData d;
    d.attType = static_cast<AttType>(r.atttype());
    d.isSingle = r.issingle();
    d.attValueShowType = r.attvalueshowtype();
    d.nameID = r.nameid();
    d.inforID = r.inforid();
    d.iconName = r.iconname();
    return d;
}

std::string AttData::Name() const { return CombatRun::Get().Text(nameID); }

std::shared_ptr<const engine::Image> AttData::Icon() const { return ResLoader::GetSprite(ResLoader::Attributes, iconName); }

std::string AttData::FormatValue(float value, int showType) {
    // NaN and infinity have no integer form for llround, so they show as empty text.
    if (!std::isfinite(value)) return {};
    // Ten-thousandths, so every truncation below is exact integer arithmetic.
    const long long n = std::llround(static_cast<double>(value) * 10000.0);
    // For 1.255, n is 12550: IntValue gives "1", FloatValue2 "1.25", PercentageInt0 "125%" and
    // PercentageInt2 "1.25%".
    switch (showType) {
        case rec::AttData::IntValue: return std::to_string(n / 10000);
        case rec::AttData::FloatValue2: return Hundredths(n / 100);
        case rec::AttData::PercentageInt0: return std::to_string(n / 100) + "%";
        case rec::AttData::PercentageInt2: return Hundredths(n / 100) + "%";
        default: return {};
    }
}

std::string AttData::BaseValueStr() const {
    std::string main = FormatValue(Value, attValueShowType);
    if (PlusAddValue == 0) return main;
    return main + "(<color=#00FF00FF>+" + FormatValue(PlusAddValue, attValueShowType) + "</color>)";
}

}  // namespace game
