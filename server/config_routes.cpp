/*
 * Answers the game's settings request with the configuration file, into which it writes a version
 * for each level table. A shared builder takes file snapshots from the content folder, compares
 * them with those of its last build and either reuses the text or builds it anew. An empty text
 * means failure and becomes a 500 answer.
 */
#include "server/config_routes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <mutex>

namespace server {

namespace {

// The last body built, reused while none of the files it came from changed.
class ConfigBody {
public:
    explicit ConfigBody(const ContentFolder& content) : content_(content) {}

    // Empty when the configuration file is missing or unreadable.
    std::string Current() {
        Sources now{content_.Read(kConfigFile), {}};
        for (int i = 0; i < kLevelTables; ++i) now.tables[i] = content_.Read(LevelTableFile(i + 1));
        std::lock_guard lock(mutex_);
        if (!now.config) return {};
        // These compare pointers, not bytes: ContentFolder returns the same snapshot while a file
        // is unchanged, and last_ keeps the old ones alive so no new snapshot can take their
        // address.
        if (now.config == last_.config && now.tables == last_.tables) return body_;
        // An empty body from a file that is not a JSON object is remembered too, so the same bad
        // snapshot is not parsed again at each request.
        body_ = Build(now);
        last_ = std::move(now);
        return body_;
    }

private:
    struct Sources {
        std::shared_ptr<const FileSnapshot> config;
        std::array<std::shared_ptr<const FileSnapshot>, kLevelTables> tables;
    };

    static std::string Build(const Sources& sources) {
        nlohmann::json data = nlohmann::json::parse(sources.config->bytes, nullptr, false);
        if (!data.is_object()) return {};
        // Indexing creates a missing member as null, which the next test turns into an object;
        // other members stay as they are.
        nlohmann::json& game = data["game"];
        if (!game.is_object()) game = nlohmann::json::object();
        nlohmann::json& version = game["version"];
        if (!version.is_object()) version = nlohmann::json::object();
        for (int i = 0; i < kLevelTables; ++i) {
            const auto& table = sources.tables[static_cast<std::size_t>(i)];
            // A table the server does not have gets no version: games keep theirs.
            version["level" + std::to_string(i + 1) + "Version"] = table ? table->digest : "";
        }
        return nlohmann::json{{"data", std::move(data)}}.dump();
    }

    const ContentFolder& content_;
    std::mutex mutex_;
    Sources last_;
    std::string body_;
};

}  // namespace

std::string LevelTableFile(int table) { return "LevelRemote" + std::to_string(table) + ".json"; }

void AddConfigRoutes(httplib::Server& http, ServerContext& context) {
    auto body = std::make_shared<ConfigBody>(context.content);
    http.Get("/configs", [body](const httplib::Request&, httplib::Response& response) {
        std::string current = body->Current();
        if (current.empty()) {
            response.status = 500;
            response.set_content("the server's configuration file is missing or is not a JSON object\n", "text/plain");
            return;
        }
        response.set_content(current, "application/json");
    });
}

}  // namespace server
