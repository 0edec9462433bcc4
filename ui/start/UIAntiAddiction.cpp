/*
 * Sends the typed name and number with the stored account name and shows the outcome.
 * OnClickRealName queues a RealNameAction whose callback leads back to OnRealName, which picks a
 * box by error type and check state.
 */
#include "ui/start/UIAntiAddiction.h"

#include "data/files/AcountData.h"
#include "data/transactions/DataActionManager.h"
#include "data/texts/TextData.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/RealNameAction.h"
#include "ui/start/StartFlow.h"
#include "ui/start/StartWidgets.h"

namespace game {
namespace {

constexpr int kFormText = 10006;
constexpr int kNetworkErrorText = 10031;
constexpr int kSubmittedText = 10039;
constexpr int kRefusedText = 10032;
constexpr int kInvalidText = 10033;

}  // namespace

void UIAntiAddiction::Start() {
    if (engine::Text* label = des.Get()) label->SetText(TextData::GetIns().GetText(kFormText));
}

void UIAntiAddiction::OnClickRealName() {
    // The answer may come after the form is closed; the Ref then gives null and the answer is
    // dropped.
    engine::Ref<UIAntiAddiction> self(this);
    auto cb = [self](DataAction& a) {
        if (UIAntiAddiction* form = self.Get()) form->OnRealName(a);
    };
    DataActionManager::GetIns().AddAction(std::make_shared<RealNameAction>(
        StartWidgets::Typed(nameinput), StartWidgets::Typed(idinput), AcountData::GetIns().Data().acountname(), &gameObject(), cb));
}

void UIAntiAddiction::OnRealName(DataAction& action) {
    auto* check = dynamic_cast<RealNameAction*>(&action);
    if (!check || !check->reslt) return;
    // The boxes become siblings of the form, so closing the form does not take them with it.
    engine::Transform* parent = gameObject().transform().parent();
    auto big = [&](int text) { StartFlow::MakePrompt(uibigprompt, parent, TextData::GetIns().GetText(text)); };
    auto small = [&](int text) { StartFlow::MakeSmallBox(uismallprompt, parent, TextData::GetIns().GetText(text)); };
    // The network error is tested first, so checkState counts only without one. A value other than
    // 1, 2 or -1 opens nothing.
    if (check->GetErrorType() == ErrorType::NetworkError)
        big(kNetworkErrorText);
    else if (check->checkState == 1)
        big(kSubmittedText);
    else if (check->checkState == 2)
        small(kRefusedText);
    else if (check->checkState == -1)
        small(kInvalidText);
}

}  // namespace game
