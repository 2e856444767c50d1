/*
 * Turns the JSON text of a house inventory into a HouseInventory, or into one sentence saying what
 * is wrong with it. The top-level members are read first, because an ad falls back on the
 * inventory's network name, then the ads one by one. Both levels use a small reader that writes to
 * one shared error string: once that holds text, later reads do nothing, so calls can follow each
 * other unchecked and the first fault is the one reported. An inventory is returned only if the
 * string is still empty at the end.
 */
#include "engine/ads/house_inventory.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxTextLength = 240;
constexpr double kMostLatencySeconds = 30;

// Reads members of one object, keeping the first fault it meets.
class Reader {
public:
    Reader(const Json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    // An absent or null member leaves out as it was, so the defaults in the structs stand; a given
    // "" does overwrite them. The length counts bytes, so 240 accented letters in UTF-8 are too
    // long. When a fault is recorded out may already have changed, and the callers then drop the
    // whole result.
    void Text(const char* name, std::string& out, bool required = false) {
        const Json* value = Member(name, required);
        if (!value) return;
        if (!value->is_string()) return Fail(name, "is not a text");
        out = value->get<std::string>();
        if (out.size() > kMaxTextLength) Fail(name, "is longer than " + std::to_string(kMaxTextLength));
        if (required && out.empty()) Fail(name, "is empty");
    }
    void Number(const char* name, double& out, double low, double high) {
        const Json* value = Member(name, false);
        if (!value) return;
        if (!value->is_number()) return Fail(name, "is not a number");
        out = value->get<double>();
        // Negating the "inside" test makes NaN fail too, since it compares false with everything.
        // Both ends are allowed: a fill rate of 0 or 1 passes, 1.01 does not.
        if (!(out >= low && out <= high)) Fail(name, "is not between " + Short(low) + " and " + Short(high));
    }
    void Integer(const char* name, int& out) {
        const Json* value = Member(name, false);
        if (!value) return;
        // A number written with a decimal point counts as floating in the JSON library, so 3.0 is
        // refused though its value is whole.
        if (!value->is_number_integer() || value->get<std::int64_t>() < INT32_MIN ||
            value->get<std::int64_t>() > INT32_MAX)
            return Fail(name, "is not a whole number");
        out = value->get<int>();
    }
    void Colour(const char* name, Color& out) {
        std::string text;
        Text(name, text);
        // Text leaves the string empty for an absent member, and the struct's default colour then
        // stays.
        if (text.empty() || !error_.empty()) return;
        if (!ParseHex(text, out)) Fail(name, "is not a colour #RRGGBB");
    }
    void Formats(const char* name, std::array<bool, 4>& out) {
        const Json* value = Member(name, true);
        if (!value) return;
        if (!value->is_array() || value->empty()) return Fail(name, "is not a list of formats");
        for (const Json& format : *value) {
            static constexpr std::pair<const char*, AdFormat> kNames[] = {{"interstitial", AdFormat::Interstitial},
                                                                           {"rewarded", AdFormat::Rewarded},
                                                                           {"banner", AdFormat::Banner},
                                                                           {"mrec", AdFormat::MediumRectangle}};
            bool known = false;
            for (const auto& [text, f] : kNames) {
                if (format.is_string() && format.get<std::string>() == text) {
                    // The enum value is the slot that HouseAd::Serves looks up. Listing a format
                    // twice just sets the same flag again.
                    out[static_cast<std::size_t>(f)] = true;
                    known = true;
                }
            }
            if (!known) return Fail(name, "names an unknown format " + format.dump());
        }
    }
    void Fail(const char* name, const std::string& what) {
        if (error_.empty()) error_ = where_ + "\"" + name + "\" " + what;
    }

private:
    const Json* Member(const char* name, bool required) {
        // Reading stops here after a fault: given no member, the callers return before touching
        // their target.
        if (!error_.empty()) return nullptr;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) {
            if (required) Fail(name, "is missing");
            return nullptr;
        }
        return &*it;
    }
    // to_string gives six decimals, so 30 comes as "30.000000": the zeros go, then the bare point,
    // leaving "30". The point ends the loop, so 30 never shrinks to 3.
    static std::string Short(double v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    static bool ParseHex(const std::string& text, Color& out) {
        if (text.size() != 7 || text[0] != '#') return false;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            int v = 0;
            // Pair i starts at character 1 + 2i, after the '#'. In "#FFC22E" the second pair "C2"
            // gives 12 * 16 + 2 = 194, stored as 194 / 255, about 0.76.
            for (char c : text.substr(1 + 2 * static_cast<std::size_t>(i), 2)) {
                int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                                 : -1;
                if (digit < 0) return false;
                v = v * 16 + digit;
            }
            channels[i] = v;
        }
        out = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1);
        return true;
    }

    const Json& object_;
    std::string where_;
    std::string& error_;
};

