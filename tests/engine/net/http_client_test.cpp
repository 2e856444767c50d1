// The HTTP client against peers of the tests' own on 127.0.0.1: what comes
// back, the limits it keeps, and that results reach only living callers on
// the main thread.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/loop/engine.h"
#include "engine/loop/headless_driver.h"
#include "engine/net/http_client.h"
#include "engine/net/percent_encoding.h"
#include "tests/support/scripted_http_server.h"
#include "tests/support/self_signed_cert.h"

using namespace engine;
using testing_support::ScriptedHttpServer;

namespace {

// A scene component that awaits one request and keeps what came back. An empty reply means the
// routine has not been resumed yet, which is what the tests wait on. Destroying its object ends
// the routine with it.
class Fetcher : public Component {
public:
    std::optional<HttpResponse> reply;
    std::thread::id deliveredOn;

    // The request is taken by value so that it lives in the coroutine's own frame; a reference
    // could dangle once the routine is suspended and the caller has returned.
    Routine Fetch(HttpRequest request) {
        HttpResponse response = co_await HttpClient::Current().Send(std::move(request));
        deliveredOn = std::this_thread::get_id();
        reply = std::move(response);
    }
};

// One engine on a manual clock, one client registered as its system and one scripted server for
// each test. The engine is declared before the client and the driver, which are therefore
// destroyed first.
class HttpClientTest : public testing::Test {
protected:
    ManualClock clock;
    Engine engine{&clock};
    HttpClient http;
    HeadlessDriver driver{engine, clock};
    ScriptedHttpServer server;

    HttpClientTest() { engine.AddSystem(http); }
    // The scene goes first, so routines and callback owners end while the client is still there.
    // The client is then taken out of the engine, because as a later member it is destroyed before
    // the engine is.
    ~HttpClientTest() override {
        engine.ResetScene();
        engine.RemoveSystem(http);
    }

    Fetcher& NewFetcher() { return engine.GetScene().CreateObject("Fetcher").AddComponent<Fetcher>(); }

