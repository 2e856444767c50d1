#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

// What the operator's dashboard shows, as the event store counts it. Every
// count of players is of distinct installs.
struct DashboardData {
    struct LevelRow {
        int level = 0;
        std::int64_t began = 0, won = 0, failed = 0, continued = 0;
    };
    struct DayRow {
        std::string day;  // yyyy-mm-dd, UTC
        std::int64_t count = 0;
    };
    struct AdDay {
        std::string day;
        std::int64_t impressions = 0, rewards = 0;
    };
    struct Named {
        std::string name;
        std::int64_t count = 0;
    };
    struct Bucket {
        int seconds = 0;  // the last bucket holds this many seconds and more
        std::int64_t launches = 0;
    };

    std::vector<LevelRow> funnel;           // by level
    std::vector<DayRow> activeInstalls;     // by day, oldest first
    std::vector<Named> milestones;          // in the order the game reaches them
    std::vector<AdDay> ads;                 // by day, oldest first
    std::vector<Bucket> loadingTimes;       // 0 s, 1 s, … and a last open bucket
    std::int64_t events = 0, installs = 0, rejected = 0;
};

}  // namespace server
