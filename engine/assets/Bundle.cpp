/*
 * Opens a zip archive through libzip and serves its entries by name. Open hands the libzip handle
 * to a Bundle, which discards it on destruction. Has and Read both go through Locate, so they
 * agree on which names exist.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string because zip_error_fini frees the text it points to.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}
}  // namespace

void Bundle::Closer::operator()(zip* archive) const {
    // Read-only: nothing to write back.
    zip_discard(archive);
}

Bundle::Bundle(std::string path, zip* archive) : m_path(std::move(path)), m_archive(archive) {}

Bundle::~Bundle() = default;

std::unique_ptr<Bundle> Bundle::Open(const std::string& path) {
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks, so an inconsistent archive is refused here instead of
    // failing on a later read.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        LogError("asset bundle " + path + " cannot be opened: " + ZipErrorText(code));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Bundle>(new Bundle(path, archive));
}

long long Bundle::Locate(std::string_view name) const {
    // libzip takes a C string, which ends at the first NUL: without this test "a\0b" would find
    // the entry "a".
    if (name.empty() || name.find('\0') != std::string_view::npos) return -1;
    return zip_name_locate(m_archive.get(), std::string(name).c_str(), 0);
}

bool Bundle::Has(std::string_view name) const { return Locate(name) >= 0; }

std::optional<std::string> Bundle::Read(std::string_view name) const {
    long long index = Locate(name);
    if (index < 0) return std::nullopt;
    zip_file_t* file = zip_fopen_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        LogError("asset " + std::string(name) + " in bundle " + m_path +
                 " cannot be read: " + zip_strerror(m_archive.get()));
        return std::nullopt;
    }
    // Grown by what is actually inflated, never by the size the directory claims; libzip checks
    // the entry's checksum when the data ends.
    std::string data;
    char buffer[16384];
    zip_int64_t n;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<size_t>(n));
    // Taken before zip_fclose, since the message belongs to the file handle being closed.
    std::string failure = n < 0 ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (n < 0) {
        LogError("asset " + std::string(name) + " in bundle " + m_path + " is damaged: " + failure);
        return std::nullopt;
    }
    return data;
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (!name || !*name) continue;
        std::string s(name);
        // An entry "sounds/" is dropped, while "sounds/hit.ogg" stays under its full name.
        if (s.back() == '/') continue;  // a folder entry, not an asset
        names.push_back(std::move(s));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
