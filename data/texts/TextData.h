#pragma once
// The localised texts: the table of the current language, text id to text, loaded from the
// built-in resource "language/" + "en", "cn" or "tw" (a JSON array of [id, text] pairs). The
// language is the player's stored choice, else the device's. Made on first use, kept for the
// process; SetLang replaces the whole table.
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "data/files/LangText.h"

namespace game {

class TextData {
public:
    static TextData& GetIns();
    // Forgets the table (tests); the next GetIns picks the language again.
    static void Forget();
    // The folder of the built-in resources; "builtin" (relative to the working folder) until set.
    static void SetResourceFolder(std::string folder);
    static const std::string& ResourceFolder();

    // The stored choice when it is en, cn or tw; else the device language.
    static LangText GetLangIndex();
    // Stores the choice in the settings record (and saves it), then loads that language's texts.
    void SetLang(LangText lt);
    LangText CurrentLang() const { return m_lang; }

    // The text of the id; for an unknown id the line "error text id:" + id and the empty text.
    std::string GetText(int id) const;
    size_t Count() const { return m_textdic.size(); }

    // Replaces every placeholder in one pass, literally: a value is never searched again and
    // nothing in the text is taken as a format. Earlier pairs win where placeholders overlap.
    static std::string Fill(std::string_view text,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> values);

private:
    TextData() = default;
    void Load(std::string_view content, const std::string& source);

    std::unordered_map<int, std::string> m_textdic;
    LangText m_lang = LangText::Null;
};

}  // namespace game
