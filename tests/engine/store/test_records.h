/*
 * Provides sample records with their expected behaviour under comparison. Each record lists its
 * members once, in Fields, which passes a name and a reference to a visitor, so the same list can
 * serve for writing and for reading.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// Records shaped like the game's saved files: nested records, vectors of
// records, of numbers and of strings.
enum class Mode { Null = 0, Normal = 1 };

struct V3 {
    float x = 0, y = 0, z = 0;
    // A new member has to be added here as well. The defaulted comparison covers it by itself, so
    // a forgotten one makes records differ after a round trip once it holds more than its default.
    template <class Visit>
    void Fields(Visit& visit) {
        visit("x", x);
        visit("y", y);
        visit("z", z);
    }
    bool operator==(const V3&) const = default;
};

struct Item {
    int id = 0;
    std::string templateName;
    V3 position;
    bool isBuffer = false;
    template <class Visit>
    void Fields(Visit& visit) {
        visit("id", id);
        visit("templateName", templateName);
        visit("position", position);
        visit("isBuffer", isBuffer);
    }
    bool operator==(const Item&) const = default;
};

struct Session {
    // Several defaults here are not zero, so a member that was left alone can be told from one
    // that was reset to zero.
    int levelID = -1;
    int leftTime = 1;
    Mode mode = Mode::Null;
    double ratio = 0.5;
    std::int64_t installTime = 0;
    std::vector<Item> list;
    std::vector<int> counts;
    std::vector<std::string> names;
    template <class Visit>
    void Fields(Visit& visit) {
        visit("levelID", levelID);
        visit("leftTime", leftTime);
        visit("mode", mode);
        visit("ratio", ratio);
        visit("installTime", installTime);
        visit("list", list);
        visit("counts", counts);
        visit("names", names);
    }
    bool operator==(const Session&) const = default;
};

inline Session FilledSession() {
    Session s;
    s.levelID = 12;
    s.leftTime = 95;
    s.mode = Mode::Normal;
    s.ratio = 0.1;
    // Milliseconds for the moment 1797990301 seconds after the epoch; the value needs the 64-bit
    // member.
    s.installTime = 1797990301000;
    s.list = {{7, "Apple", {0.1f, -2.5f, 3e-7f}, false}, {9, "Prop_Treasure", {1, 1, 1}, true}};
    s.counts = {1, -2, 3};
    // Includes an empty string and a non-ASCII one.
    s.names = {"a", "", "星"};
    return s;
}

}  // namespace engine::testing
