#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"

namespace engine {

// Collects every line logged while it is alive, so tests can assert on them.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    // Whether a line of this level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    // Every line as the sinks print it, for failure messages.
    std::string Dump() const;

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace engine
