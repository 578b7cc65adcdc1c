/*
 * Checks how a web page is turned into plain text and how the panel shows it inside the game. Page
 * text is tested alone, as a function from HTML to a string. The panel is reached through the app
 * shell, which has to display it before an address is given. A page that fails to load or is too
 * large leaves an explanation in the panel instead.
 */
#include "WebPanel.h"

#include <httplib.h>

#include <thread>

#include "PageText.h"
#include "core/platform/AppShell.h"
#include "core/platform/ClientSettings.h"
#include "render/Label.h"
#include "support/GameTest.h"

namespace kavo::test {
namespace {

using WebPanelTest = GameTest;

// Title and style are dropped, and runs of white space shrink to one space. Entities are decoded
// once, so "&amp;amp;" ends as "&amp;", while the unknown "&c" stays and an unclosed tag vanishes.
TEST(PageText, KeepsTheWordsAndTheBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"<html><head><title>T</title><style>p{}</style></head><body>\n<H1>News</H1> <p class=a>One\n  two</p>",
         "News\n\nOne two"},
        {"a<br/>b <b>c</b><ul><li> d</li><li>e</li></ul>f", "a\nb c\n\n- d\n- e\n\nf"},
        {"1 &lt; 2 &amp;amp; &c <broken", "1 < 2 &amp; &c"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(desktop::pageText(html), text);
}

TEST_F(WebPanelTest, ShowsAPageOrWhyItCannot) {
    waitForState(StateId::Logo);
    appShell().displayWebView(33, 83, 418, 300);
    EXPECT_EQ(ofClass<desktop::WebPanel>().matches().at(0).box, Rect(33, 83, 418, 300));

    appShell().updateURL(g_clientSettings.noticeHost + "/nothing.html");
    waitFor(textWith("could not be loaded"), 2);

    // The same panel takes a new address after a failure, without being displayed again.
    appShell().updateURL(g_clientSettings.noticeHost + "/billboardandroid/mainrepair.html");
    step();
    // The first letter is left out, so the word matches with a capital or without.
    EXPECT_TRUE(sees(textWith("aintenance").in<desktop::WebPanel>()));
    EXPECT_FALSE(sees("<"));
    screenshot("web-panel");

    appShell().removeWebView();
    EXPECT_FALSE(sees<desktop::WebPanel>());
}

TEST_F(WebPanelTest, APageTooLargeToShowIsNotLoaded) {
    httplib::Server site;
    site.Get("/huge.html", [](const httplib::Request&, httplib::Response& response) {
        // 2 << 20 is 2,097,152 bytes, or 2 MiB.
        response.set_content(std::string(std::size_t{2} << 20, 'a'), "text/html");
    });
    // Binding before the thread starts makes the port known here, and any free port will do.
    const int port = site.bind_to_any_port("127.0.0.1");
    std::thread serving([&site] { site.listen_after_bind(); });
    waitForState(StateId::Logo);
    appShell().displayWebView(33, 83, 418, 300);
    appShell().updateURL("http://127.0.0.1:" + std::to_string(port) + "/huge.html");
    waitUntil([&] { return find(textWith("could not be loaded")) != nullptr; });
    // stop() makes listen_after_bind return; without it join() would wait forever.
    site.stop();
    serving.join();
}

}  // namespace
}  // namespace kavo::test
