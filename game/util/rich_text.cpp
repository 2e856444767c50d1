/*
 * Builds rich-text markup by putting a tag pair around a string, whose own content, inner tags
 * included, goes in as it stands.
 */
#include "game/util/rich_text.h"

#include <cstdio>

namespace game {

std::string ChangeColor(const std::string& s, engine::Color color) {
    engine::Color32 c(color);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return "<color=#" + std::string(hex) + ">" + s + "</color>";
}

std::string ChangeSize(const std::string& s, int size) { return "<size=" + std::to_string(size) + ">" + s + "</size>"; }

}  // namespace game
