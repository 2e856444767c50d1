#pragma once

namespace engine {

// Characters that are laid out one by one, with a line break allowed between
// any two of them (Chinese, Japanese and Korean scripts, full-width forms).
bool IsCjk(char32_t c);
// Punctuation a line should not begin with, and opening marks it should not end with.
bool IsNoBreakBefore(char32_t c);
bool IsNoBreakAfter(char32_t c);
bool IsBreakingSpace(char32_t c);

}  // namespace engine
