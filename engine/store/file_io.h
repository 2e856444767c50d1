#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file's content all at once: a reader, or the next run after a
// crash, sees either the old content or the new, never a mix. The folder must
// exist. On failure the old file is untouched, no temporary is left behind,
// errno tells why and false is returned; nothing is logged, so callers decide
// what to say.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Renames a file in its folder and makes the new name durable. False, with
// errno telling why, if it could not be renamed.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// What reading a file gave.
struct FileContent {
    enum class Status { Read, Missing, NotAFile, TooLarge, Failed };
    Status status = Status::Missing;
    std::string bytes;  // Read: the whole content
};

// Reads a regular file of at most maxBytes. Anything else in its place (a
// folder, a FIFO, a device) is NotAFile and is never opened for reading, so
// the call cannot block; a file beyond the limit is TooLarge, refused before
// a byte is read.
FileContent ReadFileChecked(const std::filesystem::path& path,
                            std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The whole content of a regular file, or nothing if it is missing, not a
// regular file or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Says why a read gave nothing, for error lines ("it is a FIFO or a device").
std::string DescribeReadProblem(const FileContent& content, std::size_t maxBytes);

bool FileExists(const std::filesystem::path& path);

// Deletes a file; true when it is gone afterwards (also when it never was there).
bool RemoveFile(const std::filesystem::path& path);

}  // namespace engine
