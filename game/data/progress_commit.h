#pragma once

#include <functional>
#include <string_view>

namespace game {

// Changes to the player's progress that must land together although they
// live in two places, the settings store and the profile file: a chest's
// claim (the chest consumed, its coins and boosters paid), a purchase (the
// coins spent, the boosters given), a level's reward claimed. A kill at any
// instant leaves all of them or none.
//
// How: the store's changes and a copy of the profile as it is to be are one
// store commit; the profile file is written after it and the copy dropped.
// A launch that finds the copy still there finishes the change
// (GameUserData does when it loads the profile).
class ProgressCommit {
public:
    static constexpr std::string_view kPendingProfileKey = "PendingProfile";

    // Runs `changes` (calls on the profile, the coins, the chests...) as one
    // commit. A call inside another joins it.
    static void Run(const std::function<void()>& changes);

    // A commit is under way: the profile holds its saves back until the end.
    static bool Open();
    // The profile changed inside the commit under way.
    static void ProfileChanged();
};

}  // namespace game
