/*
 * Loads pages into a web view from a temporary file and from a small HTTP server on the loopback
 * address, then checks the view's state and the colours it draws. The server answers on its own
 * thread while the test steps frames until loading ends. A page in two colours makes the scroll
 * position readable from single pixels, and the later tests feed broken, endless or enormous
 * replies.
 */
#include "StageTest.h"

#include "desktop/Folders.h"
#include "engine/Format.h"
#include "engine/SoftwareRenderer.h"
#include "engine/WebView.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <thread>

namespace engine {
namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};
/// A red screenful, then a blue one.
constexpr std::string_view TwoScreens = "<body style='margin:0'><div style='height:450px;background:red'>Hello</div>"
                                        "<div style='height:450px;background:blue'></div>";

/// Answers every request on the loopback address with the same bytes. With none it keeps the caller waiting.
class Server {
public:
    explicit Server(std::string bytes) : reply(std::move(bytes)) {
        // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy
        // set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        // Port 0 lets the system choose a free one, which getsockname then reports for the
        // address.
        sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof local;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
        address = format("http://127.0.0.1:%d/", ntohs(local.sin_port));
        // Started last, when the socket listens and the address is known.
        worker = std::thread([this] { serve(); });
    }
    ~Server() {
        // Makes the blocked accept fail, which ends the worker's loop. The socket is closed only
        // after the join, so the worker never uses a closed descriptor. With an empty reply the
        // join also waits until the caller hangs up.
        shutdown(listener, SHUT_RDWR);
        worker.join();
        close(listener);
    }

    std::string address;
    // Atomic because the worker counts while the test thread reads.
    std::atomic<int> requests = 0;

private:
    void serve() {
        for (int caller = 0; (caller = accept(listener, nullptr, nullptr)) >= 0; close(caller)) {
            ++requests;
            std::array<char, 4096> request{};
            // With a reply to give, one read is enough. With none, it goes on reading until the
            // caller closes the connection.
            while (recv(caller, request.data(), request.size(), 0) > 0 && reply.empty()) {
            }
            // The flag turns a caller that has already left into an error result instead of a
            // signal that would end the process. Closing afterwards marks the end of a body sent
            // without a length.
            send(caller, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread worker;
};

// Each header passed in must bring its own line end, because the format adds only the blank line
// before the body.
std::string ok(std::string_view body, std::string_view headers = "") {
    return format("HTTP/1.1 200 OK\r\n%s\r\n%s", headers, body);
}

std::string redirectTo(std::string_view address) {
    return format("HTTP/1.1 302 Found\r\nLocation: %s\r\n\r\n", address);
}

class WebViewTest : public StageTest {
protected:
    // The temporary stream closes at the end of the statement, so the page is fully written before
    // a test opens it.
    WebViewTest() { std::ofstream(file) << TwoScreens; }

    WebView::State open(const std::string& address) {
        view->load(address);
        return settle();
    }

    // Has no limit of its own: it counts on the view to end every load as shown or failed. The
    // short sleep gives the fetch real time to proceed.
    WebView::State settle() {
        while (view->state() == WebView::State::Loading) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return view->state();
    }

    static Color colorAt(Vec2 point) {
        SoftwareRenderer renderer({320, 180});
        director().draw(renderer);
        return renderer.colorAt(point);
    }

    kickvolt::TemporaryFolder folder;
    // The space, the apostrophe and the # have to be escaped in an address; a bare # would start a
    // fragment. The folder is declared first because this path needs it.
    std::string file = folder.path() + "/what's new #1.html";
    Shared<WebView> view = scene->add(makeWebView({{1280, 720}, "fonts/08SeoulNamsanEB.ttf"}));
};

TEST_F(WebViewTest, ScrollsWithinThePageAndBlocksWhatLiesBehind) {
    // Placed behind the view, right under the point tapped below.
    scene->add(makeMenu({squareButton({600, 300}, [] { ADD_FAILURE() << "tapped through the view"; })}), -1);
    ASSERT_EQ(open(fileAddress(file)), WebView::State::Shown);
    tap({600, 300});
    EXPECT_EQ(colorAt({600, 10}), Red);

    // Heights count from the bottom. Dragging up by 300 lifts the page as far, so blue fills the
    // lowest 300 and red begins above.
    input().press({600, 100});
    input().release({600, 400});
    EXPECT_EQ(colorAt({600, 290}), Blue);
    EXPECT_EQ(colorAt({600, 310}), Red);

    // Only 420 of the page is left below, so the wheel stops at its end.
    input().wheel({600, 300}, -1000);
    EXPECT_EQ(colorAt({600, 10}), Blue);
    EXPECT_EQ(colorAt({600, 710}), Blue);

    view->reload();
    settle();
    EXPECT_EQ(colorAt({600, 10}), Red);
}

TEST_F(WebViewTest, FetchesNothingWhileHiddenAndFollowsRedirects) {
    host.inRealTime = false;
    const Server page(ok(TwoScreens));
    // Only the redirect's target holds the page, so red on screen proves that it was followed.
    const Server front(redirectTo(page.address));
    view->setVisible(false);
    view->load(front.address);
    frames(3);
    EXPECT_EQ(front.requests, 0);

    view->setVisible(true);
    frames(1);
    EXPECT_EQ(colorAt({600, 300}), Red);
}

TEST_F(WebViewTest, RefusesWhatIsNotAWholePageOfModestSize) {
    for (const std::string& reply : {
             // In turn: fewer bytes than declared, one byte over a mebibyte, a chunk size that is
             // not hexadecimal, no HTTP at all, an error status, a redirect from the web to a
             // local file, and a redirect to itself that would never end.
             ok("short", "Content-Length: 5000\r\n"),
             ok(std::string(1024 * 1024 + 1, ' ')),
             ok("zz\r\nnot a chunk", "Transfer-Encoding: chunked\r\n"),
             std::string("\x01\xff no protocol at all"),
             std::string("HTTP/1.1 404 Not Found\r\n\r\n<p>Nothing here"),
             redirectTo(fileAddress(file)),
             redirectTo("/"),
         }) {
        const Server server(reply);
        EXPECT_EQ(open(server.address), WebView::State::Failed) << reply.substr(0, 60);
    }
    // The last one is readable but has no end.
    for (const char* address : {"", "ftp://127.0.0.1/", "file:///no/such/page", "file:///dev/zero"})
        EXPECT_EQ(open(address), WebView::State::Failed) << address;
}

TEST_F(WebViewTest, FramesGoOnWhileAServerHangs) {
    const Server server("");
    view->load(server.address);
    while (server.requests == 0 && view->state() == WebView::State::Loading) frames(1);
    frames(10);
    EXPECT_EQ(view->state(), WebView::State::Loading);
    EXPECT_EQ(settle(), WebView::State::Failed);
}

TEST_F(WebViewTest, SurvivesHostileMarkup) {
    std::string noise;
    std::string nested;
    for (int i = 0; i < 50'000; ++i) {
        noise += static_cast<char>(host.random());
        nested += "<table><td>";
    }
    const std::string huge = "<p style='font-size:1e9px;margin-left:-2e9px;width:2e9px'>" + std::string(9000, 'W');
    for (const std::string& body : {noise, nested, huge}) {
        const Server server(ok(body));
        // The result does not matter here. Loading must come to an end, and the drawing below must
        // get through whatever layout came of it.
        open(server.address);
        colorAt({0, 0});
    }
    EXPECT_EQ(open(fileAddress(file)), WebView::State::Shown);
}

} // namespace
} // namespace engine
