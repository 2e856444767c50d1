#include "engine/store/settings_store.h"

#include <optional>

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_table.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

template <class Stored>
std::optional<Stored> ReadAs(SettingsTable& table, std::string_view key) {
    std::optional<StoredValue> value = table.Read(key);
    if (!value || !std::holds_alternative<Stored>(*value)) return std::nullopt;
    return std::get<Stored>(std::move(*value));
}

}  // namespace

std::chrono::system_clock::time_point SystemClockNow() { return std::chrono::system_clock::now(); }

SettingsStore::SettingsStore() : table_(MakeSettingsTable()) { OpenInMemory(); }

SettingsStore::SettingsStore(DataFolder& folder, WallClock clock) : table_(MakeSettingsTable()) {
    // The folder has already logged why it cannot be written.
    if (!folder.Writable()) {
        OpenInMemory();
        return;
    }
    file_ = folder.Root() / kFileName;
    using OpenResult = SettingsTable::OpenResult;
    OpenResult result = table_->Open(file_);
    if (result == OpenResult::Broken) {
        const std::string why = table_->Error();
        if (const std::optional<fs::path> aside = table_->MoveAside(file_, clock())) {
            Log::Warning("settings store " + file_.string() + " was unreadable (" + why + "); moved it to " +
                         aside->string() + " and started a new one");
            result = table_->Open(file_);
        }
    }
    if (result != OpenResult::Opened) {
        Log::Error("settings store " + file_.string() + " cannot be opened (" + table_->Error() +
                   "); settings are kept in memory for this run");
        OpenInMemory();
    }
}

SettingsStore::~SettingsStore() = default;

namespace {
SettingsStore* g_override = nullptr;
}

SettingsStore& SettingsStore::Current() {
    if (g_override) return *g_override;
    static SettingsStore store(DataFolder::Current());
    return store;
}

void SettingsStore::SetCurrent(SettingsStore* store) { g_override = store; }

void SettingsStore::OpenInMemory() {
    file_.clear();
    table_->Open({});
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return static_cast<int>(ReadAs<std::int64_t>(*table_, key).value_or(defaultValue));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(ReadAs<double>(*table_, key).value_or(defaultValue));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(*table_, key).value_or(std::string(defaultValue));
}

bool SettingsStore::SetInt(std::string_view key, int value) { return table_->Write(key, std::int64_t{value}); }

bool SettingsStore::SetFloat(std::string_view key, float value) { return table_->Write(key, double{value}); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return table_->Write(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return table_->Read(key).has_value(); }

bool SettingsStore::DeleteKey(std::string_view key) { return table_->Delete(key); }

bool SettingsStore::DeleteAll() { return table_->DeleteAll(); }

}  // namespace engine
