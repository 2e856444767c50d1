// The settings table as one object in a file, rewritten whole (atomically)
// on every change: the browser's (settings_table_web.cpp). The file is the
// object in MessagePack, which keeps each value's type and any bytes of a
// key or a text as they were, valid UTF-8 or not.
#include <map>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/store/file_io.h"
#include "engine/store/move_aside.h"
#include "engine/store/settings_table.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using json = nlohmann::json;

// Positive integers come back from MessagePack as unsigned numbers, which is_number_integer
// accepts as well. A double such as 3.0 was packed as a float and so stays a double. Booleans,
// nulls, arrays and nested objects have no place in StoredValue and give nullopt.
std::optional<StoredValue> StoredFrom(const json& value) {
    if (value.is_number_integer()) return StoredValue{value.get<std::int64_t>()};
    if (value.is_number_float()) return StoredValue{value.get<double>()};
    if (value.is_string()) return StoredValue{value.get<std::string>()};
    return std::nullopt;
}

json Packed(const StoredValue& value) {
    return std::visit([](const auto& v) { return json(v); }, value);
}

// Keeps the whole table in values_ and answers reads from there; the file is read in Open alone. A
// change is made on a copy of the map and handed to Keep, which writes the file first and then
// swaps the copy in.
class PackedSettingsTable : public SettingsTable {
public:
    OpenResult Open(const fs::path& file) override {
        file_ = file;
        values_.clear();
        error_.clear();
        // A missing file is an empty table, not an error; the first change creates it.
        if (file.empty() || !FileExists(file)) return OpenResult::Opened;
        const std::optional<std::string> text = ReadFile(file);
        // A file that is there but cannot be read may still hold good settings, so this is Failed
        // and not Broken, which would allow moving it aside.
        if (!text) {
            error_ = "it cannot be read";
            return OpenResult::Failed;
        }
        // The flags reject bytes left over after the object and turn off exceptions. Malformed
        // input then yields a discarded value, which is no object either, so one test below
        // catches both cases, a zero-length file included.
        const json parsed = json::from_msgpack(*text, true, false);
        if (!parsed.is_object()) {
            error_ = "it is not a settings file";
            return OpenResult::Broken;
        }
        for (const auto& [key, value] : parsed.items()) {
            // An entry of a type StoredFrom does not take is skipped, and since each change
            // rewrites the file from values_, it is gone from the file after the next one.
            if (std::optional<StoredValue> stored = StoredFrom(value)) values_.emplace(key, std::move(*stored));
        }
        return OpenResult::Opened;
    }

    const std::string& Error() const override { return error_; }

    std::optional<fs::path> MoveAside(const fs::path& file, std::chrono::system_clock::time_point now) override {
        return engine::MoveAside(file, now, {});
    }

    std::optional<StoredValue> Read(std::string_view key) override {
        // The map's std::less<> lets a string_view be looked up without building a std::string.
        const auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    bool Write(std::string_view key, const StoredValue& value) override {
        std::map<std::string, StoredValue, std::less<>> changed = values_;
        changed.insert_or_assign(std::string(key), value);
        return Keep(std::move(changed), "write", key);
    }

    bool Delete(std::string_view key) override {
        std::map<std::string, StoredValue, std::less<>> changed = values_;
        // Deleting an absent key is no failure: the unchanged copy is still written and the result
        // is that of the write.
        if (const auto it = changed.find(key); it != changed.end()) changed.erase(it);
        return Keep(std::move(changed), "delete", key);
    }

    bool DeleteAll() override { return Keep({}, "clear", "every key"); }

private:
    // The change counts only once the file holds it.
    bool Keep(std::map<std::string, StoredValue, std::less<>> changed, std::string_view action,
              std::string_view key) {
        // With an empty path there is no file to write, and the change takes effect in memory at
        // once.
        if (!file_.empty()) {
            // Starts as an object so that an empty map, as after DeleteAll, is packed as an empty
            // object. A default json is null, which Open would report as Broken.
            json out = json::object();
            for (const auto& [name, value] : changed) out[name] = Packed(value);
            std::string bytes;
            json::to_msgpack(out, bytes);
            // Returns before values_ is touched, so after a failed write Read still gives the
            // values from before the change.
            if (!WriteFileAtomic(file_, bytes)) return Fail(action, key, "the file cannot be written");
        }
        values_ = std::move(changed);
        return true;
    }

    static bool Fail(std::string_view action, std::string_view key, std::string_view why) {
        Log::Error("settings store: cannot " + std::string(action) + " \"" + std::string(key) + "\": " +
                   std::string(why));
        return false;
    }

    fs::path file_;
    std::map<std::string, StoredValue, std::less<>> values_;
    std::string error_;
};

}  // namespace

std::unique_ptr<SettingsTable> MakePackedSettingsTable() { return std::make_unique<PackedSettingsTable>(); }

}  // namespace engine
