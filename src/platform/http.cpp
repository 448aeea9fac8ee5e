/*
 * Sends HTTP requests through one curl multi handle and hands the answers to callbacks. `post`,
 * `get` and `download` each prepare an `Exchange` and pass it to the run's `Client`, whose `poll`
 * is a service of the runtime. `poll` moves the transfers on, marks the ended ones as finished,
 * takes them off the list and delivers them, so callbacks run from there and not from the call
 * that sent the request. With virtual time the client works in lockstep: it runs the requests one
 * by one and waits for each.
 */
#include "platform/http.hpp"

#include "platform/disk_writes.hpp"
#include "platform/runtime.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace torva::http {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Limits both the time to connect and the time for which a transfer may stay below one byte a
// second. A slow but steady download is not cut off.
constexpr long silenceLimitSeconds = 30;
constexpr long maxRedirects = 5;
// 256 MiB, for answers kept in memory; a download is bounded by its own `mostBytes` instead.
constexpr std::size_t maxBodyBytes = 256U << 20U;
constexpr int statusOk = 200;
constexpr int pollMs = 50;
constexpr auto flushPatience = std::chrono::seconds(2);

/// One request with its answer, which is kept in memory or, for a download, in a file beside its target.
class Exchange {
public:
    // Curl copies the URL, so the string may go away afterwards. It keeps `this` as a bare
    // pointer, though, both for `receive` and for `Client::transfer`, which finds the exchange
    // from its handle. The object must therefore stay at one address.
    Exchange(Owner owner, const std::string& url) : owner_(std::move(owner)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, silenceLimitSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, silenceLimitSeconds);
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (isLoopback(url)) set(CURLOPT_PROXY, "");
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange() {
        // The handle leaves the multi handle before it is freed, and the header list goes after
        // the handle that refers to it.
        if (multi_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
        // Covers downloads that are dropped before `deliver` could deal with their file.
        discardPartialFile();
    }

    // Redirects are not followed for a post, so a 3xx answer reaches the callback as it is.
    void preparePost(const Headers& headers, std::string body, OnResponse onResponse) {
        onResponse_ = std::move(onResponse);
        // Curl does not copy the data given as CURLOPT_POSTFIELDS, so the body has to live in a
        // member until the transfer ends.
        sent_ = std::move(body);
        for (const auto& [name, value] : headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A header with a line break in it is left out, because it would reach the server as
            // more than one line.
            if (line.find_first_of("\r\n") == std::string::npos) headers_ = curl_slist_append(headers_, line.c_str());
        }
        // Without this a large body waits a round trip for the server's leave.
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent_.size()));
        set(CURLOPT_POSTFIELDS, sent_.data());
    }

    void prepareGet(OnResponse onResponse) {
        onResponse_ = std::move(onResponse);
        set(CURLOPT_FOLLOWLOCATION, 1L);
    }

    // Opens the partial file before anything is sent. If there is no valid target, or the file
    // cannot be opened, the exchange is finished at once; `start` then does nothing, and the next
    // `poll` reports the end as usual.
    void prepareDownload(Download download, std::uint64_t serial) {
        download_ = std::move(download);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        const auto target = files::pathOf(download_->name, download_->folder);
        if (target && !download_->name.empty() && download_->folder != Folder::Resources) {
            target_ = *target;
            // The serial keeps two downloads of one name apart: "a.zip" with serial 3 is written
            // to "a.zip.3.part". Lying beside the target, it can be renamed without a copy.
            partial_ = fmt::format("{}.{}.part", target_.string(), serial);
            std::error_code error;
            fs::create_directories(target_.parent_path(), error);
            // An error here does not end the attempt, since the open below then fails; only its
            // reason is kept.
            noteLackOfRoom(error.value());
            file_ = ::open(partial_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (file_ < 0) noteLackOfRoom(errno);
        }
        if (file_ < 0) finish(CURLE_WRITE_ERROR);
    }

    void start(CURLM* multi) {
        if (finished_ || multi_) return;
        if (curl_multi_add_handle(multi, easy_) == CURLM_OK)
            multi_ = multi;
        else
            finish(CURLE_FAILED_INIT);
    }

    // An HTTP error such as 404 is still CURLE_OK to curl and keeps its status and body. Only a
    // failed transfer sets `transportFailed`, and what had arrived of its body is dropped.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        finished_ = true;
        response_ = result == CURLE_OK ? Response{std::move(response_.body), static_cast<int>(status)}
                                       : Response{.transportFailed = true};
    }

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool isDownload() const { return download_.has_value(); }
    // Only downloads are stopped when their owner is gone. A post or a get still runs to its end,
    // and its answer is then dropped.
    [[nodiscard]] bool abandoned() const { return isDownload() && !owner_.alive(); }

    void reportProgress() {
        if (!isDownload() || received_ == reported_) return;
        reported_ = received_;
        if (download_->onProgress && owner_.alive()) download_->onProgress(reported_);
    }

    void deliver() {
        if (!owner_.alive()) return;
        if (isDownload()) {
            // `keepFile` can itself find the disk full, so `lackedRoom_` has to be read again
            // below, after this line.
            const bool complete = !lackedRoom_ && response_.status == statusOk && keepFile();
            // Needed when `keepFile` was not reached or failed; after a rename nothing is left
            // under the partial name.
            discardPartialFile();
            const DownloadEnd end = complete      ? DownloadEnd::Complete
                                    : lackedRoom_ ? DownloadEnd::NoRoom
                                                  : DownloadEnd::Failed;
            if (download_->onEnd) download_->onEnd(end);
        } else if (onResponse_) {
            onResponse_(response_);
        }
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    static bool isLoopback(const std::string& url) {
        const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
        char* text = nullptr;
        if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
            curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
            return false;
        // The text belongs to curl, so it is copied before it is freed.
        const std::string host = text;
        curl_free(text);
        return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
    }

    // Curl's write callback, whose unnamed size parameter is always 1. Any result other than
    // `count` makes curl end the transfer with an error, which is how the limits and a failed
    // write stop it.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        self.received_ += static_cast<std::int64_t>(count);
        // Tested before writing, so the file never grows past the limit.
        if (self.download_ && self.download_->mostBytes && self.received_ > *self.download_->mostBytes) return 0;
        if (self.file_ >= 0) {
            if (files::writeAll(self.file_, {bytes, count}, files::fillingDisk().get())) return count;
            self.noteLackOfRoom(errno);
            return 0;
        }
        if (self.response_.body.size() + count > maxBodyBytes) return 0;
        self.response_.body.append(bytes, count);
        return count;
    }

    /// A file system that writes late may tell only as the file closes that the disk is full.
    bool keepFile() {
        // The descriptor is given up even when closing fails, so that `discardPartialFile` does
        // not close it twice.
        if (::close(std::exchange(file_, -1)) != 0) {
            noteLackOfRoom(errno);
            return false;
        }
        std::error_code error;
        fs::rename(partial_, target_, error);
        noteLackOfRoom(error.value());
        return !error;
    }

    /// A transfer that fails for want of room is told apart, since the player can make room.
    void noteLackOfRoom(int error) { lackedRoom_ = lackedRoom_ || files::lacksRoom(error); }

    void discardPartialFile() {
        if (file_ >= 0) ::close(std::exchange(file_, -1));
        std::error_code ignored;
        if (!partial_.empty()) fs::remove(std::exchange(partial_, {}), ignored);
    }

    Owner owner_;
    CURL* easy_ = curl_easy_init();
    // Set only once the handle has been added, so it also tells `start` and the destructor whether
    // that happened.
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string sent_;
    Response response_;
    OnResponse onResponse_;
    bool finished_ = false;

    std::optional<Download> download_;
    fs::path target_;
    fs::path partial_;
    int file_ = -1;
    bool lackedRoom_ = false;
    std::int64_t received_ = 0;
    // The count last passed on; progress is reported only when `received_` differs from it.
    std::int64_t reported_ = 0;
};

