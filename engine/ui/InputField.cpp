/*
 * Holds the typed text and drives the label and placeholder from it. Text changes from setters and
 * keyboard alike go through Assign, which filters, stores, refreshes the label and then notifies.
 * Focus is kept by the event system rather than here, so at most one field has it and isFocused is
 * a comparison.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string_view text) { Assign(text, true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

// The result is built apart from m_text, so the argument may be a view into m_text, as Backspace
// passes. Line breaks do not count towards the limit: with limit 3, "a", a line break and "bcd"
// become "abc".
void InputField::Assign(std::string_view text, bool notify) {
    std::string clean;
    std::string valid = utf8::Sanitize(text);
    size_t count = 0;
    for (size_t i = 0; i < valid.size();) {
        uint32_t cp = utf8::Next(valid, i);
        if (cp == '\n' || cp == '\r') continue;
        if (m_characterLimit > 0 && count >= static_cast<size_t>(m_characterLimit)) break;
        utf8::Append(clean, cp);
        ++count;
    }
    // Unchanged text raises no event, but the label is still written again.
    if (clean == m_text) {
        UpdateLabel();
        return;
    }
    m_text = std::move(clean);
    UpdateLabel();
    // Comes last, so a listener sees the new text and a label that already shows it.
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Cuts the present text to the new limit at once, with a change event if it got shorter.
    Assign(m_text, true);
}

void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    UpdateLabel();
}

void InputField::SetAsteriskChar(char c) {
    m_asterisk = c;
    UpdateLabel();
}

Text* InputField::textComponent() const { return m_textComponent.Get(); }

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    // Typed text is shown as typed: a '<' must not start a tag.
    if (text) text->SetSupportRichText(false);
    UpdateLabel();
}

Graphic* InputField::placeholder() const { return m_placeholder.Get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::UpdateLabel() const {
    if (Text* label = m_textComponent.Get()) {
        if (m_contentType == ContentType::Password)
            label->SetText(std::string(utf8::Length(m_text), m_asterisk));
        else
            label->SetText(m_text);
    }
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

bool InputField::isFocused() const { return EventSystem::Get().focusedInputField() == this; }

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    // The other field ends its edit, with its onEndEdit, before this one takes the focus.
    if (InputField* other = EventSystem::Get().focusedInputField()) other->DeactivateInputField();
    EventSystem::Get().SetFocus(this);
}

void InputField::DeactivateInputField() {
    // Disabling a field that is not focused stops here and raises no onEndEdit.
    if (EventSystem::Get().m_focus.Get() != this) return;
    EventSystem::Get().SetFocus(nullptr);
    m_onEndEdit.Invoke(m_text);
}

void InputField::AppendText(std::string_view utf8) {
    if (!isFocused() || !IsInteractable()) return;
    Assign(m_text + std::string(utf8), true);
}

void InputField::Backspace() {
    if (!isFocused() || !IsInteractable() || m_text.empty()) return;
    // Cuts where the last code point starts, so a character of several bytes goes as a whole.
    Assign(std::string_view(m_text).substr(0, utf8::LastCodePointStart(m_text)), true);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
