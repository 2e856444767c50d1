/*
 * Counts durable changes for the whole process and, as the environment or a test asks, prints each
 * one, kills the process at a chosen count or calls an observer, in that order. The environment is
 * read on first use and the settings are kept in one shared object.
 */
#include "engine/store/persistence_point.h"

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

struct Hooks {
    bool trace = false;
    long killAfter = 0;  // 0: never
    long count = 0;
    PersistenceObserver observer = nullptr;
};

Hooks& TheHooks() {
    static Hooks hooks = [] {
        Hooks made;
        const char* trace = std::getenv("PM_TRACE_WRITES");
        made.trace = trace && *trace && std::strcmp(trace, "0") != 0;
        if (const char* kill = std::getenv("PM_KILL_AFTER_WRITES")) {
            long n = 0;
            const char* end = kill + std::strlen(kill);
            // The whole text must be a positive number: "3x" stops before the end, and a number
            // too big for long leaves n at 0, so both leave killAfter at 0.
            if (std::from_chars(kill, end, n).ptr == end && n > 0) made.killAfter = n;
        }
        return made;
    }();
    return hooks;
}

}  // namespace

void PersistencePoint(std::string_view what) {
    Hooks& hooks = TheHooks();
    ++hooks.count;
    if (hooks.trace) {
        const std::string line = "persistence point " + std::to_string(hooks.count) + ": " + std::string(what) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
    if (hooks.count == hooks.killAfter) ::kill(::getpid(), SIGKILL);
    if (hooks.observer) hooks.observer(hooks.count);
}

long PersistencePointCount() { return TheHooks().count; }

void ObservePersistencePoints(PersistenceObserver observer) { TheHooks().observer = observer; }

}  // namespace engine
