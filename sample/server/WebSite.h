// The HTTP half of the practice server: the gateway list, the notice pages and the update files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "server/Journal.h"

namespace httplib {
class Server;
}

namespace kavo::server {

class WebSite {
public:
    static constexpr const char* kGatewayListPath = "/gatwaylist_config/serverlist.xml";
    static constexpr const char* kUpdatePath = "/kavo_res/zv/";

    // The gateway list names `gamePort`. Throws `std::runtime_error` when it cannot start.
    WebSite(std::uint16_t gamePort, const std::string& updateFolder);
    ~WebSite();

    // "http://127.0.0.1:PORT"
    const std::string& host() const { return m_host; }

    Journal<std::string> requestedPaths;

private:
    void servePage(const char* path, std::string content, const char* type);
    void start();

    std::unique_ptr<httplib::Server> m_http;
    std::string m_host;
    std::thread m_thread;
};

}  // namespace kavo::server
