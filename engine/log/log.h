#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The line as every sink prints it: "[info] ", "[warning] " or "[error] " + text.
std::string FormatLogLine(LogLevel level, std::string_view text);

class LogCapture;

// The engine log: lines go to standard error, to the log file once one is set,
// and to every live LogCapture. Safe to call from any thread.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are dropped by every sink. Info by default.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Appends lines to this file from the next line on; it is opened on first
    // use. An empty path stops writing to a file.
    static void SetFile(const std::filesystem::path& path);

private:
    friend class LogCapture;
    static void Attach(LogCapture* capture);
    static void Detach(LogCapture* capture);
};

}  // namespace engine
