#pragma once
// A one-line text entry. A click focuses it (while interactable); keyboard text then arrives
// through the event system (EventSystem::TextInput, Backspace and Return keys) until Return, a
// press elsewhere or its deactivation ends the edit (onEndEdit). The text is shown on its label
// (plainly, without rich-text tags); in password mode the label shows one asterisk per character
// while text() keeps the real text. The placeholder graphic shows while the text is empty.
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Password };

    const std::string& text() const { return m_text; }
    // Invalid UTF-8 and line breaks are dropped, then the character limit applies.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // In characters (code points); 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    char asteriskChar() const { return m_asterisk; }
    void SetAsteriskChar(char c);

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard text for the focused field (the event system calls these).
    void AppendText(std::string_view utf8);
    void Backspace();

    UIEvent<const std::string&>& onValueChanged() { return m_onValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return m_onEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Assign(std::string_view text, bool notify);
    void UpdateLabel() const;

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    char m_asterisk = '*';
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    UIEvent<const std::string&> m_onValueChanged;
    UIEvent<const std::string&> m_onEndEdit;
};

}  // namespace engine
