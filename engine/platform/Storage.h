#pragma once
// The application's private storage folder, where every persistent file lives. By default
// $XDG_DATA_HOME/shooter/, else $HOME/.local/share/shooter/; the executable's --data-dir replaces
// it. The folder is created the first time a path in it is asked for.
#include <string>
#include <string_view>

namespace engine {

class Storage {
public:
    // An empty folder goes back to the default.
    static void SetRoot(std::string folder);
    // The folder, without a trailing slash.
    static const std::string& Root();
    // The folder joined with a file name as the game writes it ("/PrefileData"; the leading slash
    // is optional). A name that could leave the folder (a ".." part, a NUL byte, no file name at
    // all) is refused: a log line and an empty result.
    static std::string PathOf(std::string_view name);
};

}  // namespace engine
