#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// Settings of one deployment of the game: server addresses, app identifiers,
// SDK keys and ad unit ids. Each is a text read, weakest first, from the
// shipped "deployment.json" in the assets, from the environment variable
// PM_<NAME> (name upper-cased: api_url -> PM_API_URL), and from the command
// line. The shipped file names every setting there is (a secret with an
// empty value). Names ending in "_key", "_secret" or "_token" are secrets:
// supply them by the environment (or a flag), never in the shipped file;
// nothing here ever writes their values to the log.
class DeploymentSettings {
public:
    // Reads them all again. Until the first Load every setting is empty
    // (tests, and runs that must not reach any server).
    static void Load(const std::map<std::string, std::string, std::less<>>& commandLine = {});
    // Empty when unset.
    static const std::string& Get(std::string_view name);
    static void Set(std::string name, std::string value);
    static void Clear();

    static bool IsSecret(std::string_view name);
    // Every setting as name=value, secrets as name=(set) or name=(unset).
    static std::string Describe();

private:
    static inline std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace game
