#pragma once
// Inside the platform library only: WriteFileAtomic without settling the path's queued writes
// first, for the background writer itself.
#include <string>
#include <string_view>

namespace engine {

bool WriteAtomicNow(const std::string& path, std::string_view bytes);

}  // namespace engine
