/*
 * Turns the JSON text of a level table into LevelModel rows and writes such rows back out as text.
 * ParseLevelTable walks the array and hands each key, lower-cased, with its value to ReadField,
 * which picks the row field and lets ReadInt or ReadType check the value. A false result travels
 * back up and becomes an error message that names the row and key. WriteLevelTable emits
 * lower-case keys and a numeric type, which the parser accepts again.
 */
#include "game/data/level_table_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

// Folds ASCII letters alone, independent of the locale; other bytes, UTF-8 sequences included,
// pass through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool ReadInt(const Json& value, std::int32_t& out) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The unsigned test has to come first, because the library counts unsigned values as integers
    // too. Read as int64, 18446744073709551615 would wrap to -1 and slip through the range check
    // below.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(kMax)) return false;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    if (value.is_number_integer()) {
        auto wide = value.get<std::int64_t>();
        if (wide < kMin || wide > kMax) return false;
        out = static_cast<std::int32_t>(wide);
        return true;
    }
    if (value.is_number_float()) {
        // 3.0 is a whole number written with a point; 3.5 is not a count.
        double d = value.get<double>();
        // The range is tested before the cast, since converting a double that does not fit an
        // int32 is undefined behaviour.
        if (std::trunc(d) != d || d < kMin || d > kMax) return false;
        out = static_cast<std::int32_t>(d);
        return true;
    }
    return false;
}

bool ReadType(const Json& value, GameType& out) {
    if (value.is_string()) {
        std::string name = Lower(value.get<std::string>());
        if (name == "null") out = GameType::Null;
        else if (name == "normal") out = GameType::normal;
        else return false;
        return true;
    }
    std::int32_t number = 0;
    if (!ReadInt(value, number)) return false;
    out = static_cast<GameType>(number);
    return true;
}

// One field; false when the value has the wrong type.
bool ReadField(const std::string& key, const Json& value, LevelModel& row) {
    if (value.is_null()) return true;  // same as a missing key
    if (key == "level") return ReadInt(value, row.level);
    if (key == "time") return ReadInt(value, row.time);
    if (key == "amount") return ReadInt(value, row.amount);
    if (key == "targets") return ReadInt(value, row.targets);
    if (key == "coins") return ReadInt(value, row.coins);
    if (key == "file") return ReadInt(value, row.file);
    if (key == "type") return ReadType(value, row.type);
    if (key == "hard") {
        if (!value.is_boolean()) return false;
        row.hard = value.get<bool>();
        return true;
    }
    return true;  // not a field of the row
}

}  // namespace

LevelTableParse ParseLevelTable(std::string_view text) {
    LevelTableParse result;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    if (doc.is_null()) return result;
    if (!doc.is_array()) {
        result.error = "the document is not an array of rows";
        return result;
    }
    // Rows gather in a local vector and move into the result after the last one has passed, so an
    // error return in the loop leaves result.rows empty.
    std::vector<LevelModel> rows;
    rows.reserve(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const Json& element = doc[i];
        if (!element.is_object()) {
            result.error = "row " + std::to_string(i) + " is not an object";
            return result;
        }
        LevelModel row;
        // Keys are visited in byte order, capitals before small letters. If a row holds both
        // "Level" and "level", the second overwrites the first.
        for (const auto& [key, value] : element.items()) {
            if (!ReadField(Lower(key), value, row)) {
                result.error = "row " + std::to_string(i) + ": \"" + key + "\" has the wrong type";
                return result;
            }
        }
        rows.push_back(row);
    }
    result.rows = std::move(rows);
    return result;
}

std::string WriteLevelTable(const std::vector<LevelModel>& rows) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelModel& r = rows[i];
        out += "  {\"level\": " + std::to_string(r.level) + ", \"time\": " + std::to_string(r.time) +
               ", \"amount\": " + std::to_string(r.amount) + ", \"hard\": " + (r.hard ? "true" : "false") +
               ", \"type\": " + std::to_string(static_cast<std::int32_t>(r.type)) +
               ", \"targets\": " + std::to_string(r.targets) + ", \"coins\": " + std::to_string(r.coins) +
               ", \"file\": " + std::to_string(r.file) + "}";
        // JSON allows no comma after the last element, so the last row gets a bare newline. An
        // empty table comes out as "[" and "]" on two lines, which parses as no rows.
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

}  // namespace game
