/*
 * Loads model rotations from a text resource into the shared dict and looks them up by name. The
 * first Instance call creates the object and runs InitTheDict, which passes each non-blank line to
 * ParseLine. GetRotation only reads dict, so the table must be loaded first, which going through
 * Instance ensures.
 */
#include "game/util/get_rotation_tool.h"

#include <charconv>
#include <memory>

#include "engine/log/log.h"
#include "engine/store/resources.h"

namespace game {

namespace {

// Returns a view into the same characters, so the source must outlive it. Dropping '\r' lets lines
// with Windows endings parse.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The text after the first ':', up to a second ':' if any.
std::optional<std::string_view> ValueOf(std::string_view piece) {
    // "x:90" gives "90", and "a:b:c" gives "b".
    std::size_t colon = piece.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view value = piece.substr(colon + 1);
    return value.substr(0, value.find(':'));
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the number to reach the end refuses "12a"; a value too large for int sets ec.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Goes by position and does not compare the keys: "{n:cup,x:0,y:90,z:45}" gives cup, 0, 90, 45.
// The name is kept untrimmed.
std::optional<ModelAngleInfo> GetRotationTool::ParseLine(std::string_view line) {
    std::string_view pieces[4];
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = line.find(',');
        if (i < 3 && comma == std::string_view::npos) return std::nullopt;
        pieces[i] = i < 3 ? line.substr(0, comma) : line;
        if (i < 3) line.remove_prefix(comma + 1);
    }
    // The fourth piece is all that remains, so a comma in it means a fifth field.
    if (pieces[3].find(',') != std::string_view::npos) return std::nullopt;
    auto name = ValueOf(pieces[0]);
    auto x = ValueOf(pieces[1]);
    auto y = ValueOf(pieces[2]);
    std::size_t colon = pieces[3].find(':');
    if (!name || !x || !y || colon == std::string_view::npos) return std::nullopt;
    std::string zText(pieces[3].substr(colon + 1));
    // The brace must go before ParseInt, which accepts nothing after the digits.
    std::erase(zText, '}');
    auto xi = ParseInt(*x), yi = ParseInt(*y), zi = ParseInt(zText);
    if (!xi || !yi || !zi) return std::nullopt;
    return ModelAngleInfo{std::string(*name), *xi, *yi, *zi};
}

void GetRotationTool::InitTheDict() {
    auto text = engine::Resources::ReadText("rotationConfig");
    // Without the resource dict stays as it is, and a name not in it gets the zero rotation.
    if (!text) return;
    std::string_view rest = *text;
    int lineNumber = 0;
    while (!rest.empty()) {
        std::size_t lf = rest.find('\n');
        // On a last line without a line break lf is npos, and substr then takes all that is left.
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view{} : rest.substr(lf + 1);
        ++lineNumber;
        if (Trim(line).empty()) continue;
        if (auto row = ParseLine(line)) {
            // A later row with the same name replaces the earlier one.
            dict[row->n] = engine::Vec3(static_cast<float>(row->x), static_cast<float>(row->y),
                                        static_cast<float>(row->z));
        } else {
            engine::Log::Error("rotationConfig line " + std::to_string(lineNumber) + " is not name, x, y, z");
        }
    }
}

GetRotationTool& GetRotationTool::Instance() {
    static std::unique_ptr<GetRotationTool> instance;
    if (!instance) {
        instance = std::make_unique<GetRotationTool>();
        InitTheDict();
    }
    return *instance;
}

engine::Vec3 GetRotationTool::GetRotation(std::string_view name) const {
    std::string bare(name);
    // Seven is the length of "(Clone)"; the loop handles copies of copies, so "cup(Clone)(Clone)"
    // becomes "cup".
    for (std::size_t at; (at = bare.find("(Clone)")) != std::string::npos;) bare.erase(at, 7);
    if (auto it = dict.find(bare); it != dict.end()) return it->second;
    engine::Log::Error("你输入的名字有误！" + bare);
    return {};
}

}  // namespace game
