/*
 * Formats clock texts by plain string work, without any time zone or clock.
 */
#include "game/util/time_text.h"

#include <string>
#include <vector>

namespace game {

std::string PadTimeText(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t colon = text.find(':', start);
        // For the last piece colon is npos, and the huge length makes substr take the rest.
        pieces.emplace_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (pieces.size() < 3) return std::string(text);
    for (std::string& p : pieces)
        if (p.size() <= 1) p = "0" + p;
    return pieces[0] + ":" + pieces[1] + ":" + pieces[2];
}

std::string LevelClockText(int seconds) {
    // Minutes are not folded into hours: 3600 gives "60:00".
    if (seconds < 0) seconds = 0;
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace game
