/*
 * Sends each line to standard error, the log file and the attached captures, all reached through
 * one shared state. Write holds the state's mutex until every sink has the line, so lines from
 * several threads stay whole and arrive everywhere in the same order. The mutex is not recursive:
 * a sink that logged through Log would block on itself.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/log_capture.h"
#include "engine/log/log_file.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    LogFile file;
    std::vector<LogCapture*> captures;
};

// Created on first use, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string FormatLogLine(LogLevel level, std::string_view text) {
    std::string_view tag = "[error] ";
    if (level == LogLevel::Info) tag = "[info] ";
    if (level == LogLevel::Warning) tag = "[warning] ";
    std::string line;
    line.reserve(tag.size() + text.size());
    line.append(tag).append(text);
    return line;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (level < state.minLevel) return;
    const std::string line = FormatLogLine(level, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    state.file.Append(line);
    // Captures get the level and the bare text, so they can filter by level; Add takes the
    // capture's own mutex inside this one.
    for (LogCapture* capture : state.captures) capture->Add(level, text);
}

void Log::SetMinLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minLevel = level;
}

LogLevel Log::MinLevel() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.minLevel;
}

void Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.SetPath(path);
}

void Log::Attach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(capture);
}

// Write walks the list under the same mutex, so once this returns no thread is still adding to the
// capture.
void Log::Detach(LogCapture* capture) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, capture);
}

}  // namespace engine
