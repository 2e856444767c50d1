/*
 * Tracks which spot of a document is being read, for error lines, and turns parser exceptions into
 * a log line and an empty result. Enter and EnterIndex return the path's old length, which Leave
 * needs to cut it back.
 */
#include "engine/store/record_json.h"

#include "engine/log/log.h"

namespace engine {
namespace record_json_detail {

std::size_t ReadContext::Enter(std::string_view member) {
    const std::size_t mark = where_.size();
    if (!where_.empty()) where_ += '.';
    where_ += member;
    return mark;
}

std::size_t ReadContext::EnterIndex(std::size_t index) {
    const std::size_t mark = where_.size();
    where_ += '[' + std::to_string(index) + ']';
    return mark;
}

void ReadContext::WrongType(std::string_view expected, const nlohmann::json& found) {
    clean_ = false;
    const std::string where = where_.empty() ? "the document" : "\"" + where_ + "\"";
    // A number is shown by its value, because an integer that is merely out of range would
    // otherwise read as the right type.
    Log::Error(source_ + ": " + where + " should be " + std::string(expected) + " but is " +
               (found.is_number() ? found.dump() : std::string(found.type_name())) + "; ignored");
}

}  // namespace record_json_detail

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string(source) + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

}  // namespace engine
