#pragma once

#include <string>

#include "engine/ui/text.h"

namespace game {

// The language translations are shown in. Until translations are wired in,
// the game speaks English.
std::string CurrentLanguageName();

// In Japanese, texts in a "J…" font are drawn at 0.9 of their size (once).
void ApplyJapaneseSizeRule(engine::Text& text);

}  // namespace game
