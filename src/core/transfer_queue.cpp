#include "core/transfer_queue.hpp"

#include "core/saved_files.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"
#include "platform/links.hpp"

#include <algorithm>
#include <numeric>

namespace torva {
namespace {

/// Beyond any file, and within the bound's type.
constexpr double mostListedBytes = 1e18;

} // namespace

TransferQueue::TransferQueue(std::string baseUrl, std::vector<ResourceFile> files, Events events)
    : baseUrl_(std::move(baseUrl)), files_(std::move(files)), events_(std::move(events)), received_(files_.size()),
      waiting_(files_.size()) {}

void TransferQueue::start() {
    handOut();
}

void TransferQueue::handOut() {
    for (; waiting_ > 0 && running_ < slots; ++running_)
        fetch(--waiting_, 0);
    if (running_ == 0) events_.onDone();
}

void TransferQueue::fetch(std::size_t index, int failures) {
    const std::string& path = files_[index].path;
    // A file that cannot be placed, that would take the place of the client's own or be written through a planted
    // link, fails for good.
    if (!files::pathOf(path, Folder::Documents) || isSavedFileName(path) ||
        files::passesThroughLink(path, Folder::Documents)) {
        after(transfers_, 0, [this, index] { failed(index, triesPerFile); });
        return;
    }
    if (const auto slash = path.rfind('/'); slash != std::string::npos)
        files::makeFolders(path.substr(0, slash), Folder::Documents);

    const auto onProgress = [this, index](std::int64_t bytes) { received(index, static_cast<double>(bytes)); };
    const auto onEnd = [=, this](http::DownloadEnd end) {
        switch (end) {
        case http::DownloadEnd::Complete: return completed(index);
        case http::DownloadEnd::Failed: return failed(index, failures + 1);
        // Trying again would only fill the disk again: the player is asked to make room.
        case http::DownloadEnd::NoRoom: stop(); return events_.onNoRoom();
        }
    };
    // A file that grows past its listed size is no file of the list, however much a server would send.
    http::download(transfers_, {.url = baseUrl_ + path,
                                .name = path,
                                .mostBytes = static_cast<std::int64_t>(std::min(files_[index].size, mostListedBytes)),
                                .onProgress = onProgress,
                                .onEnd = onEnd});
}

void TransferQueue::completed(std::size_t index) {
    const ResourceFile& file = files_[index];
    files::excludeFromBackup(file.path, Folder::Documents);
    received(index, file.size);
    events_.onFetched(file);
    --running_;
    handOut();
}

void TransferQueue::failed(std::size_t index, int failures) {
    if (failures < triesPerFile) return fetch(index, failures);
    stop();
    events_.onGiveUp();
}

void TransferQueue::stop() {
    transfers_.end();
}

void TransferQueue::received(std::size_t index, double bytes) {
    received_[index] = bytes;
    events_.onProgress(std::accumulate(received_.begin(), received_.end(), 0.0));
}

} // namespace torva
