#pragma once
// One entry of the run buff table: the stored record plus its id (its position in the table,
// assigned when the table loads). Owned by BuffDataConfig; offers, reels and tips only point at it.
#include <memory>
#include <string>

#include "BuffDataConfig.pb.h"

namespace engine {
struct Image;
}

namespace game {

class BuffData {
public:
    BuffData(int id, rec::BuffData record) : ID(id), m_record(std::move(record)) {}

    const int ID;
    const rec::BuffData& Record() const { return m_record; }

    // The localised name.
    std::string BuffNameStr() const;
    // The localised description with every "%s" replaced by FormatPercent of the first value.
    std::string BuffDesStr() const;
    // The icon sprite of the group "buff"; null when missing.
    std::shared_ptr<const engine::Image> Icon() const;

    // value x 100 with at most seven significant digits and no trailing zeros, then "%": 0.25
    // gives "25%", and 0.3 gives "30%" although the float product is 30.000002.
    static std::string FormatPercent(float value);

private:
    rec::BuffData m_record;
};

}  // namespace game
