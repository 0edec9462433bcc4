#pragma once
// STAND-IN for the localised text table of the player-data layer, with its interface
// (GetIns, GetText, GetLangIndex, SetLang). It keeps texts in memory per language instead of
// loading the language files; remove it when the real table exists and link that library.
#include <map>
#include <string>

#include "data/LangText.h"

namespace game {

class TextData {
public:
    static TextData& GetIns();

    // The text of id in the current language; an unknown id logs and gives the empty text.
    std::string GetText(int id) const;
    // The current language (en until SetLang picks another).
    LangText GetLangIndex() const { return m_lang; }
    void SetLang(LangText lt) { m_lang = lt; }

    // Stand-in only: the texts of a language (tests and the demo fill them).
    void SetTexts(LangText lang, std::map<int, std::string> texts) { m_texts[lang] = std::move(texts); }
    // Stand-in only: no texts, language en.
    void Reset();

private:
    LangText m_lang = LangText::en;
    std::map<LangText, std::map<int, std::string>> m_texts;
};

}  // namespace game
