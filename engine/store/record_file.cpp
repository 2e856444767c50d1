/*
 * Reads a record's text, checking for the file first so that a missing one stays silent and a
 * failed read is logged.
 */
#include "engine/store/record_file.h"

#include <system_error>

#include "engine/log/log.h"

namespace engine {

std::optional<std::string> ReadRecordFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::optional<std::string> text = ReadFile(path);
    if (!text) Log::Error("cannot read " + path.string());
    return text;
}

}  // namespace engine
