#include "engine/log/log_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/log.h"

namespace engine {

LogFile::~LogFile() { Close(); }

void LogFile::SetPath(const std::filesystem::path& path) {
    Close();
    path_ = path;
    failed_ = false;
}

void LogFile::Append(std::string_view line) {
    if (path_.empty() || failed_) return;
    if (!file_) {
        file_ = std::fopen(path_.c_str(), "a");
        if (!file_) {
            failed_ = true;
            // Reported on stderr only: this runs inside the log itself.
            const std::string report = FormatLogLine(
                LogLevel::Error, "cannot open log file " + path_.string() + ": " + std::strerror(errno));
            std::fprintf(stderr, "%s\n", report.c_str());
            return;
        }
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    // Flushed per line so a crash keeps everything logged before it.
    std::fflush(file_);
}

void LogFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
