#pragma once
// How one attribute is shown: the display record of its type plus the value to show, filled by
// whoever fetched it (AttDataConfig::GetAttDataByType hands out copies).
#include <memory>
#include <string>

#include "AttData.pb.h"
#include "combat/tables/AttType.h"

namespace engine {
struct Image;
}

namespace game {

class AttData {
public:
    using ShowType = rec::AttData::AttValueShowType;

    AttType attType = AttType::ActorAttStart;
    std::string attedtiorname;  // the editor's label; never stored
    bool isSingle = false;
    ShowType attValueShowType = rec::AttData::IntValue;
    int nameID = 0;
    int inforID = 0;
    std::string iconName;
    // Run-time only.
    float Value = 0;
    float PlusAddValue = 0;

    static AttData FromRecord(const rec::AttData& r);

    // The localised name.
    std::string Name() const;
    // The icon sprite from the attribute icons; null when missing.
    std::shared_ptr<const engine::Image> Icon() const;
    // Value as text in its show type.
    std::string ValueStr() const { return FormatValue(Value, attValueShowType); }
    // Value, with the bonus PlusAddValue in green brackets when it is not 0.
    std::string BaseValueStr() const;

    // Values are first rounded to 1e-4, so a value that is 0.29 in the data but 0.28999999 in
    // single precision still shows as 29%; then truncated toward zero:
    //   IntValue "12"; FloatValue2 two decimals without trailing zeros ("2.5", "3", "0.53");
    //   PercentageInt0 value x 100 as an integer with "%"; PercentageInt2 like FloatValue2 with
    //   "%" (the value is not multiplied). Any other show type gives "".
    static std::string FormatValue(float value, int showType);
};

}  // namespace game
