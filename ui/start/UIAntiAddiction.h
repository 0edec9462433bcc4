#pragma once
// The real-name form: a legal name and an identity-card number sent for verification with the
// stored account name. The outcome opens a message box beside the form; a verified answer shows
// nothing and leaves the form open.
#include "data/transactions/DataAction.h"
#include "engine/object/Ref.h"
#include "ui/start/UIStartBox.h"
#include "ui/framework/UITemplate.h"
#include "ui/framework/UIType.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class UIAntiAddiction : public UIStartBox {
public:
    static constexpr UIType kUIType = UIType::UIAntiAddiction;

    engine::Ref<engine::Text> des;
    engine::Ref<engine::InputField> nameinput;
    engine::Ref<engine::InputField> idinput;
    UITemplate uismallprompt;  // a UIVerificationSucceeded
    UITemplate uibigprompt;    // a UIPrompt

    void Start() override;
    void OnClickRealName();
    void OnRealName(DataAction& action);
    void CloseUI() { CloseBox(); }
};

}  // namespace game
