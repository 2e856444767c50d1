#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

// The log's file sink: opened on the first line after a path is set, appended
// to and flushed line by line. A file that cannot be opened is reported once on
// standard error and skipped until another path is set.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void SetPath(const std::filesystem::path& path);
    void Append(std::string_view line);

private:
    void Close();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
