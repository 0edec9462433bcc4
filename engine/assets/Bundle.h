#pragma once
// One asset bundle: a zip archive opened read-only, whose entries are assets found by file name
// (name plus extension). The bundle owns its archive and closes it when destroyed.
// Main thread only: reads share the archive's state.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

class Bundle {
public:
    // Null, with one error line naming the path, when the file is missing or is no zip archive.
    static std::unique_ptr<Bundle> Open(const std::string& path);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& path() const { return m_path; }
    bool Has(std::string_view name) const;
    // The asset's bytes. Nothing, silently, when the bundle has no such asset (callers say what
    // was missing); nothing with an error line when the entry's data is damaged.
    std::optional<std::string> Read(std::string_view name) const;
    // Every asset name, sorted.
    std::vector<std::string> Names() const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    Bundle(std::string path, zip* archive);
    // The entry index of name, or -1.
    long long Locate(std::string_view name) const;

    std::string m_path;
    std::unique_ptr<zip, Closer> m_archive;
};

}  // namespace engine
