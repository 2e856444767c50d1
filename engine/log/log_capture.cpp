/*
 * Registers itself with the log for its whole lifetime and stores a copy of each line that passes
 * the log's minimum level. Add runs on whichever thread logs, so every access to entries_ takes
 * mutex_.
 */
#include "engine/log/log_capture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() { Log::Attach(this); }

// Detaches before the members are destroyed, so Write cannot reach a dead entries_.
LogCapture::~LogCapture() { Log::Detach(this); }

// Returns a copy, because entries_ may grow and move its storage as soon as the lock is released.
std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.level == level; }));
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const Entry& e : entries_) out.append(FormatLogLine(e.level, e.text)).append("\n");
    return out;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(text)});
}

}  // namespace engine
