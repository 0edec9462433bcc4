#pragma once
// A standalone popup offering the video retry of a failed compose. A watched retry replays both
// scripts of the last result screen and closes the popup. Its video button is usable again on
// every outcome.
#include <memory>

#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIType.h"

namespace game {

class EquipQualityUpAction;

class UIVedioAgainEquipUpQulity : public UIBase {
public:
    static constexpr UIType uitype = UIType::UIVedioAgainEquipUpQulity;

    engine::Ref<engine::Text> cancount;
    engine::Ref<engine::Button> vediobtn;

    void SetInfo(std::shared_ptr<EquipQualityUpAction> action);
    void OnClickVedioAgain();
    void OnVedioAgainEquipQualityUp(DataAction& done);
    void CloseUI() { OnUIClose(); }

private:
    std::shared_ptr<EquipQualityUpAction> m_elua;
};

}  // namespace game
