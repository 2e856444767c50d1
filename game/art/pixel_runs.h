#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// RGBA8 pixels as runs: a sprite sheet is mostly clear space and flat
// fills, so runs shrink it about tenfold and read back at memory speed.
// Each run starts with a byte c: below 128, c + 1 pixels follow as they are;
// from 128 on, the one pixel that follows stands for c - 126 equal ones.
std::string EncodePixelRuns(const std::vector<std::uint8_t>& rgba);

// Exactly `pixels` pixels back; nothing when the runs are cut short, run
// over, or leave bytes unread.
std::optional<std::vector<std::uint8_t>> DecodePixelRuns(std::string_view runs, std::size_t pixels);

}  // namespace game::art
