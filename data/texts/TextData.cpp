/*
 * Keeps one language's id-to-text table and fills placeholders in texts. The first GetIns picks a
 * language and passes it to SetLang, which stores it, empties the table and reads that language's
 * file through Load; GetText then looks ids up in the result. The resource folder lives outside
 * the instance, so it survives Forget and affects only loads that come after it is set.
 */
#include "data/texts/TextData.h"

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/files/AcountData.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace game {
namespace {

std::unique_ptr<TextData>& Slot() {
    static std::unique_ptr<TextData> ins;
    return ins;
}

std::string& Folder() {
    static std::string folder = "builtin";
    return folder;
}

}  // namespace

TextData& TextData::GetIns() {
    std::unique_ptr<TextData>& slot = Slot();
    if (!slot) {
        slot.reset(new TextData());
        // SetLang also saves the settings, so a language taken from the device here becomes the
        // stored choice for later starts.
        slot->SetLang(GetLangIndex());
    }
    return *slot;
}

void TextData::Forget() { Slot().reset(); }

void TextData::SetResourceFolder(std::string folder) { Folder() = std::move(folder); }

const std::string& TextData::ResourceFolder() { return Folder(); }

LangText TextData::GetLangIndex() {
    LangText stored = AcountData::GetIns().GetLang();
    if (stored == LangText::en || stored == LangText::cn || stored == LangText::tw) return stored;
    switch (engine::Platform::Language()) {
        case engine::SystemLanguage::ChineseSimplified: return LangText::cn;
        case engine::SystemLanguage::ChineseTraditional: return LangText::tw;
        default: return LangText::en;
    }
}

void TextData::SetLang(LangText lt) {
    AcountData& acount = AcountData::GetIns();
    acount.SetLang(lt);
    acount.SaveAcount();
    m_lang = lt;
    // Cleared before the file is read, so a failure below leaves the new language with an empty
    // table and never with the former language's texts.
    m_textdic.clear();
    std::string_view name = LangTextName(lt);
    if (name.empty()) {
        engine::LogWarning("TextData: " + std::to_string(static_cast<int>(lt)) + " is no language; no texts are loaded");
        return;
    }
    std::string path = Folder() + "/language/" + std::string(name);
    std::optional<std::string> content = engine::ReadFile(path);
    if (!content) {
        engine::LogError("TextData: no text file " + path);
        return;
    }
    Load(*content, path);
}

void TextData::Load(std::string_view content, const std::string& source) {
    // The false turns parse exceptions off; malformed input comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::LogError("TextData: " + source + " is not a JSON array of [id, text] pairs; no texts are loaded");
        return;
    }
    int skipped = 0;
    for (const nlohmann::json& pair : doc) {
        // A bad entry costs only itself: [7] and ["7", "x"] are counted and skipped, while
        // elements after the second are ignored.
        if (!pair.is_array() || pair.size() < 2 || !pair[0].is_number_integer()) {
            ++skipped;
            continue;
        }
        long long id = pair[0].get<long long>();
        // Tested in 64 bits before the cast, otherwise an id such as 4294967297 would turn into id
        // 1.
        if (id < INT32_MIN || id > INT32_MAX) {
            ++skipped;
            continue;
        }
        const nlohmann::json& value = pair[1];
        // A value that is no string is kept as its compact JSON text, so [5, 12] gives id 5 the
        // text 12.
        std::string text = value.is_string() ? value.get<std::string>()
                                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // emplace keeps the first text of a repeated id; a later one is dropped with a warning.
        if (!m_textdic.emplace(static_cast<int>(id), std::move(text)).second)
            engine::LogWarning("text error rename string id! " + std::to_string(id));
    }
    if (skipped > 0)
        engine::LogWarning("TextData: " + source + ": " + std::to_string(skipped) + " entries are no [id, text] pair");
}

std::string TextData::GetText(int id) const {
    auto it = m_textdic.find(id);
    if (it != m_textdic.end()) return it->second;
    engine::LogWarning("error text id:" + std::to_string(id));
    return "";
}

// At each position the first matching pair wins and its value goes straight to the output. With
// {0} standing for {1} and {1} for x, the text {0}{1} becomes {1}x.
std::string TextData::Fill(std::string_view text,
                           std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values) {
            // An empty placeholder would match without advancing i, and the loop would never end.
            if (!placeholder.empty() && text.substr(i, placeholder.size()) == placeholder) {
                out.append(value);
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace game
