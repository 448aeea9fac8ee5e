#include "localserver/frame/http_endpoint.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <set>

namespace torva::server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::string_view packsPath = "/packs/";
constexpr std::size_t largestForm = 1 << 20;
/// Each connection has a thread of its own, so that one that stalls holds up no other; past this many, the next waits.
constexpr std::size_t mostConnections = 256;
/// A connection's whole request, from the moment a thread takes it up, comes within this time or not at all, however
/// steadily it trickles: a client on the same machine sends one in milliseconds, and a slow one holds a thread no
/// longer. Each piece of the reply, which may be a large pack, waits as long for the client to take it.
constexpr std::chrono::seconds requestDeadline{10};
constexpr int tooLarge = 413;

void respond(httplib::Response& response, HttpReply reply, const char* type) {
    response.status = reply.status;
    if (reply.dropsConnection) {
        response.set_content_provider(1, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_header("Content-Type", reply.isPage ? "text/html; charset=utf-8" : type);
        response.body = std::move(reply.body);
    }
}

/// The library's own choice would let two servers share one port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Runs each task on a thread of its own, up to a bound.
class ThreadEach : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        {
            std::unique_lock lock(state_->mutex);
            state_->changed.wait(lock, [this] { return state_->running < mostConnections; });
            ++state_->running;
        }
        // The thread shares the count, which may outlive this queue by the moment that the thread takes to end.
        const auto run = [state = state_, task = std::make_shared<std::function<void()>>(std::move(task))] {
            (*task)();
            *task = nullptr;
            const std::scoped_lock done(state->mutex);
            --state->running;
            state->changed.notify_all();
        };
        try {
            std::thread(run).detach();
        } catch (const std::system_error&) {
            run(); // A machine out of threads serves on the listening one.
        }
    }

    /// Waits for the tasks that run, which the endpoint has cut off.
    void shutdown() override {
        std::unique_lock lock(state_->mutex);
        state_->changed.wait(lock, [this] { return state_->running == 0; });
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::size_t running = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A connection's stream that gives up reading once the request's deadline has passed, and writing once the client
/// has taken nothing for as long.
class DeadlineStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    explicit DeadlineStream(socket_t socket) : socket_(socket) {}

    bool is_readable() const override { return ready(POLLIN, deadline_); }
    bool is_writable() const override { return ready(POLLOUT, Clock::now() + requestDeadline); }

    ssize_t read(char* data, std::size_t size) override {
        if (!is_readable()) return -1;
        return recv(socket_, data, size, 0);
    }

    ssize_t write(const char* data, std::size_t size) override {
        if (!is_writable()) return -1;
        return send(socket_, data, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    [[nodiscard]] bool ready(short events, Clock::time_point deadline) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{.fd = socket_, .events = events, .revents = 0};
        int status = 0;
        while ((status = poll(&watched, 1, static_cast<int>(left.count()))) < 0 && errno == EINTR) {
        }
        return status > 0;
    }

    void addressOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
            return;
        ip = text;
        port = ntohs(address.sin_port);
    }

    socket_t socket_;
    Clock::time_point deadline_ = Clock::now() + requestDeadline;
};

} // namespace

/// Serves one request a connection and knows its open connections, so that stopping never waits for a client.
class HttpEndpoint::Listener : public httplib::Server {
public:
    explicit Listener(Services services) : services_(std::move(services)) {
        new_task_queue = [] { return new ThreadEach; };
        set_tcp_nodelay(true);
        set_socket_options(reuseAddressOnly);
        set_payload_max_length(largestForm);
        // Read by hand, since the library refuses a form as long as a store receipt.
        Post("/bastion\\.php", [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) { servePost(request, response, read); });
        Post("/([a-z_]+\\.php)",
             [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 const std::string script = request.matches[1];
                 servePost(request, response, read,
                           [&](std::string_view form, std::string_view device, std::string_view serial) {
                               return services_.script(script, form, device, serial);
                           });
             });
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            return servePack(request, response);
        });
    }

    ~Listener() override {
        if (!thread_.joinable()) return;
        stop();
        closeConnections();
        thread_.join();
    }

    void run() {
        ::listen(svr_sock_, SOMAXCONN); // The library's backlog of 5 would stall most of 20 downloads for a second.
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) // A stop before this point would be lost.
            std::this_thread::yield();
    }

private:
    using Serve = std::function<HttpReply(std::string_view form, std::string_view device, std::string_view serial)>;

    void servePost(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read,
                   const Serve& serve = {}) {
        std::string form;
        const auto gather = [&](const char* data, std::size_t size) {
            return form.append(data, size).size() <= largestForm;
        };
        const bool whole = !request.is_multipart_form_data() && read(gather);
        respond(response,
                whole ? (serve ? serve : services_.post)(form, request.get_header_value("X-Device"),
                                                         request.get_header_value("X-Request-Serial"))
                      : HttpReply{.status = tooLarge},
                "application/json; charset=utf-8");
    }

    HandlerResponse servePack(const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET" || !request.path.starts_with(packsPath)) return HandlerResponse::Unhandled;
        respond(response, services_.download(request.path.substr(packsPath.size())), "application/octet-stream");
        return HandlerResponse::Handled;
    }

    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        if (admit(socket)) {
            DeadlineStream stream(socket);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        const std::scoped_lock lock(mutex_);
        connections_.erase(socket);
        close(socket);
        return served;
    }

    bool admit(socket_t socket) {
        const std::scoped_lock lock(mutex_);
        return !stopping_ && connections_.insert(socket).second;
    }

    void closeConnections() {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t socket : connections_)
            shutdown(socket, SHUT_RDWR);
    }

    Services services_;
    std::thread thread_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
};

HttpEndpoint::HttpEndpoint(Services services) : listener_(std::make_unique<Listener>(std::move(services))) {}

HttpEndpoint::~HttpEndpoint() = default;

bool HttpEndpoint::start(int port) {
    if (port == 0)
        port_ = listener_->bind_to_any_port(loopback);
    else if (listener_->bind_to_port(loopback, port))
        port_ = port;
    if (port_ > 0) listener_->run();
    return port_ > 0;
}

std::string HttpEndpoint::baseUrl() const {
    return fmt::format("http://{}:{}/", loopback, port_);
}

std::string HttpEndpoint::packsUrl() const {
    return fmt::format("http://{}:{}{}", loopback, port_, packsPath);
}

} // namespace torva::server
