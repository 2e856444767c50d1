/*
 * Checks how a command line becomes server options, in two steps. ParseServerArgs reads the
 * arguments and reports what it cannot use through error, without choosing folders;
 * WithDefaultFolders then fills in the folders that were left empty.
 */
#include <gtest/gtest.h>

#include "server/server_options.h"

namespace server {
namespace {

TEST(ServerOptions, ReadsFoldersAddressAndPortAndRefusesWhatIsUnusable) {
    ServerArgsParse defaults = ParseServerArgs({});
    ASSERT_FALSE(defaults.error);
    EXPECT_EQ(defaults.options.host, "127.0.0.1");
    EXPECT_EQ(defaults.options.port, kDefaultPort);

    ServerArgsParse all =
        ParseServerArgs({"--content", "/srv/c", "--data-dir", "/srv/d", "--host", "0.0.0.0", "--port", "0"});
    ASSERT_FALSE(all.error) << *all.error;
    EXPECT_EQ(all.options.content, "/srv/c");
    EXPECT_EQ(all.options.dataDir, "/srv/d");
    EXPECT_EQ(all.options.host, "0.0.0.0");
    EXPECT_EQ(all.options.port, 0);

    // Each row has one fault: 65536 is one above the highest port, "80x" starts as a number but
    // does not end as one, "--content" has nothing after it and "--host" has an empty value. Only
    // the start of the message is compared.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {{{"--port", "65536"}, "--port takes"}, {{"--port", "80x"}, "--port takes"},
               {{"--port", "-1"}, "--port takes"},    {{"--content"}, "--content needs"},
               {{"--host", ""}, "--host needs"},      {{"--verbose"}, "unknown option '--verbose'"}};
    for (const Case& c : bad) {
        ServerArgsParse parse = ParseServerArgs(c.args);
        ASSERT_TRUE(parse.error) << c.args[0];
        EXPECT_NE(parse.error->find(c.error), std::string::npos) << *parse.error;
    }
}

TEST(ServerOptions, FoldersLeftOpenGetTheGamesContentAndAPerUserDataFolder) {
    ServerOptions filled = WithDefaultFolders({});
    EXPECT_TRUE(std::filesystem::exists(filled.content / "configs.json")) << filled.content;
    EXPECT_EQ(filled.dataDir.filename(), "pairmatch-server");
}

}  // namespace
}  // namespace server
