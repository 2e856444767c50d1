// Install attribution on desktops and in the browser: the conversion data is
// the launch's referrer (the browser's is its page address's query), answered
// a few frames after tracking starts, as a mobile SDK would answer from its
// servers.
#include <nlohmann/json.hpp>

#include "engine/platform/install_attribution.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

namespace {

constexpr int kAnswerFrames = 3;

struct State {
    std::optional<std::string> referrer;
    Ref<Component> owner;
    ConversionReceiver receiver;
    bool answered = false;
};

State& Current() {
    static State state;
    return state;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// "a=1&b=x%20y" -> {"a":"1","b":"x y"}; text that is not valid UTF-8 is replaced.
std::string ConversionData(const std::optional<std::string>& referrer) {
    if (!referrer) return R"({"af_status":"Organic"})";
    nlohmann::json data = nlohmann::json::object();
    std::string_view rest(*referrer);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        if (pair.empty() || eq == 0) continue;
        data[Decoded(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Decoded(pair.substr(eq + 1));
    }
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Routine AnswerLater(std::string data) {
    for (int i = 0; i < kAnswerFrames; ++i) co_await NextFrame();
    if (Current().receiver.onConversionDataSuccess) Current().receiver.onConversionDataSuccess(data);
}

}  // namespace

void SetLaunchReferrer(std::optional<std::string> referrer) { Current().referrer = std::move(referrer); }

void InitInstallAttribution(const std::string&, const std::string&, Component& owner, ConversionReceiver receiver) {
    State& state = Current();
    state.owner = Ref<Component>(owner);
    state.receiver = std::move(receiver);
    state.answered = false;
}

void StartInstallAttribution() {
    State& state = Current();
    if (state.answered || !state.owner) return;
    state.answered = true;
    if (state.referrer == "none") return;  // a source that never answers
    state.owner->StartRoutine(AnswerLater(ConversionData(state.referrer)));
}

}  // namespace engine
