#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "game/util/multicast.h"
#include "game/util/singleton.h"

namespace game {

// The level tables' versions; only the three level versions are compared.
struct VersionModel {
    std::string level1Version, level2Version, level3Version, rotaVersion, notiVersion;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("level1Version", level1Version);
        visit("level2Version", level2Version);
        visit("level3Version", level3Version);
        visit("rotaVersion", rotaVersion);
        visit("notiVersion", notiVersion);
    }
    // Table 1 to 3's version; nothing for another number.
    std::string* Level(int index);
    const std::string* Level(int index) const { return const_cast<VersionModel*>(this)->Level(index); }
};

// The remotely tunable settings.
struct GameConfigModel {
    std::int32_t interstitial_ad_interval = 120;       // seconds between regular interstitials
    std::int32_t interstitial_pause_ad_interval = 25;  // seconds before a short interstitial
    std::int32_t interstitial_ad_show_level = 4;       // first level with interstitials
    std::int32_t banner_ad_show_level = 4;             // first level with the banner
    bool show_banner_ad = true;
    bool has_special_item = false;  // from level 4 on, prop pairs may join a board
    VersionModel version;
    std::int32_t level_index = 2;  // which downloaded level table is read (1 to 3)
    bool is_activity_time = true;
    bool svb = true;
    std::string rv;  // review version, read only by IsReV
    bool show_new_next_level = true;  // the newer next-level and medal-unlock screens
    bool is_new_proplist = true;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("interstitial_ad_interval", interstitial_ad_interval);
        visit("interstitial_pause_ad_interval", interstitial_pause_ad_interval);
        visit("interstitial_ad_show_level", interstitial_ad_show_level);
        visit("banner_ad_show_level", banner_ad_show_level);
        visit("show_banner_ad", show_banner_ad);
        visit("has_special_item", has_special_item);
        visit("version", version);
        visit("level_index", level_index);
        visit("is_activity_time", is_activity_time);
        visit("svb", svb);
        visit("rv", rv);
        visit("show_new_next_level", show_new_next_level);
        visit("is_new_proplist", is_new_proplist);
    }
};

// What the cache file holds.
struct GlobalConfigModel {
    std::int32_t version = -1;
    GameConfigModel gameConfig;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("version", version);
        visit("gameConfig", gameConfig);
    }
};

struct ResponseDataModel {
    std::int32_t version = 0;
    GameConfigModel game;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("version", version);
        visit("game", game);
    }
};

struct ResponseModel {
    ResponseDataModel data;

    template <class Visit>
    void Fields(Visit& visit) {
        visit("data", data);
    }
};

// The remote configuration: loaded from its cache (or defaults) at start-up,
// fetched once per launch from the game's server, cached, and the level
// tables whose versions changed downloaded one after the other. Raises
// OnConfigUpdateFinish once per update: when it is over, or after 10 s.
class GlobalConfig : public Singleton<GlobalConfig> {
public:
    static inline Multicast<> OnConfigUpdateFinish;
    bool isRequesting = false;
    bool isUpdatingConfig = false;
    ResponseModel responseModel;
    GlobalConfigModel data;  // defaults until Init

    static constexpr std::string_view localPath = "/GlobalConfig.dat";
    static constexpr std::int64_t timeKey = 1612656000;  // 2021-02-07 00:00:00 UTC

    // The settings the rest of the game reads.
    static GameConfigModel& GetGameConfig() { return Instance().data.gameConfig; }

    void Init();
    bool HaveLocal() const;
    void UpdateConfig();
    void InvokeConfigUpdatFinish();
    void ParseConfigJson(const std::optional<std::string>& result);
    void ParseJsonData(const ResponseDataModel& dataModel);
    void SaveToLocal();
    engine::Routine RefreshLevel(ResponseDataModel dataModel);
    static bool NeedRefreshLevel(const VersionModel& localVersion, const VersionModel& remoteVersion, int index);
    static std::string GetUrl(int index);
    bool IsReV() const;

private:
    engine::Routine RequestConfig();
};

}  // namespace game
