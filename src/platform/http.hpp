#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

#include <optional>
#include <string>
#include <vector>

/// Asynchronous HTTP. Callbacks run on the event thread at the start of a frame; on the virtual clock every exchange
/// under way finishes before that frame.
namespace torva::http {

struct Response {
    std::string body;
    int status = 0;
    bool transportFailed = false; ///< No exchange completed.
};

using Headers = std::vector<std::pair<std::string, std::string>>;
using OnResponse = std::function<void(const Response&)>;

/// The request goes out even if its owner goes meanwhile; only the callback is skipped.
void post(Owner owner, std::string url, const Headers& headers, std::string body, OnResponse onResponse);
void get(Owner owner, std::string url, OnResponse onResponse);

/// How a download ended. One that failed for want of room on the disk is told apart from a network's failure.
enum class DownloadEnd { Complete, Failed, NoRoom };

struct Download {
    std::string url;
    std::string name;
    Folder folder = Folder::Documents;
    /// A body that grows past this many bytes stops the transfer, which then fails and keeps nothing.
    std::optional<std::int64_t> mostBytes;
    std::function<void(std::int64_t bytesSoFar)> onProgress;
    std::function<void(DownloadEnd end)> onEnd;
};

/// The file gets its name only once it is complete with status 200. The transfer stops when its owner goes.
void download(Owner owner, Download download);

/// A slow network, for tests: while held, the exchanges under way neither finish nor answer.
void holdReplies(bool held);

/// Gives the posts under way a moment to leave before the program ends.
void flush();

} // namespace torva::http
