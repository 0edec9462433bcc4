#pragma once
// The templates of the compose result screen, the plain failure notice and the retry popup.
#include "ui/framework/UITemplate.h"

namespace game {

class QualityUpScreens {
public:
    static UITemplate QualityUpSuccess();
    static UITemplate QualityUpFailure();
    static UITemplate VedioAgainEquipUpQulity();
};

}  // namespace game
