/*
 * Turns the body of an event upload into checked structures, or into one message saying why it was
 * refused. ParseEventBatch checks the envelope, then hands each event to EventOf, and both use
 * Texts and IsToken for the parts they share. The first fault ends the work and refuses the whole
 * batch, so a caller never receives part of one.
 */
#include "server/event_batch.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace server {

namespace {

constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxInstallBytes = 64;
// The limits count bytes, not characters, so text outside ASCII reaches them sooner.
constexpr std::size_t kMaxTextBytes = 1024;
// Applies to the user properties as well as to an event's params, since both go through Texts.
constexpr std::size_t kMaxParams = 32;
// Beyond the year 2200 in milliseconds: no clock of a player's says that.
constexpr std::int64_t kLatestTimeMs = 7258118400000;

bool IsHexId(const std::string& id) {
    if (id.size() != 32) return false;
    // The cast matters: isxdigit is undefined for a negative char, which bytes above 127 can be.
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Letters, digits and "_-." only: what names and ids are made of.
bool IsToken(const std::string& text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// An object of texts (keys tokens, values of sane size); nothing otherwise.
std::optional<std::map<std::string, std::string>> Texts(const nlohmann::json& value) {
    if (!value.is_object() || value.size() > kMaxParams) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : value.items()) {
        if (!IsToken(key, kMaxNameBytes) || !text.is_string()) return std::nullopt;
        std::string s = text.get<std::string>();
        if (s.size() > kMaxTextBytes) return std::nullopt;
        texts.emplace(key, std::move(s));
    }
    return texts;
}

std::optional<ReceivedEvent> EventOf(const nlohmann::json& e, std::string& error) {
    if (!e.is_object()) {
        error = "an event is not an object";
        return std::nullopt;
    }
    ReceivedEvent event;
    // find returns end() for a missing member, so each check tests for that before it
    // dereferences.
    const auto id = e.find("id"), service = e.find("service"), name = e.find("name"), time = e.find("time"),
               params = e.find("params");
    if (id == e.end() || !id->is_string() || !IsHexId(id->get<std::string>())) {
        error = "an event's \"id\" is not 32 hex digits";
        return std::nullopt;
    }
    // Set as soon as it is checked, because the later messages name the event by this id.
    event.id = id->get<std::string>();
    if (service == e.end() || !service->is_string() ||
        (*service != "analytics" && *service != "attribution")) {
        error = "event " + event.id + ": \"service\" is neither \"analytics\" nor \"attribution\"";
        return std::nullopt;
    }
    event.service = service->get<std::string>();
    if (name == e.end() || !name->is_string() || !IsToken(name->get<std::string>(), kMaxNameBytes)) {
        error = "event " + event.id + ": \"name\" is not a name";
        return std::nullopt;
    }
    event.name = name->get<std::string>();
    // Integers of 2^63 and more turn negative in this conversion and fail the lower bound; 1.0 is
    // a floating-point number and is refused too.
    if (time == e.end() || !time->is_number_integer() || time->get<std::int64_t>() < 0 ||
        time->get<std::int64_t>() > kLatestTimeMs) {
        error = "event " + event.id + ": \"time\" is not a time in milliseconds";
        return std::nullopt;
    }
    event.timeMs = time->get<std::int64_t>();
    // Missing params leave an empty map, but a null or an array is refused.
    if (params != e.end()) {
        auto texts = Texts(*params);
        if (!texts) {
            error = "event " + event.id + ": \"params\" is not an object of texts";
            return std::nullopt;
        }
        event.params = std::move(*texts);
    }
    return event;
}

}  // namespace

BatchParse ParseEventBatch(const std::string& body) {
    BatchParse parse;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        parse.error = "the body is not JSON";
        return parse;
    }
    if (!json.is_object()) {
        parse.error = "the body is not a JSON object";
        return parse;
    }
    EventBatch batch;
    const auto install = json.find("install");
    if (install == json.end() || !install->is_string() || !IsToken(install->get<std::string>(), kMaxInstallBytes)) {
        parse.error = "\"install\" is not an install id";
        return parse;
    }
    batch.install = install->get<std::string>();
    if (const auto properties = json.find("properties"); properties != json.end()) {
        auto texts = Texts(*properties);
        if (!texts) {
            parse.error = "\"properties\" is not an object of texts";
            return parse;
        }
        batch.properties = std::move(*texts);
    }
    const auto events = json.find("events");
    // An empty array is refused as well; 1000 events pass and 1001 do not.
    if (events == json.end() || !events->is_array() || events->empty() || events->size() > kMaxEventsPerBatch) {
        parse.error = "\"events\" is not an array of 1 to " + std::to_string(kMaxEventsPerBatch) + " events";
        return parse;
    }
    for (const nlohmann::json& e : *events) {
        // EventOf writes its message straight into the result, so returning here is enough.
        std::optional<ReceivedEvent> event = EventOf(e, parse.error);
        if (!event) return parse;
        batch.events.push_back(std::move(*event));
    }
    // The batch is set only after every event has passed, so a result holds either a batch or a
    // message.
    parse.batch = std::move(batch);
    return parse;
}

}  // namespace server
