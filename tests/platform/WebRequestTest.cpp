/*
 * Runs real requests against a small HTTP server owned by the fixture, which picks its reply by
 * path. A test starts a request with get(), which returns at once, then drives it to its end with
 * waitFor(), or with repeated pollAll() calls as a frame loop would, and reads the outcome
 * afterwards. Good replies, error statuses, bodies at and over the size limit, silence, refused
 * connections and non-HTTP addresses are covered.
 */
#include "platform/WebRequest.h"
#include "support/LevelServerBuild.h"

#include "support/TestHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using platform::WebRequest;

namespace {

constexpr size_t kMax = 64 * 1024;

class WebRequestTest : public ::testing::Test {
protected:
    // Paths not listed fall through to the 404, which /level99.xml and /missing rely on. The sizes
    // sit on both sides of kMax: /exact is 65536 bytes and /big 65537.
    TestHttpServer server{[](const std::string& path) -> TestHttpServer::Reply {
        if (path == "/level0.xml") return {200, "<XMLLevel/>"};
        if (path == "/exact") return {200, std::string(kMax, 'e')};
        if (path == "/big") return {200, std::string(kMax + 1, 'b')};
        if (path == "/big-unannounced") return {200, std::string(3 * kMax, 'u'), false};
        if (path == "/hang") return {200, "", true, true};
        return {404, "not here"};
    }};
};

} // namespace

TEST_F(WebRequestTest, FetchesADocument) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto request = WebRequest::get(server.url("/level0.xml"));
    WebRequest::waitFor(request);
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "<XMLLevel/>");
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, HttpErrorStatusIsAFailure) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto request = WebRequest::get(server.url("/level99.xml"));
    WebRequest::waitFor(request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), 404);
    EXPECT_NE(request->error().find("404"), std::string::npos) << request->error();
}

struct SizeCase {
    const char* path;
    bool ok;
};

class WebRequestSizeTest : public WebRequestTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WebRequestSizeTest, BodyOverTheLimitFailsInsteadOfBeingCut) {
    SKIP_WITHOUT_LEVEL_SERVER();
    // The limit is inclusive: a body of exactly kMax bytes must succeed, and one byte more must
    // fail.
    auto request = WebRequest::get(server.url(GetParam().path), 10, kMax);
    WebRequest::waitFor(request);
    EXPECT_EQ(request->succeeded(), GetParam().ok) << request->error();
    if (GetParam().ok) {
        EXPECT_EQ(request->text().size(), kMax);
    } else {
        EXPECT_NE(request->error().find("larger than"), std::string::npos) << request->error();
        // No cut-off prefix may be left behind, or a caller could take part of a document for the
        // whole.
        EXPECT_EQ(request->text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, WebRequestSizeTest,
                         ::testing::Values(SizeCase{"/exact", true}, SizeCase{"/big", false},
                                           SizeCase{"/big-unannounced", false}),
                         [](const auto& info) {
                             // The + 1 skips the leading slash and the erase drops hyphens, since
                             // GoogleTest accepts neither in a test name: /big-unannounced becomes
                             // bigunannounced.
                             std::string name = info.param.path + 1;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto request = WebRequest::get(server.url("/hang"), 0.3);
    EXPECT_FALSE(request->isDone()); // get() itself does not wait
    WebRequest::waitFor(request);
    EXPECT_FALSE(request->succeeded());
    // The status stays 0 because no HTTP answer came, unlike a 404, which is one.
    EXPECT_EQ(request->status(), 0);
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, RefusedConnectionFails) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto request = WebRequest::get("http://127.0.0.1:" + std::to_string(TestHttpServer::unusedPort()) + "/x");
    WebRequest::waitFor(request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, OnlyHttpAddressesAreFetched) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto request = WebRequest::get("file:///etc/passwd");
    WebRequest::waitFor(request);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->text(), "");
}

// The frame loop only calls pollAll(): requests finish that way, and one dropped early is simply forgotten.
TEST_F(WebRequestTest, PollAllDrivesEveryLiveRequest) {
    SKIP_WITHOUT_LEVEL_SERVER();
    auto a = WebRequest::get(server.url("/level0.xml"));
    auto b = WebRequest::get(server.url("/missing"));
    auto dropped = WebRequest::get(server.url("/hang"));
    // Released before the first pollAll(), so the loop below runs without it and waits for a and b
    // alone.
    dropped.reset();
    // The bound keeps a stuck request from hanging the test: 5000 frames, each sleeping at least 1
    // ms, give five seconds or more before the checks below fail.
    for (int frame = 0; frame < 5000 && !(a->isDone() && b->isDone()); ++frame) {
        WebRequest::pollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(a->succeeded()) << a->error();
    EXPECT_EQ(a->text(), "<XMLLevel/>");
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(b->status(), 404);
    a->poll(); // polling a finished request changes nothing
    EXPECT_EQ(a->text(), "<XMLLevel/>");
}
