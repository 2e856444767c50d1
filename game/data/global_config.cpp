/*
 * Loads the cached settings, asks the server for current ones and downloads the level tables whose
 * versions differ. Init fills data from the cache or with defaults and sends nothing. UpdateConfig
 * starts a timer and RequestConfig; an accepted reply passes through ParseConfigJson and
 * ParseJsonData, which replaces data.gameConfig and starts RefreshLevel. Version strings tie the
 * cache to the table files: a new version named by the server is stored only after its table is on
 * disk. The timer, the failure paths and the end of RefreshLevel share isUpdatingConfig, and the
 * first to arrive raises OnConfigUpdateFinish.
 */
#include "game/data/global_config.h"

#include <chrono>

#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/net/percent_encoding.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"
#include "engine/store/move_aside.h"
#include "engine/store/record_file.h"
#include "engine/store/settings_store.h"
#include "game/data/game_user_data.h"
#include "game/data/level_data_manager.h"
#include "game/data/level_table_reader.h"
#include "game/services/app_info.h"
#include "game/util/ex_debug.h"
#include "game/util/extension_method.h"
#include "game/util/game_config_key.h"
#include "game/util/local_date_time.h"

namespace game {

namespace {

constexpr float kGuardSeconds = 10;
constexpr engine::Color kRed{1, 0, 0, 1};
// A body is written to the log only this far: a table or an error page can be megabytes.
constexpr std::size_t kLoggedBody = 512;

// A body of exactly 512 bytes is shown whole; one of 2000 is cut to its first 512 and ends in
// "(2000 bytes)".
std::string Shown(const std::string& body) {
    if (body.size() <= kLoggedBody) return body;
    return body.substr(0, kLoggedBody) + "… (" + std::to_string(body.size()) + " bytes)";
}

// Used for the configuration and the tables alike. RequestConfig logs headers.front(), so the
// User-Agent has to stay the first header.
engine::HttpRequest GameServerRequest(std::string url) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = GameConfigKey::kTimeOut;
    request.headers = {{"User-Agent", AppInfo::instance().kUserAgent()}};
    return request;
}

// Why an answer cannot be taken as a configuration or a table; empty if it can.
std::string Refusal(const engine::HttpResponse& reply) {
    if (reply.networkError) return reply.error;
    if (!reply.Succeeded()) return "HTTP " + std::to_string(reply.status);
    return {};
}

}  // namespace

// The pointer leads into this model, so callers can write a version through it. The const overload
// calls this one through a const_cast, so nothing may be modified here.
std::string* VersionModel::Level(int index) {
    switch (index) {
        case 1: return &level1Version;
        case 2: return &level2Version;
        case 3: return &level3Version;
        default: return nullptr;
    }
}

void GlobalConfig::Init() {
    engine::Log::Info("GlobalConfig InitData");
    if (!HaveLocal()) {
        ExDebug::Debug("GlobalConfig 本地不存在", Tags::TestWindow);
        data = GlobalConfigModel{};
        return;
    }
    ExDebug::Debug("GlobalConfig 本地存在", Tags::TestWindow);
    const auto path = engine::DataFolder::Current().Resolve(localPath);
    GlobalConfigModel read;
    // Loaded into a separate record, so a read that fails halfway leaves nothing of itself in
    // data.
    if (path && engine::LoadRecord(*path, read)) {
        data = read;
        return;
    }
    // Kept for a look, out of the way: the next update writes a good one.
    const auto aside = path ? engine::MoveAside(*path, std::chrono::system_clock::now(), {}) : std::nullopt;
    engine::Log::Error("GlobalConfig: the cache cannot be read; using the defaults" +
                       (aside ? " (the file is kept as " + aside->filename().string() + ")" : std::string()));
    data = GlobalConfigModel{};
}

// A path that cannot be resolved counts as no cache, so Init then takes the defaults as on a first
// launch.
bool GlobalConfig::HaveLocal() const {
    const auto path = engine::DataFolder::Current().Resolve(localPath);
    return path && engine::FileExists(*path);
}

