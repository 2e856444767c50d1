#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/file_io.h"
#include "game/data/game_user_data.h"
#include "tests/game/scene/game_fixture.h"

namespace game::testing {

// The profile's files in a test's own data folder. Relaunch() reads the
// profile the way a new run of the game does; the game scene is built only
// by the tests that Launch() it.
class ProfileFixture : public GameFixture {
protected:
    GameUserData& Profile() { return GameUserData::instance(); }
    void Relaunch() {
        Profile().isInit = false;
        Profile().Init();
    }
    std::filesystem::path Main() const { return folder / "userInfo.dat"; }
    std::filesystem::path Backup() const { return folder / "userInfo.dat.bak"; }
    void Store(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(engine::WriteFileAtomic(file, text));
    }
    nlohmann::json OnDisk(const std::filesystem::path& file) const {
        return nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
    }
    // Files moved aside for support, named after the file they were.
    std::vector<std::filesystem::path> MovedAside(const std::string& name) const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().filename().string().starts_with(name + ".corrupt-")) out.push_back(entry.path());
        return out;
    }
};

}  // namespace game::testing
