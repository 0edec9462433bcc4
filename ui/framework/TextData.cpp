/*
 * Serves texts from one shared instance, looked up by current language and then by id.
 */
#include "ui/framework/TextData.h"

#include "engine/log/Log.h"

namespace game {

TextData& TextData::GetIns() {
    static TextData ins;
    return ins;
}

std::string TextData::GetText(int id) const {
    auto lang = m_texts.find(m_lang);
    if (lang != m_texts.end()) {
        auto it = lang->second.find(id);
        if (it != lang->second.end()) return it->second;
    }
    // A missing language ends here too; no other language is tried.
    engine::LogWarning("error text id:" + std::to_string(id));
    return {};
}

void TextData::Reset() {
    m_lang = LangText::en;
    m_texts.clear();
}

}  // namespace game
