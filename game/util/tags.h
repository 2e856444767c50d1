#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Log tags of ExDebug.
enum class Tags : std::int32_t { Null = 0, TestWindow = 1, Shop = 2, FindObj = 3, Activity = 4, Track = 5, KeepDrop = 6, FixBug = 7 };

// The enumerator's own name ("Null", "TestWindow", ...).
std::string_view TagName(Tags tag);

}  // namespace game
