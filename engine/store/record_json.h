#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Records declare their fields once, in a member template, and get JSON in
// both directions:
//
//   struct V3 {
//       float x = 0, y = 0, z = 0;
//       template <class Visit> void Fields(Visit& visit) { visit("x", x); visit("y", y); visit("z", z); }
//   };
//
// Fields may be bool, integers, floats, enums (as their number), std::string,
// other records and std::vector of any of these. Reading is forgiving: a
// missing or null member keeps the field's value, unknown members are ignored,
// and a member of the wrong type keeps the field's value and logs an error.

namespace engine {
namespace record_json_detail {

struct FieldProbe {
    template <class Field>
    void operator()(const char*, Field&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

}  // namespace record_json_detail

template <class T>
concept JsonRecord = requires(T& record, record_json_detail::FieldProbe& probe) { record.Fields(probe); };

namespace record_json_detail {

template <class T>
nlohmann::json WriteValue(const T& value);

struct FieldWriter {
    nlohmann::json& out;
    template <class Field>
    void operator()(const char* name, const Field& field) {
        out[name] = WriteValue(field);
    }
};

template <class T>
nlohmann::json WriteValue(const T& value) {
    if constexpr (JsonRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        FieldWriter writer{out};
        // Fields() is written once for both directions; the writer only reads.
        const_cast<T&>(value).Fields(writer);
        return out;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) out.push_back(WriteValue(element));
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                      "record fields are bool, numbers, enums, std::string, records or vectors of them");
        return value;
    }
}

// Where in the document a read is, for error lines such as "list[2].position.x".
class ReadContext {
public:
    explicit ReadContext(std::string_view source) : source_(source) {}
    std::size_t Enter(std::string_view member);
    std::size_t EnterIndex(std::size_t index);
    void Leave(std::size_t mark) { where_.resize(mark); }
    void WrongType(std::string_view expected, const nlohmann::json& found);
    bool Clean() const { return clean_; }

private:
    std::string source_;
    std::string where_;
    bool clean_ = true;
};

template <class T>
bool ReadValue(const nlohmann::json& in, T& out, ReadContext& context);

template <class T>
bool ReadInteger(const nlohmann::json& in, T& out, ReadContext& context) {
    bool fits = false;
    if (in.is_number_unsigned()) {
        fits = std::in_range<T>(in.get<std::uint64_t>());
    } else if (in.is_number_integer()) {
        fits = std::in_range<T>(in.get<std::int64_t>());
    }
    if (!fits) {
        context.WrongType("an integer that fits", in);
        return false;
    }
    out = in.is_number_unsigned() ? static_cast<T>(in.get<std::uint64_t>()) : static_cast<T>(in.get<std::int64_t>());
    return true;
}

template <class T>
bool ReadFloat(const nlohmann::json& in, T& out, ReadContext& context) {
    const double value = in.is_number() ? in.get<double>() : 0.0;
    if (!in.is_number() || !(value >= -std::numeric_limits<T>::max() && value <= std::numeric_limits<T>::max())) {
        context.WrongType("a number", in);
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

struct FieldReader {
    const nlohmann::json& in;
    ReadContext& context;
    template <class Field>
    void operator()(const char* name, Field& field) {
        const auto member = in.find(name);
        if (member == in.end() || member->is_null()) return;
        const std::size_t mark = context.Enter(name);
        ReadValue(*member, field, context);
        context.Leave(mark);
    }
};

template <class T>
bool ReadValue(const nlohmann::json& in, T& out, ReadContext& context) {
    if constexpr (JsonRecord<T>) {
        if (!in.is_object()) {
            context.WrongType("an object", in);
            return false;
        }
        FieldReader reader{in, context};
        out.Fields(reader);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            context.WrongType("an array", in);
            return false;
        }
        // Elements of the wrong type are left out; the rest are kept.
        T elements;
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            const std::size_t mark = context.EnterIndex(i);
            if (ReadValue(in[i], element, context)) elements.push_back(std::move(element));
            context.Leave(mark);
        }
        out = std::move(elements);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            context.WrongType("true or false", in);
            return false;
        }
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(in, number, context)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, out, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloat(in, out, context);
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "record fields are bool, numbers, enums, std::string, records or vectors of them");
        if (!in.is_string()) {
            context.WrongType("a string", in);
            return false;
        }
        out = in.get<std::string>();
        return true;
    }
}

struct MemberLister {
    std::vector<std::string> names;
    template <class Field>
    void operator()(const char* name, Field&) {
        names.emplace_back(name);
    }
};

}  // namespace record_json_detail

// The top-level members a record of type T is written with that the
// document lacks (all of them when it is not an object).
template <JsonRecord T>
std::vector<std::string> MissingMembers(const nlohmann::json& document) {
    record_json_detail::MemberLister lister;
    T().Fields(lister);
    std::vector<std::string> missing;
    for (std::string& name : lister.names)
        if (!document.is_object() || !document.contains(name)) missing.push_back(std::move(name));
    return missing;
}

template <class T>
nlohmann::json ToJson(const T& value) {
    return record_json_detail::WriteValue(value);
}

// Compact JSON text; invalid UTF-8 in strings is replaced rather than thrown on.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads what it can into `out` (see above). True when every member present
// had the expected type. `source` names the document in error lines.
template <class T>
bool FromJson(const nlohmann::json& in, T& out, std::string_view source = "JSON") {
    // A null document holds nothing: everything keeps its value.
    if (in.is_null()) return true;
    record_json_detail::ReadContext context(source);
    record_json_detail::ReadValue(in, out, context);
    return context.Clean();
}

// Parses the text; nothing, and an error line naming the source, if it is not JSON.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source = "JSON");

// Parses and reads; malformed text leaves `out` untouched, logs and gives false.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string_view source = "JSON") {
    const std::optional<nlohmann::json> parsed = ParseJson(text, source);
    return parsed && FromJson(*parsed, out, source);
}

}  // namespace engine
