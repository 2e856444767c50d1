/*
 * Keeps one shared state with a nesting depth. The outermost Run opens the store commit, nested
 * calls just run their changes inside it, and ProfileChanged raises the flag that decides whether
 * the profile is copied and saved at all.
 */
#include "game/data/progress_commit.h"

#include "engine/store/record_json.h"
#include "engine/store/settings_store.h"
#include "game/data/game_user_data.h"

namespace game {

namespace {

struct CommitState {
    int depth = 0;
    bool profileChanged = false;
};

CommitState& State() {
    static CommitState state;
    return state;
}

}  // namespace

bool ProgressCommit::Open() { return State().depth > 0; }

void ProgressCommit::ProfileChanged() { State().profileChanged = true; }

void ProgressCommit::Run(const std::function<void()>& changes) {
    CommitState& state = State();
    if (state.depth > 0) {
        changes();
        return;
    }
    engine::SettingsStore& store = engine::SettingsStore::Current();
    GameUserData& profile = GameUserData::instance();
    state.profileChanged = false;
    state.depth = 1;
    store.Atomically([&] {
        changes();
        // Serialised after all changes have run, so edits from nested calls are in the copy.
        if (state.profileChanged) store.SetString(kPendingProfileKey, engine::ToJsonText(profile.data));
    });
    // Must come before SaveToLocal: the profile holds its saves back while Open() is true.
    state.depth = 0;
    // Kept for the next launch if the profile could not be written.
    if (state.profileChanged && profile.SaveToLocal()) store.DeleteKey(kPendingProfileKey);
}

}  // namespace game