class Client {
public:
    Client() {
        // The service captures `this`, another reason why the client cannot be copied.
        Runtime::current().addService([this] { poll(); });
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    ~Client() {
        // Each exchange takes its handle off `multi_` as it is destroyed, so they must go before
        // the multi handle.
        exchanges_.clear();
        curl_multi_cleanup(multi_);
    }

    [[nodiscard]] std::uint64_t nextSerial() { return ++serial_; }

    void send(std::shared_ptr<Exchange> exchange) {
        // In lockstep the start is left to `complete`, or several requests would be under way at
        // once.
        if (!lockstep_) exchange->start(multi_);
        exchanges_.push_back(std::move(exchange));
    }

    // While held, `poll` does nothing at all: no transfer moves and no callback runs. `flush`
    // still works.
    void hold(bool held) { held_ = held; }

    void flush() {
        // One deadline serves all the requests, so the wait is about two seconds in total and not
        // for each. Answers that come in are delivered by a later `poll`.
        const auto deadline = SteadyClock::now() + flushPatience;
        for (const auto& exchange : exchanges_)
            if (!exchange->isDownload()) complete(*exchange, deadline);
    }

private:
    void poll() {
        if (exchanges_.empty() || held_) return;
        std::erase_if(exchanges_, [](const auto& exchange) { return exchange->abandoned(); });
        if (lockstep_) {
            // One at a time, so that the server too sees them in the order in which they were sent.
            for (const auto& exchange : exchanges_)
                complete(*exchange, SteadyClock::time_point::max());
        } else {
            transfer();
        }
        // Callbacks send further requests, so they run over a snapshot.
        for (const auto& exchange : std::vector(exchanges_)) {
            exchange->reportProgress();
            if (!exchange->finished()) continue;
            // Taken off the list before its callback runs; the snapshot's pointer keeps the
            // exchange alive until then.
            std::erase(exchanges_, exchange);
            exchange->deliver();
        }
    }

    void complete(Exchange& exchange, SteadyClock::time_point deadline) {
        if (lockstep_) exchange.start(multi_);
        // Each round moves every started transfer, then sleeps until there is network activity or
        // `pollMs` has passed. Even after the deadline an exchange gets one round.
        for (transfer(); !exchange.finished() && SteadyClock::now() < deadline; transfer())
            curl_multi_poll(multi_, nullptr, 0, pollMs, nullptr);
    }

    void transfer() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        // Looks up the owner of each ended handle through the pointer stored by the constructor.
        // The handle itself stays attached until the exchange is destroyed.
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            void* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            if (message->msg == CURLMSG_DONE) static_cast<Exchange*>(exchange)->finish(message->data.result);
        }
    }

    CURLM* multi_ = curl_multi_init();
    // Virtual time would not wait for a real network, so `poll` blocks until the answers are in.
    bool lockstep_ = Runtime::current().options().virtualTime.has_value();
    std::vector<std::shared_ptr<Exchange>> exchanges_;
    std::uint64_t serial_ = 0;
    bool held_ = false;
};

} // namespace

void post(Owner owner, std::string url, const Headers& headers, std::string body, OnResponse onResponse) {
    auto exchange = std::make_shared<Exchange>(std::move(owner), url);
    exchange->preparePost(headers, std::move(body), std::move(onResponse));
    perRun<Client>().send(std::move(exchange));
}

void get(Owner owner, std::string url, OnResponse onResponse) {
    auto exchange = std::make_shared<Exchange>(std::move(owner), url);
    exchange->prepareGet(std::move(onResponse));
    perRun<Client>().send(std::move(exchange));
}

void download(Owner owner, Download download) {
    auto& client = perRun<Client>();
    // The URL is read here, before the next line moves `download` away.
    auto exchange = std::make_shared<Exchange>(std::move(owner), download.url);
    exchange->prepareDownload(std::move(download), client.nextSerial());
    client.send(std::move(exchange));
}

void holdReplies(bool held) {
    perRun<Client>().hold(held);
}

void flush() {
    perRun<Client>().flush();
}

} // namespace torva::http
