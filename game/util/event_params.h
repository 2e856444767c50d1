#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// One parameter value of an analytics event: any value, sent in its text
// form; an absent value (null) is left out by the services.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::nullptr_t) {}
    EventValue(std::string text) : text_(std::move(text)) {}
    EventValue(std::string_view text) : text_(std::string(text)) {}
    EventValue(const char* text) {
        if (text) text_ = text;
    }
    EventValue(bool value) : text_(value ? "true" : "false") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    EventValue(T value) : text_(std::to_string(value)) {}
    EventValue(double value);

    bool Present() const { return text_.has_value(); }
    // Meaningful when present.
    const std::string& Text() const { return *text_; }

private:
    std::optional<std::string> text_;
};

// The parameters of an event by name.
using EventParams = std::map<std::string, EventValue>;

}  // namespace game
