#pragma once
// Whole-file reads and crash-safe writes for the persistent records. Failures give one log line
// naming the file and a neutral result; nothing throws.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes bytes to a temporary file in the target's folder, flushes it to the disk and renames it
// over the target, so the target holds either its old or its new content, never a mix. On any
// failure the old file is left untouched, the temporary removed, and false returned.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);
// The whole file; nothing when it does not exist (quietly) or cannot be read (logged).
std::optional<std::string> ReadFile(const std::string& path);
// A regular file (or a link to one) at path.
bool FileExists(const std::string& path);
// True when no file is left at path (a missing file counts as removed).
bool RemoveFile(const std::string& path);
// Renames an unreadable file to path + ".bad" (replacing an older one) so that a fresh record
// never silently replaces it. Logs what it did; false when there was nothing to move or the
// rename failed.
bool MoveAside(const std::string& path);
// Removes what an interrupted WriteFileAtomic left in folder: a temporary (a file's name + ".tmp"
// + six letters or digits) whose file exists and was written after it, so the temporary's content
// is already superseded. A temporary newer than its file, or without one, may hold the only copy
// of a finished write and is kept. Logs each removal; returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

// Makes the next WriteFileAtomic fail after its temporary file is written and flushed, just
// before the rename, as a crash there would (tests). False disarms it.
void SetFailBeforeRenameForTest(bool fail);

}  // namespace engine
