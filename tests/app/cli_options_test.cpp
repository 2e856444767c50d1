/*
 * Checks ParseCli from both sides: accepted command lines must fill in the options, and refused
 * ones must give an error that mentions what was wrong. Each call parses its own argument list, so
 * no case depends on another. Only the returned options and error are read; no game is started.
 */
#include <gtest/gtest.h>

#include "app/cli_options.h"

using app::ParseCli;

namespace {

TEST(CliOptions, ReadsEveryOption) {
    auto parse = ParseCli({"--headless", "--frames", "300", "--seed", "42", "--data-dir", "/tmp/x", "--verbose"});
    ASSERT_FALSE(parse.error);
    EXPECT_TRUE(parse.options.headless);
    EXPECT_EQ(parse.options.frames, 300);
    EXPECT_EQ(parse.options.seed, 42u);
    EXPECT_EQ(parse.options.dataDir, "/tmp/x");
    EXPECT_TRUE(parse.options.verbose);
    auto window = ParseCli({"--screenshot", "/tmp/a.png", "--fps", "30", "--list-models", "--size", "1080x2400",
                            "--notch", "96", "--picture-scale", "0.5"});
    ASSERT_FALSE(window.error);
    EXPECT_EQ(window.options.width, 1080);
    EXPECT_EQ(window.options.height, 2400);
    EXPECT_EQ(window.options.notch, 96);
    EXPECT_EQ(window.options.screenshot, "/tmp/a.png");
    EXPECT_EQ(window.options.fps, 30);
    EXPECT_TRUE(window.options.listModels);
    EXPECT_EQ(window.options.pictureScale, 0.5f);
    // The first command line left this option out, and an empty optional keeps "not given" apart
    // from a given scale.
    EXPECT_FALSE(parse.options.pictureScale) << "unset unless given";
    // The data folder is needed here: --start-level without --data-dir is refused, as the next
    // test checks.
    auto bot = ParseCli({"--autoplay", "--player", "slower", "--start-level", "40", "--data-dir", "/tmp/y"});
    ASSERT_FALSE(bot.error) << *bot.error;
    EXPECT_EQ(bot.options.player, "slower");
    EXPECT_EQ(bot.options.startLevel, 40);
    // Without --player the choice falls back to oracle.
    EXPECT_EQ(ParseCli({"--autoplay"}).options.player, "oracle");
    auto online = ParseCli({"--api-url", "https://game.example", "--referrer", "af_status=Non-organic&media_source=x"});
    ASSERT_FALSE(online.error);
    EXPECT_EQ(online.options.apiUrl, "https://game.example");
    EXPECT_EQ(online.options.referrer, "af_status=Non-organic&media_source=x");
    EXPECT_FALSE(ParseCli({}).options.referrer);
    EXPECT_EQ(ParseCli({"--from-notification", "12"}).options.fromNotification, 12);
    EXPECT_FALSE(ParseCli({}).options.fromNotification);
}

TEST(CliOptions, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // Text the error must contain, such as the option at fault, the kind of value that is
        // missing or the rejected value.
        const char* mentions;
    };
    // The value 12x shows that leading digits are not enough for a number. The 0 for --start-level
    // comes with a data folder, so that only the value can be at fault. A notch of 1300 is refused
    // even when the size given is 1080x2400.
    for (const Case& c : {Case{{"--frames"}, "--frames"}, Case{{"--frames", "-3"}, "-3"},
                          Case{{"--frames", "12x"}, "12x"}, Case{{"--seed", "abc"}, "abc"},
                          Case{{"--bogus"}, "--bogus"}, Case{{"--data-dir"}, "folder"}, Case{{"--fps", "45"}, "45"},
                          Case{{"--screenshot"}, "file"}, Case{{"--player", "robot"}, "robot"},
                          Case{{"--start-level", "0", "--data-dir", "/tmp/y"}, "'0'"},
                          Case{{"--start-level", "5"}, "--data-dir"}, Case{{"--api-url"}, "address"},
                          Case{{"--referrer"}, "referrer"}, Case{{"--from-notification"}, "notification id"},
                          Case{{"--from-notification", "0"}, "'0'"}, Case{{"--from-notification", "x1"}, "x1"},
                          Case{{"--size", "1080"}, "1080"},
                          Case{{"--size", "10x10"}, "10x10"}, Case{{"--size", "1080x-5"}, "1080x-5"},
                          Case{{"--notch", "-1"}, "-1"}, Case{{"--notch", "500"}, "500"},
                          Case{{"--size", "1080x2400", "--notch", "1300"}, "1300"},
                          Case{{"--picture-scale", "0.1"}, "0.1"}, Case{{"--picture-scale", "2"}, "2"}}) {
        auto parse = ParseCli(c.args);
        // Stops the test if the line was accepted, since the next check dereferences the error.
        ASSERT_TRUE(parse.error) << c.args.front();
        EXPECT_NE(parse.error->find(c.mentions), std::string::npos) << *parse.error;
    }
}

}  // namespace
