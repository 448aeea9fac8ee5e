#pragma once

#include "core/download_ledger.hpp"
#include "platform/owner.hpp"

namespace torva {

/// Fetches files into the documents folder, several at a time and the last one first. Destroying it stops them.
class TransferQueue {
public:
    static constexpr int slots = 20;
    static constexpr int triesPerFile = 10;

    struct Events {
        std::function<void(double bytesSoFar)> onProgress;
        std::function<void(const ResourceFile&)> onFetched;
        Action onDone;
        /// A file has failed for good; the other transfers have been stopped.
        Action onGiveUp;
        /// A file could not be written for want of room on the disk; the other transfers have been stopped, and what
        /// they had written of their files is gone.
        Action onNoRoom;
    };

    TransferQueue(std::string baseUrl, std::vector<ResourceFile> files, Events events);

    void start();

private:
    void handOut();
    void fetch(std::size_t index, int failures);
    void completed(std::size_t index);
    void failed(std::size_t index, int failures);
    void stop();
    void received(std::size_t index, double bytes);

    std::string baseUrl_;
    std::vector<ResourceFile> files_;
    Events events_;
    std::vector<double> received_;
    std::size_t waiting_;
    int running_ = 0;
    Lifetime transfers_;
};

} // namespace torva
