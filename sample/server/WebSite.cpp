/*
 * Serves fixed pages and a mounted folder from a thread of its own. The constructor registers all
 * routes first and then calls `start`, which binds a free port, notes the address and returns once
 * the server runs. A handler that runs ahead of routing records each requested path and leaves the
 * answer to the routes. The destructor stops the server and joins its thread, so no handler
 * outlives the object that it points to.
 */
#include "server/WebSite.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

#include "server/PracticeServer.h"

namespace kavo::server {
namespace {

struct NoticePage {
    // The address must be a string literal or live as long, as must the other two pointers.
    const char* path;
    const char* title;
    const char* text;
};

constexpr NoticePage kNoticePages[] = {
    {"/fbinvite/webCommonUrl.php", "Welcome to Kavo",
     "<p>Gather war souls, arm them well and lead your team across the world map.</p>"
     "<p>This is the practice server: your rivals are computer players, and nothing costs real money.</p>"
     "<h2>Where to begin</h2>"
     "<p>Map: fight the story's stages for gold, experience and new heroes.</p>"
     "<p>Team: choose the four heroes who fight, and make them stronger.</p>"
     "<p>Town: meet friends, bathe in the hot spring, dig for gold and collect your rewards.</p>"
     "<p>Shop: summon heroes and open gift packs.</p>"
     "<p>In a fight, draw a line through the cards. The longer the line, the harder your heroes strike.</p>"},
    {"/fbinvite/mainnews.html", "News",
     "<p>The towers are open: see how high your team can climb.</p>"
     "<p>Sign in every day to collect gold, crystals and rare heroes.</p>"},
    {"/billboardandroid/mainrepair.html", "Maintenance",
     "<p>The servers are being looked after. Please try again in a little while.</p>"},
};

// The text goes in unescaped, since the pages bring their own tags.
std::string toHtml(const NoticePage& page) {
    return fmt::format("<!DOCTYPE html>\n<html><body>\n<h1>{}</h1>\n{}\n</body></html>\n", page.title, page.text);
}

std::string gatewayList(std::uint16_t gamePort) {
    return fmt::format("<servers>\n  <server hostname=\"{}\" port=\"{}\"/>\n</servers>\n", PracticeServer::kHost,
                       gamePort);
}

}  // namespace

WebSite::WebSite(std::uint16_t gamePort, const std::string& updateFolder)
    : m_http(std::make_unique<httplib::Server>()) {
    servePage(kGatewayListPath, gatewayList(gamePort), "text/xml");
    for (const NoticePage& page : kNoticePages) servePage(page.path, toHtml(page), "text/html; charset=utf-8");
    // An empty folder name means no mount, and the update paths then go unanswered by any route.
    // The mount fails when the folder does not exist.
    if (!updateFolder.empty() && !m_http->set_mount_point(kUpdatePath, updateFolder)) {
        throw std::runtime_error("there is no update folder " + updateFolder);
    }
    // Runs on the server's threads, also for paths that no route matches. `Unhandled` lets the
    // normal routing go on; `Handled` would end the request here.
    m_http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        requestedPaths.add(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Must stay last: whatever throws before the thread exists leaves nothing to join.
    start();
}

WebSite::~WebSite() {
    // Makes `listen_after_bind` return. Without it the join would wait forever, and without the
    // join the destruction of a running `std::thread` would end the program.
    m_http->stop();
    m_thread.join();
}

void WebSite::servePage(const char* path, std::string content, const char* type) {
    // The handler owns the content but keeps only the pointer to the type, which therefore has to
    // be a literal.
    m_http->Get(path, [content = std::move(content), type](const httplib::Request&, httplib::Response& response) {
        response.set_content(content, type);
    });
}

void WebSite::start() {
    // The library's default lets sockets share a port, and two games running at once could then be given the same.
    m_http->set_socket_options([](socket_t) {});
    m_http->set_tcp_nodelay(true);
    // Binding happens on the caller's thread, so the port is known, and a failure can be thrown,
    // before the server's thread starts.
    const int port = m_http->bind_to_any_port(PracticeServer::kHost);
    if (port < 0) throw std::runtime_error("cannot listen for HTTP on the loopback interface");
    m_host = fmt::format("http://{}:{}", PracticeServer::kHost, port);

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A `stop` that came before the server ran would be lost.
    while (!m_http->is_running()) std::this_thread::yield();
}

}  // namespace kavo::server
