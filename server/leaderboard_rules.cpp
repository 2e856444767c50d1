/*
 * Decides which names and scores are acceptable from its arguments alone, reading no clock and no
 * store. CheckName trims a name, then walks it one code point at a time, with NextCodePoint moving
 * the position and Unprintable judging the result. Reachable caps how far a score can have climbed
 * in the time gone by.
 */
#include "server/leaderboard_rules.h"

#include <algorithm>

namespace server {

namespace {

// The next code point of valid UTF-8 at `at`, or nothing.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || text.size() - at <= static_cast<std::size_t>(extra)) return std::nullopt;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. For the bytes C3 A9, C3
    // gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and beyond Unicode are no characters.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    // Moved only on success, so a caller must stop at a failure or it would read the same byte
    // again.
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Control characters, and the invisible ones that turn or hide text.
bool Unprintable(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF;
}

}  // namespace

std::string LeaderboardRules::DefaultName(std::string_view digest) {
    return "Player-" + std::string(digest.substr(0, 4));
}

LeaderboardRules::NameCheck LeaderboardRules::CheckName(std::string_view name) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) return {std::nullopt, "a name needs at least one character"};
    // Counts code points, not bytes: 20 four-byte characters, 80 bytes in all, still pass.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> cp = NextCodePoint(name, at);
        if (!cp) return {std::nullopt, "a name must be valid UTF-8 text"};
        if (Unprintable(*cp)) return {std::nullopt, "a name takes printable characters only"};
        ++characters;
    }
    if (characters > kMaxNameLength)
        return {std::nullopt, "a name has at most " + std::to_string(kMaxNameLength) + " characters"};
    return {std::string(name), {}};
}

std::int64_t LeaderboardRules::Reachable(const std::optional<BestScore>& best, std::int64_t registeredMs,
                                         std::int64_t nowMs) {
    const std::int64_t from = best ? std::max<std::int64_t>(best->score, 1) : 1;
    const std::int64_t since = best ? best->atMs : registeredMs;
    // A best of 10 reached 12 seconds ago gives 10 + 1 + 2 = 13; an install registered just now
    // gives 2. The inner max covers a clock that is behind the stored time.
    return from + 1 + std::max<std::int64_t>(0, nowMs - since) / kFastestLevelMs;
}

}  // namespace server
