#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace torva::server {

struct HttpReply {
    int status = 200;
    std::string body;
    bool dropsConnection = false;
    bool isPage = false;
};

/// HTTP on the loopback address: the game's one form post, the earlier generation's scripts ("POST /<script>.php"),
/// and the packs. All are served on the endpoint's threads.
class HttpEndpoint {
public:
    struct Services {
        /// The device and the serial are the headers `X-Device` and `X-Request-Serial`, empty when not sent.
        std::function<HttpReply(std::string_view form, std::string_view device, std::string_view serial)> post;
        std::function<HttpReply(std::string_view script, std::string_view form, std::string_view device,
                                std::string_view serial)>
            script;
        std::function<HttpReply(std::string_view name)> download;
    };

    explicit HttpEndpoint(Services services);
    ~HttpEndpoint();

    /// Port 0 takes any free one. False when the port cannot be had.
    [[nodiscard]] bool start(int port);
    [[nodiscard]] std::string baseUrl() const;
    [[nodiscard]] std::string packsUrl() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
    int port_ = 0;
};

} // namespace torva::server