void GlobalConfig::UpdateConfig() {
    // Set before the request starts, because InvokeConfigUpdatFinish does nothing while the flag
    // is false.
    isUpdatingConfig = true;
    engine::Ref<GlobalConfig> self = this;
    // The timer fires after this call has returned, so the reference is tested before use. It ends
    // only the waiting: a reply that comes later is still applied and cached, without a second
    // event.
    ExtensionMethod::MyInvoke(*this, kGuardSeconds, [self] {
        if (self) self->InvokeConfigUpdatFinish();
    });
    StartRoutine(RequestConfig());
}

engine::Routine GlobalConfig::RequestConfig() {
    // A second call while a reply is awaited ends here and sends nothing.
    if (isRequesting) co_return;
    isRequesting = true;
    engine::Log::Info("GlobalConfig Update");
    const engine::SettingsStore& settings = engine::SettingsStore::Current();
    // Both values are encoded because an "&" or "=" inside one would otherwise be read as part of
    // the query's structure.
    const std::string url = GameConfigKey::kAPIURL() + "/configs?media=" +
                            engine::PercentEncode(settings.GetString("kUDKAppsflyerMedia")) +
                            "&status=" + engine::PercentEncode(settings.GetString("kUDKAppsflyerStatus"));
    engine::HttpRequest request = GameServerRequest(url);
    engine::Log::Info(url);
    engine::Log::Info(request.headers.front().second);
    const engine::HttpResponse reply = co_await engine::SendHttp(std::move(request));
    // An error page is no configuration: applying it would wipe the settings.
    if (const std::string refused = Refusal(reply); !refused.empty()) {
        engine::Log::Info("GlobalConfig Network Error: " + refused);
        ExDebug::Debug("下载失败，直接调用失败回调", kRed, Tags::TestWindow);
        // No RefreshLevel starts on this path, so the event has to be raised here; after a usable
        // reply the end of RefreshLevel raises it.
        InvokeConfigUpdatFinish();
    } else {
        engine::Log::Info("GlobalConfig Response: " + Shown(reply.body));
        ParseConfigJson(reply.body);
    }
    // Cleared once the reply is handled; table downloads may still be running then.
    isRequesting = false;
}

void GlobalConfig::InvokeConfigUpdatFinish() {
    // Of the timer, a failure and the end of the downloads, the first gets through and the others
    // return here.
    if (!isUpdatingConfig) return;
    OnConfigUpdateFinish.Invoke();
    isUpdatingConfig = false;
}

void GlobalConfig::ParseConfigJson(const std::optional<std::string>& result) {
    if (!result) return;
    const std::optional<nlohmann::json> parsed = engine::ParseJson(*result, "GlobalConfig Response");
    if (!parsed || !parsed->is_object()) {
        // A captive portal's page, say: the configuration stays, nothing is cached.
        engine::Log::Info("GlobalConfig Network Error: the response is not a JSON object");
        InvokeConfigUpdatFinish();
        return;
    }
    ResponseModel response;
    engine::FromJson(*parsed, response, "GlobalConfig Response");
    responseModel = response;
    ParseJsonData(responseModel.data);
    SaveToLocal();
}

void GlobalConfig::ParseJsonData(const ResponseDataModel& dataModel) {
    // Copied before gameConfig is replaced, since the loop below needs the old versions. With "3"
    // stored and "4" from the server, the loop puts "3" back, and RefreshLevel writes "4" once the
    // table is saved.
    const VersionModel local = data.gameConfig.version;
    StartRoutine(RefreshLevel(dataModel));
    data.gameConfig = dataModel.game;
    // Until its download has been written, a table keeps the version of the
    // file on disk, so a failed download is tried again on the next launch.
    // (Downloads end in later frames, after this.)
    for (int i = 1; i <= 3; ++i)
        if (NeedRefreshLevel(local, dataModel.game.version, i)) *data.gameConfig.version.Level(i) = *local.Level(i);
}

// A failed write is only logged; the settings in memory stay in use for this run.
void GlobalConfig::SaveToLocal() {
    const auto path = engine::DataFolder::Current().Resolve(localPath);
    if (!path || !engine::DataFolder::Current().Writable() || !engine::SaveRecord(*path, data))
        engine::Log::Error("GlobalConfig: the cache could not be written");
}

