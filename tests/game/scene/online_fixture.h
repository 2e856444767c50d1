#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/store/file_io.h"
#include "game/data/global_config.h"
#include "tests/game/scene/game_fixture.h"
#include "tests/support/local_game_server.h"
#include "tests/support/scripted_http_server.h"
#include "tests/game/scene/tracked_events.h"

namespace game::testing {

// The real game talking to a server on 127.0.0.1: the game's own (see
// tests/support/local_game_server.h) or a scripted one. Counts the
// configuration finishes and can hold the network so that the test's clock
// says when answers arrive.
class OnlineFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        finishHandler_ = GlobalConfig::OnConfigUpdateFinish.Add([this] { ++finishes; });
    }
    void TearDown() override {
        GameFixture::TearDown();
        GlobalConfig::OnConfigUpdateFinish.Remove(finishHandler_);
    }

    void UseServer(const std::string& baseUrl) { DeploymentSettings::Set("api_url", baseUrl); }
    // The game's own server for this test, over a copy of its content; it
    // stops after the game is gone (whose connections it would wait for).
    testing_support::LocalGameServer& StartGameServer() {
        server_ = std::make_unique<testing_support::LocalGameServer>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        UseServer(server_->BaseUrl());
        return *server_;
    }
    // An address where nothing listens: a port that was free a moment ago.
    static std::string NoServer() {
        testing_support::ScriptedHttpServer gone;
        return gone.Url("");
    }

    // A launch, stopped on its first frame, whose server never answers the
    // configuration request; the test's clock alone moves it on.
    void LaunchWithASilentServer() {
        silent_ = std::make_unique<testing_support::ScriptedHttpServer>();
        silent_->On("/configs", testing_support::ScriptedHttpServer::NeverAnswer());
        UseServer(silent_->Url(""));
        BuildWorld();
        HoldNetwork();
    }

    engine::HttpClient& Http() { return world->runtime.Http(); }
    // From now on frames do not wait for the network.
    void HoldNetwork() { Http().SetFrameWait(0); }
    // Hands out answers, waiting in real time (five seconds at most), until
    // no more than `stillOut` requests are in flight; the routines waiting
    // for them resume in the next frame.
    void AwaitReplies(std::size_t stillOut = 0) {
        for (int i = 0; i < 5000 && Http().InFlight() > stillOut; ++i) {
            Http().Deliver(0);
            if (Http().InFlight() > stillOut) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_LE(Http().InFlight(), stillOut);
    }

    std::string DataFile(std::string_view name) {
        auto path = engine::DataFolder::Current().Resolve(name);
        return path ? engine::ReadFile(*path).value_or("") : "";
    }
    bool HasDataFile(std::string_view name) {
        auto path = engine::DataFolder::Current().Resolve(name);
        return path && engine::FileExists(*path);
    }
    void WriteDataFile(std::string_view name, const std::string& text) {
        engine::DataFolder::Current().CreateFolder("/data");
        ASSERT_TRUE(engine::DataFolder::Current().Writable());
        ASSERT_TRUE(engine::WriteFileAtomic(*engine::DataFolder::Current().Resolve(name), text));
    }
    GameConfigModel& Config() { return GlobalConfig::GetGameConfig(); }
    
    int finishes = 0;

private:
    int finishHandler_ = 0;
    std::unique_ptr<testing_support::LocalGameServer> server_;
    std::unique_ptr<testing_support::ScriptedHttpServer> silent_;
};

}  // namespace game::testing
