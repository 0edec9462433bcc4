#pragma once
// A behaviour some effect templates name and that does nothing; registered so that those
// templates build without a warning.
#include "engine/object/Component.h"

namespace game {

class PEDestoryTimed : public engine::Component {};

}  // namespace game