// The model is taken by value because the routine pauses at each download: its own copy keeps the
// remote versions unchanged even if responseModel is replaced meanwhile.
engine::Routine GlobalConfig::RefreshLevel(ResponseDataModel dataModel) {
    const VersionModel local = data.gameConfig.version;
    const VersionModel remote = dataModel.game.version;
    for (int i = 1; i <= 3; ++i) {
        if (!NeedRefreshLevel(local, remote, i)) {
            ExDebug::Debug("不需要更新level" + std::to_string(i), Tags::TestWindow);
            continue;
        }
        ExDebug::Debug("开始更新level:" + GetUrl(i), Tags::TestWindow);
        const engine::HttpResponse reply = co_await engine::SendHttp(GameServerRequest(GetUrl(i)));
        if (reply.networkError) {
            engine::Log::Info("RefreshLevelData Network Error: " + reply.error);
            // One failed table does not stop the others. Its stored version stays old, so it still
            // differs at the next comparison.
            continue;
        }
        engine::Log::Info("RefreshLevelData Response: " + Shown(reply.body));
        // Only a whole, playable table replaces the file, and all at once.
        std::string refused = Refusal(reply);
        if (refused.empty()) {
            LevelTableParse table = ParseLevelTable(reply.body);
            if (table.error) refused = "not a level table (" + *table.error + ")";
            else if (table.rows.empty()) refused = "a level table without rows";
        }
        engine::DataFolder& folder = engine::DataFolder::Current();
        const auto path = folder.Resolve(LevelDataManager::RemoteFileName(i));
        // The checks run left to right: the folder must exist before the write is tried, and a
        // refused body never reaches the disk.
        if (refused.empty() && (!path || !folder.CreateFolder("/data") || !engine::WriteFileAtomic(*path, reply.body)))
            refused = "the file could not be written";
        if (!refused.empty()) {
            engine::Log::Error("RefreshLevelData: level table " + std::to_string(i) + " kept as it was: " + refused);
            continue;
        }
        ExDebug::Debug("成功更新本地数据: " + std::to_string(i) + " ！", kRed, Tags::TestWindow);
        *data.gameConfig.version.Level(i) = *remote.Level(i);
        // Saved after each table, not once at the end: if the game stops during the download of
        // table 3, tables 1 and 2 are already recorded and need no second download.
        SaveToLocal();
    }
    // Reached also when tables were skipped or refused, so the event means the update is over, not
    // that every table is new.
    ExDebug::Debug("成功下载完毕全部的关卡数据 准备重新解析关卡数据", Tags::TestWindow);
    InvokeConfigUpdatFinish();
}

bool GlobalConfig::NeedRefreshLevel(const VersionModel& localVersion, const VersionModel& remoteVersion, int index) {
    const std::string* localText = localVersion.Level(index);
    const std::string* remoteText = remoteVersion.Level(index);
    if (!localText || !remoteText) {
        engine::Log::Error("传递的参数异常！");
        return false;
    }
    // Without a remote version there is nothing to compare, so the table on disk stays.
    if (remoteText->empty()) return false;
    if (localText->empty()) return true;
    // Only equality is tested, not order: going from "5" to "4" downloads too, which lets the
    // server return to an earlier table.
    return *localText != *remoteText;
}

std::string GlobalConfig::GetUrl(int index) {
    static constexpr std::string_view kUrls[] = {GameConfigKey::Level1URL, GameConfigKey::Level2URL,
                                                 GameConfigKey::Level3URL};
    // Checked before the array is read: index 1 takes kUrls[0] and index 3 takes kUrls[2].
    if (index < 1 || index > 3) {
        engine::Log::Error("传入的数据 ：" + std::to_string(index) + "有误！");
        return {};
    }
    return GameConfigKey::kContentURL() + std::string(kUrls[index - 1]);
}

bool GlobalConfig::IsReV() const {
    const std::string& rv = data.gameConfig.rv;
    // Compares the version the profile was made with, not the running app's, so an app update
    // alone does not change the answer.
    if (!rv.empty()) return !GameUserData::ContrastVersion(GameUserData::instance().data.installVersion, rv);
    // Without rv the clock decides: true before timeKey, false from that second on.
    return LocalDateTime::Now().unixTime < static_cast<double>(timeKey);
}

}  // namespace game
