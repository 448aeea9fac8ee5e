#pragma once

#include "base/record.hpp"

#include <array>
#include <map>

namespace torva {

/// One downloadable file, as the server lists it.
struct ResourceFile {
    std::string path; ///< Under the resource address and under the documents folder alike.
    std::string id;
    double modified = 0;
    int group = 0;
    double size = 0;

    [[nodiscard]] static ResourceFile from(const Record& entry);
};

[[nodiscard]] bool isPack(std::string_view fileName);

/// What has been fetched so far. Each file is noted as it arrives, by a line added to a journal, so that an interrupted
/// run fetches only the rest and the cost of a file does not grow with the list. The journal is folded into the
/// ledger's files at the next start and when a run completes.
class DownloadLedger {
public:
    static constexpr int tutorialGroup = 9;
    static constexpr std::array allGroups{1, 2, tutorialGroup};

    DownloadLedger();

    /// The newest stamp of the group that a complete run has listed.
    [[nodiscard]] double stamp(int group) const;
    [[nodiscard]] bool needsFetch(const ResourceFile& file) const;
    void markFetched(const ResourceFile& file);
    /// Everything listed has arrived: the next run asks only for what is newer.
    void markComplete(const std::vector<ResourceFile>& listed);
    /// Makes the next run fetch a pack again.
    void forgetPack(std::string_view path);

    /// Makes the next run fetch everything again.
    static void reset();

private:
    struct GroupState {
        double stamp = 0;
        Record fetched = Record::map();
    };

    void apply(const Record& change);
    void note(const Record& change);
    /// Writes the ledger's files whole and empties the journal, once they are all written.
    void fold();

    std::map<int, GroupState> groups_;
    /// From a pack's file name to its group and id.
    Record packs_;
};

} // namespace torva
