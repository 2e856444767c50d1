/*
 * Reads a whole record file as text, telling a missing file, which passes silently, from one that
 * is there but cannot be read, which is logged.
 */
#include "engine/store/record_file.h"

#include "engine/log/log.h"

namespace engine {

std::optional<std::string> ReadRecordFile(const std::filesystem::path& path) {
    FileContent content = ReadFileChecked(path);
    if (content.status == FileContent::Status::Missing) return std::nullopt;
    if (content.status != FileContent::Status::Read) {
        Log::Error("cannot read " + path.string() + ": " + DescribeReadProblem(content, 0));
        return std::nullopt;
    }
    return std::move(content.bytes);
}

}  // namespace engine
