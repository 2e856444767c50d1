/*
 * Checks how deployment settings are put together from deployment.json, the environment and the
 * pairs handed to Load, and how GameConfigKey reads them back. Cases that call Ship write their
 * own file into a temporary folder and make it the resource root; the first case reads the shipped
 * file. Root, environment and loaded settings are shared by the whole process, so TearDown resets
 * them after each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log/log_capture.h"
#include "engine/store/resources.h"
#include "game/util/deployment_settings.h"
#include "game/util/game_config_key.h"

namespace game {
namespace {

class DeploymentSettingsTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path assets = std::filesystem::temp_directory_path() / ("pm_deploy_" + std::to_string(getpid()));
    // Read while the fixture is built, before Ship can move the root, so TearDown knows what to
    // restore.
    std::filesystem::path shipped = engine::Resources::Root();

    void Ship(const std::string& file) {
        std::filesystem::create_directories(assets);
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before anything loads it. A second Ship overwrites the first.
        std::ofstream(assets / "deployment.json") << file;
        engine::Resources::SetRoot(assets);
    }
    void TearDown() override {
        engine::Resources::SetRoot(shipped);
        unsetenv("PM_API_URL");
        unsetenv("PM_ATTRIBUTION_DEV_KEY");
        DeploymentSettings::Clear();
        // Does nothing when the folder was never made, as in the case that does not call Ship.
        std::filesystem::remove_all(assets);
    }
};

TEST_F(DeploymentSettingsTest, TheShippedFilePointsAtTheLocalServer) {
    // The values below hold only if the environment the tests start in sets none of these
    // settings, since it would win over the file.
    DeploymentSettings::Load();
    EXPECT_EQ(GameConfigKey::kAPIURL(), "http://127.0.0.1:8460");
    EXPECT_EQ(GameConfigKey::kContentURL(), "http://127.0.0.1:8460");
    EXPECT_EQ(GameConfigKey::kAppId().size(), 10u);
    // A shipped secret is always empty: it comes from where the game runs.
    EXPECT_EQ(DeploymentSettings::Get("attribution_dev_key"), "");
    EXPECT_EQ(GameConfigKey::kAdSdkKey(), "");
    EXPECT_TRUE(DeploymentSettings::IsSecret("ad_sdk_key"));
    // The game's own ads, and the three ad units: 16 lower-case hexadecimal digits each.
    EXPECT_EQ(GameConfigKey::kAdNetwork(), "house");
    for (const std::string& unit : {GameConfigKey::kRewardedAdUnitId(), GameConfigKey::kInterstitialAdUnitId(),
                                    GameConfigKey::kBannerAdUnitId()}) {
        EXPECT_EQ(unit.size(), 16u) << unit;
        EXPECT_EQ(unit.find_first_not_of("0123456789abcdef"), std::string::npos) << unit;
    }
}

TEST_F(DeploymentSettingsTest, TheEnvironmentBeatsTheFileAndTheCommandLineBeatsBoth) {
    Ship(R"({"api_url": "http://file/", "content_url": "", "app_id": "1234567890", "attribution_dev_key": ""})");
    DeploymentSettings::Load();
    EXPECT_EQ(GameConfigKey::kAPIURL(), "http://file");
    setenv("PM_API_URL", "http://env", 1);
    // Setting the variable alone changes nothing here; the case loads again to pick it up.
    DeploymentSettings::Load();
    EXPECT_EQ(GameConfigKey::kAPIURL(), "http://env");
    EXPECT_EQ(GameConfigKey::kContentURL(), "http://env");  // follows the API server when left empty
    // PM_API_URL is still set, so this shows the flag winning over it. Both trailing slashes are
    // dropped.
    DeploymentSettings::Load({{"api_url", "http://flag//"}});
    EXPECT_EQ(GameConfigKey::kAPIURL(), "http://flag");
    EXPECT_EQ(GameConfigKey::kAppId(), "1234567890");
}

TEST_F(DeploymentSettingsTest, SecretsAreNeverWrittenOut) {
    Ship(R"({"api_url": "http://a", "attribution_dev_key": "", "ads_sdk_key": "", "push_token": ""})");
    setenv("PM_ATTRIBUTION_DEV_KEY", "S3cr3tK3yS3cr3tK3yXyZ1", 1);
    // Has to exist before Load runs, or lines logged by it would not be captured.
    engine::LogCapture log;
    DeploymentSettings::Load();
    EXPECT_EQ(DeploymentSettings::Get("attribution_dev_key"), "S3cr3tK3yS3cr3tK3yXyZ1");
    const std::string described = DeploymentSettings::Describe();
    // Keys come in alphabetical order. A secret shows only whether it is set, a plain setting its
    // value.
    EXPECT_EQ(described, "ads_sdk_key=(unset), api_url=http://a, attribution_dev_key=(set), push_token=(unset)");
    EXPECT_EQ(log.Dump().find("S3cr3t"), std::string::npos);
}

TEST_F(DeploymentSettingsTest, ABrokenOrMissingFileLeavesSettingsEmptyWithAReason) {
    // JSON that breaks off, a list instead of an object, and a number where a text belongs.
    for (const char* file : {"{\"api_url\": ", "[\"api_url\"]", "{\"api_url\": 8460}"}) {
        Ship(file);
        engine::LogCapture log;
        DeploymentSettings::Load();
        EXPECT_EQ(GameConfigKey::kAPIURL(), "") << file;
        EXPECT_NE(log.Dump().find("deployment.json"), std::string::npos) << file;
    }
    std::filesystem::remove(assets / "deployment.json");
    DeploymentSettings::Load();
    EXPECT_EQ(GameConfigKey::kAPIURL(), "");
}

}  // namespace
}  // namespace game
