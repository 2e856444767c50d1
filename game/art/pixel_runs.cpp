/*
 * Packs RGBA pixels into runs and unpacks them again. The encoder walks forward once, taking a
 * repeat where neighbours match and literals elsewhere; the decoder checks each run's length
 * before copying it. Both rely on the same count offsets, so a change to one needs the other
 * changed too.
 */
#include "game/art/pixel_runs.h"

#include <cstring>

namespace game::art {

namespace {

// One count byte covers both: 0 to 127 means 1 to 128 literals, 128 to 255 means 2 to 129 repeats.
constexpr std::size_t kLiteralMax = 128;
constexpr std::size_t kRepeatMax = 129;

std::uint32_t PixelAt(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    std::uint32_t p;
    std::memcpy(&p, &rgba[i * 4], 4);
    return p;
}

}  // namespace

std::string EncodePixelRuns(const std::vector<std::uint8_t>& rgba) {
    const std::size_t count = rgba.size() / 4;
    std::string out;
    std::size_t i = 0;
    while (i < count) {
        std::size_t same = 1;
        while (i + same < count && same < kRepeatMax && PixelAt(rgba, i + same) == PixelAt(rgba, i)) ++same;
        if (same >= 2) {
            out.push_back(static_cast<char>(same + 126));
            out.append(reinterpret_cast<const char*>(&rgba[i * 4]), 4);
            i += same;
            continue;
        }
        // Literals up to the next pair of equal pixels.
        std::size_t n = 1;
        // A B C C becomes the literals A B, then a repeat of C. The last pixel has no successor to
        // pair with, so it joins the literals.
        while (i + n < count && n < kLiteralMax &&
               !(i + n + 1 < count && PixelAt(rgba, i + n) == PixelAt(rgba, i + n + 1)))
            ++n;
        out.push_back(static_cast<char>(n - 1));
        out.append(reinterpret_cast<const char*>(&rgba[i * 4]), n * 4);
        i += n;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DecodePixelRuns(std::string_view runs, std::size_t pixels) {
    std::vector<std::uint8_t> out(pixels * 4);
    std::size_t at = 0, filled = 0;
    while (at < runs.size()) {
        const auto c = static_cast<std::uint8_t>(runs[at++]);
        const bool repeat = c >= 128;
        // c = 130 gives 4 pixels from 4 bytes; c = 2 gives 3 pixels from 12.
        const std::size_t n = repeat ? c - 126u : c + 1u;
        const std::size_t bytes = repeat ? 4 : n * 4;
        if (at + bytes > runs.size() || filled + n > pixels) return std::nullopt;
        if (repeat) {
            for (std::size_t k = 0; k < n; ++k) std::memcpy(&out[(filled + k) * 4], runs.data() + at, 4);
        } else {
            std::memcpy(&out[filled * 4], runs.data() + at, bytes);
        }
        at += bytes;
        filled += n;
    }
    if (filled != pixels) return std::nullopt;
    return out;
}

}  // namespace game::art
