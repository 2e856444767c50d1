// The web game as a phone's browser downloads it from the game's server.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/store/file_io.h"
#include "tests/support/local_game_server.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LocalGameServer;

// Unpacks with zlib directly, independent of the HTTP client's own inflating. Damaged or cut-off
// input gives an empty string, never a part of the text.
std::string Gunzip(const std::string& bytes) {
    z_stream stream{};
    // 15 asks for the largest window, 32 KiB; adding 16 makes zlib expect a gzip header and
    // trailer, so a bare zlib stream fails.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return {};
    std::string out;
    char chunk[1 << 14];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int result = Z_OK;
    // Each round offers 16 KiB of room and goes on while inflate reports progress. Input that
    // stops too early ends the loop with an error code and not with Z_STREAM_END, which the return
    // below tells apart.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the room left over, so the difference is what this round produced. The last
        // round's bytes are added too, as the result is checked only afterwards.
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

// A bundle of the shape ./web makes, with contents that compress.
class WebBundleRoutes : public testing::Test {
protected:
    // Clears what an earlier run may have left, and makes the fonts folder before the file that
    // goes into it. If a file cannot be written, the ASSERT returns and the test's body does not
    // run.
    void SetUp() override {
        fs::remove_all(bundle_);
        fs::create_directories(bundle_ / "fonts");
        for (const auto& [name, text] : files_) ASSERT_TRUE(engine::WriteFileAtomic(bundle_ / name, text));
        server_ = std::make_unique<LocalGameServer>("web_bundle", LocalGameServer::Setup::Serving(bundle_));
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
    }
    // The client goes first, while its server still runs, and the files last, when nothing serves
    // them any more. The bundle lies outside the server's own folder, so it has to be removed
    // here.
    void TearDown() override {
        client_.reset();
        server_.reset();
        fs::remove_all(bundle_);
    }

    const fs::path bundle_ = fs::temp_directory_path() / ("pm_web_bundle_" + std::to_string(::getpid()));
    // Names are relative to the bundle. The wasm entry passes its length of 4 because the text
    // starts with a zero byte, which would otherwise end it at once.
    const std::vector<std::pair<std::string, std::string>> files_ = {
        {"index.html", "<!doctype html>" + std::string(2000, ' ') + "</html>"},
        {"page.js", "var x = 1;" + std::string(2000, ';')},
        {"pairmatch.wasm", std::string("\0asm", 4) + std::string(5000, '\x01')},
        {"pairmatch.data", std::string(5000, 'd')},
        {"manifest.webmanifest", "{\"name\": \"Pair Match 3D\"}" + std::string(100, ' ')},
        {"icon.svg", "<svg/>"},
        {"fonts/VL-Gothic-Regular.ttf", std::string(5000, 'f')},
    };
    std::unique_ptr<LocalGameServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(WebBundleRoutes, EachFileComesWithItsTypeAndTheBinariesGzippedForBrowsersThatTakeIt) {
    // The path and the file are separate columns because "/" stands for index.html; in the other
    // rows they agree.
    const struct {
        const char* path;
        const char* file;
        const char* type;
    } kCases[] = {
        {"/", "index.html", "text/html; charset=utf-8"},
        {"/page.js", "page.js", "text/javascript; charset=utf-8"},
        {"/pairmatch.wasm", "pairmatch.wasm", "application/wasm"},
        {"/pairmatch.data", "pairmatch.data", "application/octet-stream"},
        {"/manifest.webmanifest", "manifest.webmanifest", "application/manifest+json"},
        {"/icon.svg", "icon.svg", "image/svg+xml"},
        {"/fonts/VL-Gothic-Regular.ttf", "fonts/VL-Gothic-Regular.ttf", "font/ttf"},
    };
    for (const auto& c : kCases) {
        const std::string original = engine::ReadFile(bundle_ / c.file).value();
        auto gzipped = client_->Get(c.path, {{"Accept-Encoding", "gzip"}});
        ASSERT_TRUE(gzipped) << c.path;
        EXPECT_EQ(gzipped->status, 200) << c.path;
        EXPECT_EQ(gzipped->get_header_value("Content-Type"), c.type) << c.path;
        // The client inflates what came gzipped: the bytes must be the file's.
        EXPECT_EQ(gzipped->body, original) << c.path;
        // "identity" says that the browser takes no compression: the answer must be the plain
        // bytes and must not claim an encoding.
        auto plain = client_->Get(c.path, {{"Accept-Encoding", "identity"}});
        ASSERT_TRUE(plain) << c.path;
        EXPECT_EQ(plain->get_header_value("Content-Encoding"), "") << c.path;
        EXPECT_EQ(plain->body, original) << c.path;
    }
}

TEST_F(WebBundleRoutes, TheProgramGoesOutGzippedAndSmall) {
    httplib::Client raw("127.0.0.1", server_->Port());
    // Otherwise the client would inflate the body by itself, and the size below would be that of
    // the file.
    raw.set_decompress(false);
    auto reply = raw.Get("/pairmatch.wasm", {{"Accept-Encoding", "gzip, deflate"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->get_header_value("Content-Encoding"), "gzip");
    // Tells caches in between that the answer depends on this header, so a gzipped copy is not
    // given to a browser that cannot read it.
    EXPECT_EQ(reply->get_header_value("Vary"), "Accept-Encoding");
    // The file has 5004 bytes, 5000 of them the same, so gzip brings it far below 200.
    EXPECT_LT(reply->body.size(), 200u);
    EXPECT_EQ(Gunzip(reply->body), engine::ReadFile(bundle_ / "pairmatch.wasm").value());
}

TEST_F(WebBundleRoutes, ACachedFileCostsOnlyARevalidationUntilItChanges) {
    auto first = client_->Get("/pairmatch.data");
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    // "no-cache" does allow the browser to keep the file, but it has to ask with the tag before
    // each use. That is the request made next.
    EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");
    auto again = client_->Get("/pairmatch.data", {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());

    // A rebuilt bundle: a new tag and the new bytes, gzipped afresh.
    ASSERT_TRUE(engine::WriteFileAtomic(bundle_ / "pairmatch.data", std::string(6000, 'e')));
    // The old tag is sent again after the file has changed in both length and content. A 304 here
    // would leave the browser with the old game, and a gzipped copy kept from before would show as
    // 5000 letters d.
    auto changed = client_->Get("/pairmatch.data", {{"If-None-Match", tag}, {"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_NE(changed->get_header_value("ETag"), tag);
    EXPECT_EQ(changed->body, std::string(6000, 'e'));
}

TEST_F(WebBundleRoutes, TheGamesOwnRoutesStayTheirsAndOtherPathsAreRefused) {
    // No file of the bundle has this name; the answer comes from the server's content and must not
    // be caught by the bundle's routes.
    auto config = client_->Get("/configs?media=&status=");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_EQ(config->get_header_value("Content-Type"), "application/json");
    // Three ways to be absent: at the top, in a folder that exists, and below folders that do not.
    for (const char* path : {"/missing.js", "/fonts/none.ttf", "/a/b/c.js"}) {
        auto reply = client_->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
    }
    auto climbing = client_->Get("/fonts/../../etc/passwd");
    ASSERT_TRUE(climbing);
    // A path that climbs out with ".." gets 400, not the 404 of a file that is merely absent.
    EXPECT_EQ(climbing->status, 400);
}

TEST(WebBundleMissing, TheAddressSaysHowToBuildTheGame) {
    // Without a Setup the server looks for its bundle in a folder that is not there, so the result
    // does not depend on whether ./web was run on this machine.
    LocalGameServer server("web_bundle_missing");
    httplib::Client client("127.0.0.1", server.Port());
    auto reply = client.Get("/");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
    EXPECT_NE(reply->body.find("./web"), std::string::npos);
}

}  // namespace
