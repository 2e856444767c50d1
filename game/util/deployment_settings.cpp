/*
 * Builds one table of named text settings from the shipped file, the environment and the command
 * line, each layer overwriting the one before. Load fills the shared map, Get reads it, and
 * Describe lists it with secrets masked.
 */
#include "game/util/deployment_settings.h"

#include <cctype>
#include <cstdlib>

#include "engine/log/log.h"
#include "engine/store/record_json.h"
#include "engine/store/resources.h"

namespace game {

namespace {

constexpr std::string_view kFile = "deployment.json";

std::string EnvironmentName(std::string_view name) {
    std::string out = "PM_";
    for (char c : name) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

void DeploymentSettings::Load(const std::map<std::string, std::string, std::less<>>& commandLine) {
    // Emptied first, so a reload also drops values given earlier through Set.
    values_.clear();
    if (std::optional<std::string> text = engine::Resources::ReadText(kFile)) {
        std::optional<nlohmann::json> file = engine::ParseJson(*text, kFile);
        if (file && file->is_object()) {
            for (const auto& [name, value] : file->items()) {
                // A value that is not text is never entered, so the environment pass below does
                // not look for its name either.
                if (value.is_string())
                    values_[name] = value.get<std::string>();
                else
                    engine::Log::Error(std::string(kFile) + ": \"" + name + "\" is not a text; left unset");
            }
        } else if (file) {
            engine::Log::Error(std::string(kFile) + " is not a JSON object; every setting left unset");
        }
    }
    // Goes through names already in the table, so a variable for a name the file lacks is ignored.
    // A variable that is set but empty still replaces the file's value. The command line below can
    // add new names.
    for (auto& [name, value] : values_)
        if (const char* env = std::getenv(EnvironmentName(name).c_str())) value = env;
    for (const auto& [name, value] : commandLine) values_[name] = value;
}

// Returns a reference into the table, or to a lasting empty text for an unknown name. Load and
// Clear destroy the entries, so copy the value if it must outlive them.
const std::string& DeploymentSettings::Get(std::string_view name) {
    static const std::string kEmpty;
    auto it = values_.find(name);
    return it == values_.end() ? kEmpty : it->second;
}

void DeploymentSettings::Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

void DeploymentSettings::Clear() { values_.clear(); }

bool DeploymentSettings::IsSecret(std::string_view name) {
    // The match is on the ending and is case-sensitive: "ads_key" is a secret, "ads_KEY" and plain
    // "key" are not. A new kind of secret needs its ending here, or Describe prints its value.
    return EndsWith(name, "_key") || EndsWith(name, "_secret") || EndsWith(name, "_token");
}

std::string DeploymentSettings::Describe() {
    std::string out;
    for (const auto& [name, value] : values_) {
        if (!out.empty()) out += ", ";
        out += name + "=" + (IsSecret(name) ? (value.empty() ? "(unset)" : "(set)") : value);
    }
    return out;
}

}  // namespace game