// Appends the entry to ads only if it is wholly valid; otherwise sets error and leaves ads alone.
// Messages count ads from 1, so index 0 is reported as "ad 1".
void ReadAd(const Json& entry, std::size_t index, const std::string& network, std::vector<HouseAd>& ads,
            std::string& error) {
    const std::string where = "ad " + std::to_string(index + 1) + ": ";
    if (!entry.is_object()) {
        error = where + "is not an object";
        return;
    }
    HouseAd ad;
    ad.network = network;
    Reader r(entry, where, error);
    r.Text("id", ad.id, true);
    r.Text("network", ad.network);
    r.Formats("formats", ad.formats);
    r.Text("title", ad.title, true);
    r.Text("text", ad.text);
    r.Text("button", ad.button);
    r.Colour("background", ad.background);
    r.Colour("accent", ad.accent);
    r.Colour("text_color", ad.textColor);
    r.Text("image", ad.imagePath);
    r.Text("sprite", ad.spriteName);
    r.Text("promotes", ad.promotes);
    if (!error.empty()) return;
    // Fail puts the quoted name in front, so this reads: ad 1: "image" and "sprite" are both
    // given. An ad has a single picture, and the loader would set it from both.
    if (!ad.imagePath.empty() && !ad.spriteName.empty()) return r.Fail("image", "and \"sprite\" are both given");
    // "//host/x.png" starts with a slash but names a host of its own under URL rules, so it does
    // not count as a path on the inventory's server.
    const bool serverPath = ad.imagePath.starts_with("/") && !ad.imagePath.starts_with("//");
    const bool fullUrl = ad.imagePath.starts_with("http://") || ad.imagePath.starts_with("https://");
    if (!ad.imagePath.empty() && !serverPath && !fullUrl) return r.Fail("image", "is neither a path nor an address");
    // A given "network": "" has overwritten the name set above.
    if (ad.network.empty()) ad.network = network;
    ads.push_back(std::move(ad));
}

}  // namespace

std::optional<HouseInventory> ParseHouseInventory(std::string_view text, std::string& error) {
    error.clear();
    if (text.size() > kMaxHouseInventoryBytes) {
        error = "it is " + std::to_string(text.size()) + " bytes, more than " +
                std::to_string(kMaxHouseInventoryBytes);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    HouseInventory inventory;
    Reader r(json, "", error);
    r.Text("network", inventory.network);
    r.Number("fill_rate", inventory.fillRate, 0, 1);
    r.Number("load_latency_seconds", inventory.loadLatencySeconds, 0, kMostLatencySeconds);
    r.Integer("load_failure_code", inventory.loadFailureCode);
    r.Integer("display_failure_code", inventory.displayFailureCode);
    // Done before the ads are read, since they inherit this name; an empty one in the text falls
    // back to the default.
    if (inventory.network.empty()) inventory.network = "house";
    auto ads = json.find("ads");
    // Each test looks at error first: when "ads" is absent the iterator is the end one, and the
    // error set here keeps the size check and the loop from dereferencing it.
    if (error.empty() && (ads == json.end() || !ads->is_array() || ads->empty())) error = "\"ads\" is not a list of ads";
    if (error.empty() && ads->size() > kMaxHouseAds)
        error = "\"ads\" holds " + std::to_string(ads->size()) + " ads, more than " + std::to_string(kMaxHouseAds);
    for (std::size_t i = 0; error.empty() && i < ads->size(); ++i)
        ReadAd((*ads)[i], i, inventory.network, inventory.ads, error);
    if (!error.empty()) return std::nullopt;
    return inventory;
}

}  // namespace engine
