#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file's content all at once: a reader, or the next run after a
// crash, sees either the old content or the new, never a mix. The folder must
// exist. On failure the old file is untouched, no temporary is left behind
// and false is returned; nothing is logged, so callers decide what to say.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a regular file, or nothing if it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

bool FileExists(const std::filesystem::path& path);

// Deletes a file; true when it is gone afterwards (also when it never was there).
bool RemoveFile(const std::filesystem::path& path);

}  // namespace engine
