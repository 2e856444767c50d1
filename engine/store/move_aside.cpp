/*
 * Renames a broken file to a free name stamped with the UTC time, then takes its companions along
 * under the same new base. The main file moves first, and if that fails nothing has been touched
 * and the result is empty. Trouble with a companion does not change the result.
 */
#include "engine/store/move_aside.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/store/persistence_point.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Companion names count as well, because a POSIX rename would silently replace a companion kept
// from an earlier failure.
bool TakenWithCompanions(const fs::path& aside, std::initializer_list<std::string_view> companionSuffixes) {
    std::error_code ec;
    if (fs::exists(aside, ec)) return true;
    for (std::string_view suffix : companionSuffixes) {
        if (fs::exists(WithSuffix(aside, suffix), ec)) return true;
    }
    return false;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point now,
                                  std::initializer_list<std::string_view> companionSuffixes) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp(now);
    fs::path aside = base;
    // The plain name is tried first, then "-2" up to "-1000"; if that is taken too, it gives up
    // and leaves the file where it is.
    for (int n = 2; TakenWithCompanions(aside, companionSuffixes); ++n) {
        if (n > 1000) return std::nullopt;
        aside = base + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    for (std::string_view suffix : companionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        // A stale companion must not meet the file that replaces this one.
        if (ec) fs::remove(companion, ec);
    }
    PersistencePoint("moved aside " + file.filename().string());
    return aside;
}

}  // namespace engine
