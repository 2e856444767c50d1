#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/file_io.h"
#include "engine/store/record_json.h"

namespace engine {

// The text of a record file: nothing, silently, if there is no file; nothing
// and an error line if it exists but cannot be read.
std::optional<std::string> ReadRecordFile(const std::filesystem::path& path);

// Loads a record written by SaveRecord into `out`, member by member as
// FromJson does. A missing file leaves `out` as it was without a word; a
// malformed one leaves it as it was and logs an error. True when the file was
// there and read without a problem.
template <class T>
bool LoadRecord(const std::filesystem::path& path, T& out) {
    const std::optional<std::string> text = ReadRecordFile(path);
    return text && FromJsonText(*text, out, path.string());
}

// Replaces the file with the record, atomically. False if it could not be written.
template <class T>
bool SaveRecord(const std::filesystem::path& path, const T& record) {
    return WriteFileAtomic(path, ToJsonText(record));
}

}  // namespace engine