    // Sends from a routine and runs frames that each wait for the network
    // until the reply is in.
    HttpResponse Fetch(HttpRequest request) {
        Fetcher& fetcher = NewFetcher();
        fetcher.StartRoutine(fetcher.Fetch(std::move(request)));
        http.SetFrameWait(30);
        driver.RunUntil([&] { return fetcher.reply.has_value(); }, 5);
        // Back to frames that do not wait, so a test that goes on to run its own frames is not
        // held up by the network.
        http.SetFrameWait(0);
        EXPECT_TRUE(fetcher.reply.has_value());
        // With no reply the expectation above has already failed the test; the empty response lets
        // the caller finish its checks without reading an unset optional.
        return fetcher.reply.value_or(HttpResponse{});
    }
    // The timeout travels with the request, so a test about slow peers can shorten it without
    // changing the client for others.
    HttpResponse Get(const std::string& path, double timeout = 10) {
        HttpRequest request;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return Fetch(request);
    }
};

TEST_F(HttpClientTest, AnswersArriveAsStatusAndBodyWhateverTheStatus) {
    // Not valid UTF-8 on purpose: ff and fe never occur in it, and c3 opens a two-byte sequence
    // that 28 does not continue. The body must come back byte for byte, neither repaired nor
    // refused.
    const std::string notUtf8 = "\xff\xfe{\"a\":\xc3\x28}";
    server.On("/ok", ScriptedHttpServer::Reply(200, "{\"fine\":true}"));
    server.On("/missing", ScriptedHttpServer::Reply(404, "<html>not found</html>"));
    server.On("/broken", ScriptedHttpServer::Reply(500, "<html>oops</html>"));
    server.On("/bytes", ScriptedHttpServer::Reply(200, notUtf8));
    // The last path has no script, so the server's own 404 answers it. An error status is still an
    // answer: networkError stays false and only Succeeded tells the 200s from the rest.
    struct Case {
        const char* path;
        int status;
        std::string body;
    } cases[] = {{"/ok", 200, "{\"fine\":true}"},
                 {"/missing", 404, "<html>not found</html>"},
                 {"/broken", 500, "<html>oops</html>"},
                 {"/bytes", 200, notUtf8},
                 {"/nothing-here", 404, "not here"}};
    for (const Case& c : cases) {
        HttpResponse r = Get(c.path);
        EXPECT_FALSE(r.networkError) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_EQ(r.Succeeded(), c.status == 200) << c.path;
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedFiveTimesAtMost) {
    server.On("/final", ScriptedHttpServer::Reply(200, "arrived"));
    // Each hop points to the one below it and hop1 to /final, so /hopN takes N redirects: /hop5
    // uses exactly the five allowed and /hop6 needs one more.
    for (int i = 1; i <= 6; ++i)
        server.On("/hop" + std::to_string(i),
                  ScriptedHttpServer::RedirectTo(i == 1 ? "/final" : "/hop" + std::to_string(i - 1)));
    server.On("/loop", ScriptedHttpServer::RedirectTo("/loop"));

    HttpResponse five = Get("/hop5");
    EXPECT_FALSE(five.networkError) << five.error;
    EXPECT_EQ(five.body, "arrived");

    // Six hops would arrive if followed further, while the loop never would; both must end with
    // the same kind of error.
    for (const char* path : {"/hop6", "/loop"}) {
        HttpResponse r = Get(path);
        EXPECT_TRUE(r.networkError) << path;
        EXPECT_NE(r.error.find("redirect"), std::string::npos) << r.error;
    }
}

TEST_F(HttpClientTest, ABodyOverEightMebibytesIsCutOffAsAnError) {
    // 50 << 20 is 52,428,800 bytes, far beyond the limit of 8 MiB, which is 8,388,608.
    constexpr std::size_t kFifty = std::size_t{50} << 20;
    server.On("/announced", ScriptedHttpServer::BigBody(kFifty, true));
    server.On("/unannounced", ScriptedHttpServer::BigBody(kFifty, false));
    server.On("/at-limit", ScriptedHttpServer::BigBody(kHttpMaxBodyBytes, false));
    for (const char* path : {"/announced", "/unannounced"}) {
        HttpResponse r = Get(path);
        EXPECT_TRUE(r.networkError) << path;
        EXPECT_EQ(r.error, "response body over 8 MiB") << path;
        // What had arrived before the cut is not handed out, so a caller cannot take a partial
        // body for a whole one.
        EXPECT_TRUE(r.body.empty());
    }
    // The limit itself is allowed: a body of exactly kHttpMaxBodyBytes arrives complete, and only
    // a larger one is an error.
    HttpResponse full = Get("/at-limit");
    EXPECT_FALSE(full.networkError) << full.error;
    EXPECT_EQ(full.body.size(), kHttpMaxBodyBytes);
}

TEST_F(HttpClientTest, SilentAndTricklingPeersEndAtTheTimeOut) {
    server.On("/silent", ScriptedHttpServer::NeverAnswer());
    server.On("/trickle", ScriptedHttpServer::Trickle(std::string(100, 'x'), 1.0));
    for (const char* path : {"/silent", "/trickle"}) {
        // Real time is measured here, since the fixture's clock is a manual one and says nothing
        // about how long the network took.
        const auto begin = std::chrono::steady_clock::now();
        HttpResponse r = Get(path, 0.5);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        EXPECT_TRUE(r.networkError) << path;
        // The first letter is left out so that both "Timed out" and "timed out" match.
        EXPECT_NE(r.error.find("imed out"), std::string::npos) << r.error;
        // Ten times the requested 0.5 seconds, which leaves room for a slow machine and still
        // catches a request that ran on.
        EXPECT_LT(took, 5.0) << path;
    }
}

TEST_F(HttpClientTest, NoServerAndBadAddressesFailAtOnce) {
    // A port that was free a moment ago: nothing listens there now.
    int closedPort = 0;
    {
        ScriptedHttpServer gone;
        closedPort = gone.Port();
    }
    // In turn a port that refuses, a path without scheme or host, a scheme that is not HTTP, and
    // nothing at all. Each still delivers a response through the usual route, with an error text
    // and status 0, so callers need no separate path for a bad address.
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closedPort) + "/configs", std::string("/configs"),
                                  std::string("file:///etc/passwd"), std::string("")}) {
        HttpRequest request;
        request.url = url;
        HttpResponse r = Fetch(request);
        EXPECT_TRUE(r.networkError) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_EQ(r.status, 0) << url;
    }
}

