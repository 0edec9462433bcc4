// make_bundle OUTPUT LIST
//
// Writes the zip bundle OUTPUT from LIST, a text file with one "<asset name>\t<file path>" line
// per asset. The bundle is reproducible: entries are sorted by name and carry a fixed timestamp
// and fixed attributes, so the same inputs always give the same bytes. The archive is written
// beside OUTPUT and renamed over it only when complete, so a failed run never leaves a partial
// bundle behind.
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// 2000-01-01 00:00:00 UTC; zip stores local time, so the tool runs in UTC.
constexpr time_t kFixedTime = 946684800;
constexpr zip_uint32_t kFileMode = 0100644;

struct Entry {
    std::string name;
    std::string path;
};

bool ReadList(const std::string& listPath, std::vector<Entry>& entries) {
    std::ifstream in(listPath);
    if (!in) {
        std::cerr << "make_bundle: cannot read " << listPath << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            std::cerr << "make_bundle: " << listPath << ": bad line: " << line << "\n";
            return false;
        }
        entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].name == entries[i - 1].name) {
            std::cerr << "make_bundle: asset name " << entries[i].name << " given twice: " << entries[i - 1].path
                      << " and " << entries[i].path << "\n";
            return false;
        }
    }
    return true;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Deflated unless that saves under a tenth: music and pictures barely shrink, and a stored entry
// is read with a copy instead of being inflated every time it is loaded.
zip_int32_t MethodFor(const std::string& data) {
    uLongf packed = compressBound(static_cast<uLong>(data.size()));
    std::vector<Bytef> out(packed);
    if (compress2(out.data(), &packed, reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()), 9) != Z_OK)
        return ZIP_CM_DEFLATE;
    return packed * 10 < data.size() * 9 ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
}

bool AddEntry(zip_t* za, const Entry& e) {
    std::string data;
    if (!ReadFile(e.path, data)) {
        std::cerr << "make_bundle: cannot read " << e.path << "\n";
        return false;
    }
    // libzip frees the copy once the archive is written.
    void* copy = std::malloc(data.size() ? data.size() : 1);
    if (!copy) return false;
    std::memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(za, copy, data.size(), 1);
    if (!src) {
        std::free(copy);
        return false;
    }
    zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(src);
        std::cerr << "make_bundle: cannot add " << e.name << ": " << zip_strerror(za) << "\n";
        return false;
    }
    auto i = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(za, i, MethodFor(data), 9) == 0 && zip_file_set_mtime(za, i, kFixedTime, 0) == 0 &&
           zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, kFileMode << 16) == 0;
}

// libzip writes nothing for an archive without entries; a bundle file must still exist.
bool WriteEmptyArchive(const std::string& path) {
    static const char kEndOfCentralDirectory[22] = {'P', 'K', 5, 6};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(kEndOfCentralDirectory, sizeof kEndOfCentralDirectory);
    return static_cast<bool>(out.flush());
}

bool WriteArchive(const std::string& path, const std::vector<Entry>& entries) {
    if (entries.empty()) return WriteEmptyArchive(path);
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        std::cerr << "make_bundle: cannot create " << path << ": " << zip_error_strerror(&ze) << "\n";
        zip_error_fini(&ze);
        return false;
    }
    for (const Entry& e : entries) {
        if (!AddEntry(za, e)) {
            zip_discard(za);
            return false;
        }
    }
    if (zip_close(za) != 0) {
        std::cerr << "make_bundle: cannot write " << path << ": " << zip_strerror(za) << "\n";
        zip_discard(za);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_bundle OUTPUT LIST\n";
        return 2;
    }
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::string output = argv[1];
    std::vector<Entry> entries;
    if (!ReadList(argv[2], entries)) return 1;
    const std::string temp = output + ".tmp";
    std::remove(temp.c_str());
    if (!WriteArchive(temp, entries)) {
        std::remove(temp.c_str());
        return 1;
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        std::perror(("make_bundle: cannot rename to " + output).c_str());
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
