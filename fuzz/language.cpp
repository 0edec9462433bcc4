// The language files: a JSON array of [id, text] pairs, loaded as the game loads its built-in
// texts (whichever language the device picks), then texts read and their placeholders filled.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/texts/TextData.h"
#include "fuzz/FuzzStorage.h"

namespace {

const std::string& Resources() {
    static const std::string folder = [] {
        std::string f = game::fuzz::FuzzStorage::Folder() + "/builtin";
        std::filesystem::create_directories(f + "/language");
        game::TextData::SetResourceFolder(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = Resources();
    for (const char* lang : {"en", "cn", "tw"}) {
        std::ofstream out(folder + "/language/" + lang, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    game::TextData::Forget();
    const game::TextData& texts = game::TextData::GetIns();
    for (int id : {10003, 10100, 13002, 0, -1})
        game::TextData::Fill(texts.GetText(id), {{"%s", "1"}, {"%a", "two"}});
    game::TextData::Forget();
    return 0;
}
