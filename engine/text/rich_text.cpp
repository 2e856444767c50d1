/*
 * Turns markup into runs of uniform look in one left-to-right scan. ParseRichText finds each
 * bracketed span and hands its inside to ParseTag, which yields an action or nothing. RunBuilder
 * tracks the open tags and stamps the look they add up to on the literal text between them. Text
 * is flushed before an action is applied, so a tag affects only what follows it. Whatever is not
 * understood stays in the pending literal and shows up as text.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <locale>
#include <sstream>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr std::array kNamedColors{
    NamedColor{"red", {255, 0, 0}},      NamedColor{"green", {0, 128, 0}},     NamedColor{"blue", {0, 0, 255}},
    NamedColor{"white", {255, 255, 255}}, NamedColor{"black", {0, 0, 0}},      NamedColor{"yellow", {255, 255, 0}},
    NamedColor{"orange", {255, 165, 0}}, NamedColor{"grey", {128, 128, 128}}, NamedColor{"gray", {128, 128, 128}},
    NamedColor{"cyan", {0, 255, 255}},   NamedColor{"magenta", {255, 0, 255}}, NamedColor{"purple", {128, 0, 128}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A stream in the classic locale rather than from_chars: not every standard
// library we build with reads floating-point numbers through from_chars.
std::optional<float> ParseSize(std::string_view value) {
    std::istringstream in{std::string(value)};
    // The global locale may expect a decimal comma; the classic one takes a point, so "1.5" reads
    // as 1.5.
    in.imbue(std::locale::classic());
    float size = 0;
    in >> std::noskipws >> size;
    // Leftover characters refuse the whole value ("12px" stops at the p). The comparison is
    // negated so that NaN is refused too.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !(size > 0) || size > 10000) return std::nullopt;
    return size;
}

// Strips quotes only as a pair; the length test keeps a single quote mark from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

// What one understood tag does.
struct TagAction {
    enum class Kind { OpenBold, CloseBold, OpenColor, CloseColor, OpenSize, CloseSize } kind;
    Color color;
    float size = 0;
};

// Takes the text between the brackets and matches it exactly, so a capital B or a stray space
// gives nullopt, as does a bad value.
std::optional<TagAction> ParseTag(std::string_view tag) {
    using Kind = TagAction::Kind;
    if (tag == "b") return TagAction{Kind::OpenBold, {}, 0};
    if (tag == "/b") return TagAction{Kind::CloseBold, {}, 0};
    if (tag == "/color") return TagAction{Kind::CloseColor, {}, 0};
    if (tag == "/size") return TagAction{Kind::CloseSize, {}, 0};
    if (tag.starts_with("color="))
        if (auto color = ParseTagColor(Unquote(tag.substr(6)))) return TagAction{Kind::OpenColor, *color, 0};
    if (tag.starts_with("size="))
        if (auto size = ParseSize(Unquote(tag.substr(5)))) return TagAction{Kind::OpenSize, {}, *size};
    return std::nullopt;
}

// The look in force, with one stack per tag kind so that tags nest.
class RunBuilder {
public:
    void Literal(std::string_view text) {
        if (text.empty()) return;
        TextRun look = Current();
        // Tags that change nothing must not split text: a bold pair opened and closed with nothing
        // inside leaves its neighbours in one run.
        if (!runs_.empty() && runs_.back().color == look.color && runs_.back().size == look.size &&
            runs_.back().bold == look.bold) {
            runs_.back().text += text;
            return;
        }
        look.text = std::string(text);
        runs_.push_back(std::move(look));
    }
    // A close tag with nothing open is not markup.
    bool CanApply(const TagAction& action) const {
        switch (action.kind) {
            case TagAction::Kind::CloseBold: return bold_ > 0;
            case TagAction::Kind::CloseColor: return !colors_.empty();
            case TagAction::Kind::CloseSize: return !sizes_.empty();
            default: return true;
        }
    }
    // Call only after CanApply agreed: pop_back on an empty vector is undefined, and a negative
    // bold_ would cancel the next opening tag.
    void Apply(const TagAction& action) {
        switch (action.kind) {
            case TagAction::Kind::OpenBold: ++bold_; break;
            case TagAction::Kind::CloseBold: --bold_; break;
            case TagAction::Kind::OpenColor: colors_.push_back(action.color); break;
            case TagAction::Kind::CloseColor: colors_.pop_back(); break;
            case TagAction::Kind::OpenSize: sizes_.push_back(action.size); break;
            case TagAction::Kind::CloseSize: sizes_.pop_back(); break;
        }
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    TextRun Current() const {
        TextRun run;
        if (!colors_.empty()) run.color = colors_.back();
        if (!sizes_.empty()) run.size = sizes_.back();
        run.bold = bold_ > 0;
        return run;
    }

    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // A depth, not a flag: after two opens and one close the text is still bold.
    int bold_ = 0;
};

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts opaque and is overwritten only by the eight-digit form; "#FF8000" gives
        // 255, 128, 0, 255.
        std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color(Color32{channels[0], channels[1], channels[2], channels[3]});
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return Color(named.color);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
    RunBuilder builder;
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = markup.find('>', i + 1);
        std::size_t nextOpen = markup.find('<', i + 1);
        // In "a<b<b>c" the first bracket is skipped because another opens before the '>', and the
        // second becomes the tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a lone '<' is text
            continue;
        }
        auto action = ParseTag(markup.substr(i + 1, close - i - 1));
        if (action && builder.CanApply(*action)) {
            // literalStart moves only past applied tags, so a rejected one is flushed later with
            // the text around it.
            builder.Literal(markup.substr(literalStart, i - literalStart));
            builder.Apply(*action);
            literalStart = close + 1;
        }
        i = close + 1;
    }
    builder.Literal(markup.substr(literalStart));
    return builder.Take();
}

// Empty text gives no runs, just as ParseRichText does.
std::vector<TextRun> PlainRuns(std::string_view text) {
    if (text.empty()) return {};
    TextRun run;
    run.text = std::string(text);
    return {run};
}

}  // namespace engine