TEST_F(HttpClientTest, PostsCarryTheirHeadersAndBody) {
    server.On("/events", ScriptedHttpServer::Reply(200, "stored"));
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = server.Url("/events");
    // The agent's value begins with a space of its own. It has to survive, which is why the check
    // below looks for two spaces after the colon: the separator and the value's.
    request.headers = {{"User-Agent", " android/Game/1/0.1/ABC"}, {"Content-Type", "application/json"}};
    request.body = "{\"event\":\"loading_time\"}";
    HttpResponse r = Fetch(request);
    // Stops the test here on failure, because the next line takes the last recorded request and
    // there may be none.
    ASSERT_EQ(r.body, "stored") << r.error;
    const std::string seen = server.Requests().back();
    EXPECT_EQ(seen.rfind("POST /events HTTP/1.1\r\n", 0), 0u) << seen;
    EXPECT_NE(seen.find("User-Agent:  android/Game/1/0.1/ABC\r\n"), std::string::npos) << seen;
    // The empty line ends the headers, so this match also proves that the body follows them
    // directly.
    EXPECT_NE(seen.find("\r\n\r\n{\"event\":\"loading_time\"}"), std::string::npos) << seen;
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / ("pm_tls_" + std::to_string(getpid()));
    const auto files = testing_support::WriteSelfSignedCertificate(folder);
    httplib::SSLServer tls(files.certificate.c_str(), files.privateKey.c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/configs", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    // Bound before the thread starts, so the port is already known when the address is built from
    // it.
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });

    HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/configs";
    HttpResponse r = Fetch(request);
    // listen_after_bind returns only once the server is stopped, so the join must come after this.
    // The certificate folder is deleted last, when the server no longer runs.
    tls.stop();
    serving.join();
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(r.networkError);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // The server would have answered {} to anyone who connected, so an empty body shows that the
    // handshake was refused before any content came through.
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, ResultsReachRoutinesOnTheMainThreadInALaterFrame) {
    server.On("/ok", ScriptedHttpServer::Reply(200, "yes"));
    Fetcher& fetcher = NewFetcher();
    HttpRequest request;
    request.url = server.Url("/ok");
    fetcher.StartRoutine(fetcher.Fetch(request));
    // No frame has run yet: starting the routine carries it up to its co_await, and the request is
    // already on its way.
    EXPECT_EQ(http.InFlight(), 1u);
    // A frame that does not wait hands out nothing still on its way, then
    // the reply arrives at the start of a frame, never in between.
    while (!fetcher.reply) {
        driver.RunFrames(1);
        // Frames on a manual clock take almost no real time, so the pause gives the network a
        // chance to make progress between them.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // This thread runs the frames, so being resumed on it means that the reply was handed over
    // inside a frame.
    EXPECT_EQ(fetcher.deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(fetcher.reply->body, "yes");
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpClientTest, ACallerThatGoesAwayCancelsItsRequestAndHearsNothing) {
    // The gate keeps the server from answering until it is opened, so both requests are sure to be
    // in flight when their owners are destroyed.
    ScriptedHttpServer::Gate gate;
    server.On("/held", ScriptedHttpServer::HeldReply(gate, 200, "late"));
    HttpRequest request;
    request.url = server.Url("/held");

    Fetcher& awaiting = NewFetcher();
    awaiting.StartRoutine(awaiting.Fetch(request));
    int callbacks = 0;
    Fetcher& listening = NewFetcher();
    // The second way to send: a callback tied to an owner, where the first request is awaited by a
    // routine. Both must be cancelled when the owner goes.
    http.Send(request, listening, [&](const HttpResponse&) { ++callbacks; });
    EXPECT_EQ(http.InFlight(), 2u);

    engine.GetScene().DestroyImmediate(awaiting.GetObject());
    engine.GetScene().DestroyImmediate(listening.GetObject());
    // The client gets a frame to notice that the callback's owner is gone, and then counts neither
    // request as in flight.
    driver.RunFrames(1);
    EXPECT_EQ(http.InFlight(), 0u);
    gate.Open();
    // With the gate open, three frames that wait a little give a late answer every chance to
    // arrive, so a count of zero means it was dropped and not merely slow.
    http.SetFrameWait(0.2);
    driver.RunFrames(3);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(HttpClientTest, ACallbackRunsForItsLivingOwner) {
    server.On("/ok", ScriptedHttpServer::Reply(200, "called"));
    Fetcher& owner = NewFetcher();
    std::string got;
    HttpRequest request;
    request.url = server.Url("/ok");
    http.Send(request, owner, [&](const HttpResponse& r) { got = r.body; });
    // With the wait set, the single frame below is enough: it holds until the reply is in and runs
    // the callback before it ends.
    http.SetFrameWait(30);
    driver.RunFrames(1);
    EXPECT_EQ(got, "called");
}

// Builds its own engine and client instead of using the fixture, because it checks the state
// between ending the scene and removing the client. The server and the counter stand outside the
// inner block, so they outlive the client and would still record a callback made while it shuts
// down.
TEST(HttpClientScene, ARequestStillRunningWhenTheSceneEndsIsDropped) {
    ScriptedHttpServer server;
    server.On("/silent", ScriptedHttpServer::NeverAnswer());
    int callbacks = 0;
    {
        ManualClock clock;
        Engine engine{&clock};
        HttpClient http;
        engine.AddSystem(http);
        Fetcher& fetcher = engine.GetScene().CreateObject("Fetcher").AddComponent<Fetcher>();
        HttpRequest request;
        request.url = server.Url("/silent");
        fetcher.StartRoutine(fetcher.Fetch(request));
        http.Send(request, fetcher, [&](const HttpResponse&) { ++callbacks; });
        engine.RunFrame(1.0 / 60);
        engine.ResetScene();
        EXPECT_EQ(http.InFlight(), 1u);  // the routine's wait went with its owner
        engine.RunFrame(1.0 / 60);
        EXPECT_EQ(http.InFlight(), 0u);  // and the callback's with its owner
        engine.RemoveSystem(http);
    }
    EXPECT_EQ(callbacks, 0);
}

TEST(PercentEncoding, KeepsTheUnreservedSetAndEscapesEveryOtherByte) {
    // A space becomes %20 and not a plus sign, and a plus sign is itself escaped as %2B. Bytes are
    // escaped one by one, so a letter stored as two UTF-8 bytes gives two escapes, %C3%A9. The
    // last input is built with an explicit length of 2, since a plain C string would end at its
    // zero byte.
    struct Case {
        std::string in, out;
    } cases[] = {{"", ""},
                 {"Organic", "Organic"},
                 {"Non-organic", "Non-organic"},
                 {"a.b_c~d-0", "a.b_c~d-0"},
                 {"Facebook Ads", "Facebook%20Ads"},
                 {"a&b=c?d#e/f+g%", "a%26b%3Dc%3Fd%23e%2Ff%2Bg%25"},
                 {"é", "%C3%A9"},
                 {std::string("\0\xff", 2), "%00%FF"}};
    for (const Case& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

}  // namespace
