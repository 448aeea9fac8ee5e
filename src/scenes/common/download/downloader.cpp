#include "scenes/common/download/downloader.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/system_upcalls.hpp"
#include "core/text_table.hpp"
#include "core/transfer_queue.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/zip.hpp"
#include "scenes/common/download/waiting_screen.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/message.hpp"
#include "toolkit/press.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <variant>

namespace torva {
namespace {

enum class RequestCode { ChangedFiles = 101 };

constexpr double closingPauseMs = 1200;
constexpr int backText = 10025;

/// The game's packs are stored, each file as it stands, since PNG and MP3 are compressed already, and unpack to a
/// little less than their own size (0.91 to 0.9997 of it); deflated at its best, the same art and sound would unpack
/// to 1.3 times at most. Twice a pack's size, and a mebibyte more for a small one with texts, holds every honest pack,
/// and no pack that unpacks a hundredfold. The unpacker counts each file in whole disk blocks and each folder as one:
/// so counted, the game's packs take 0.02 to 0.6 of it.
constexpr double unpackedPerPackedByte = 2;
constexpr double unpackedSlackBytes = 1 << 20U;

double mostUnpackedBytes(double packBytes) {
    return packBytes * unpackedPerPackedByte + unpackedSlackBytes;
}

/// The free room when the disk has too little of it for so many bytes; none when it has enough, or cannot tell.
std::optional<double> shortRoomFor(double bytes) {
    const auto free = files::freeBytes(Folder::Documents);
    if (!free || static_cast<double>(*free) >= bytes) return std::nullopt;
    return static_cast<double>(*free);
}

/// The free room as the disk tells it now, after a write has found none.
double freeRoom() {
    return static_cast<double>(files::freeBytes(Folder::Documents).value_or(0));
}

/// What the disk lacks, in the player's language. What is needed is told rounded up and what is free rounded down, so
/// that the two never read alike.
std::string lackOfRoomMessage(double neededBytes, double freeBytes) {
    const std::string needed = formatNumber(std::ceil(neededBytes / 1'000'000)) + "MB";
    return replaceAll(
        replaceAll(inPlayersLanguage("端末の空き容量が足りません。\nダウンロードには約{1}の空きが必要です。"
                                     "\n現在の空き容量：約{2}",
                                     "裝置的可用空間不足。\n下載需要約{1}的可用空間。\n目前可用空間：約{2}"),
                   "{1}", needed),
        "{2}", megabytes(freeBytes));
}

using Groups = std::variant<DownloadKind, std::vector<int>>;

bool isBootMusic(std::string_view path) {
    return path == "bgm/M0.wav" || path == "bgm/M1.wav";
}

/// One run of the downloader; it lives as long as its group on the downloader's layer.
class DownloadRun {
public:
    DownloadRun(Group root, Action onDone) : root_(root), onDone_(std::move(onDone)) {}

    void start(const Groups& groups) {
        freesMusic_ =
            std::holds_alternative<DownloadKind>(groups) && std::get<DownloadKind>(groups) == DownloadKind::Sound;
        device::setIdleTimer(false);
        root_.onRemove([] { device::setIdleTimer(true); });
        bgm().loadPlay("sound/document/bgm/bgm_scenario_normal.mp3");
        send(root_, Request{RequestCode::ChangedFiles}.text("conditions", conditions(groups)).onDropped([this] {
            leaveFor("mode_title");
        }),
             [this](const Reply& reply) { readList(reply); });
    }

private:
    [[nodiscard]] std::string conditions(const Groups& groups) const {
        const auto item = [this](int group) { return fmt::format("{}={}", group, formatNumber(ledger_.stamp(group))); };
        const auto items = [&](std::span<const int> listed) {
            std::string text;
            for (const int group : listed)
                text += item(group) + ",";
            return text;
        };
        if (const auto* listed = std::get_if<std::vector<int>>(&groups)) return items(*listed);
        switch (std::get<DownloadKind>(groups)) {
        case DownloadKind::All: return items(DownloadLedger::allGroups);
        case DownloadKind::Tutorial: return item(DownloadLedger::tutorialGroup);
        case DownloadKind::Sound: return "";
        }
        return "";
    }

    void readList(const Reply& reply) {
        if (reply.refused()) {
            root_.remove();
            return NetworkErrorMessage();
        }
        for (const Record& entry : reply["newFiles"].values()) {
            const ResourceFile& file = listed_.emplace_back(ResourceFile::from(entry));
            if (!ledger_.needsFetch(file)) continue;
            wanted_.push_back(file);
            totalBytes_ += file.size;
            if (isPack(file.path)) largestUnpacking_ = std::max(largestUnpacking_, mostUnpackedBytes(file.size));
        }
        listed_.empty() ? install() : askPlayer();
    }

    void askPlayer() {
        backdrop_ = setImage(root_, "image/ui/bg/BG_1.png").at(screen::middle());
        // Drawn for the landscape screen: on the portrait one it grows to cover the height.
        if (backdrop_.getHeight() > 0) backdrop_.scaledBy(std::max(1.0, screen::size().height / backdrop_.getHeight()));
        const std::string size = totalBytes_ > 0 ? "約" + megabytes(totalBytes_) : "";
        showAlert(root_, size + "のデータをダウンロードします。\n通信環境がよい場所でダウンロードして下さい。",
                  {"はい", "いいえ"}, [this](int selected) { selected == 1 ? transfer() : decline(); });
    }

    void decline() {
        backdrop_.remove();
        upcalls<HeadBarUpcalls>().remove();
        leaveFor("mode_logo");
    }

    void transfer() {
        // Refused before a byte is fetched, rather than filling the disk part of the way.
        if (const auto free = shortRoomFor(roomNeeded()))
            return refuseForRoom(roomNeeded(), *free, [this] { transfer(); });
        backdrop_.remove();
        // A retry after the disk filled goes on under the waiting screen that stands, from the bytes that arrived.
        if (!screen_) screen_.emplace(root_, totalBytes_);
        queue_.emplace(APPMASTERS()["resourceURL"].text(), wanted_,
                       TransferQueue::Events{
                           .onProgress = [this](double bytes) { screen_->showBytes(arrivedBytes_ + bytes); },
                           .onFetched = [this](const ResourceFile& file) { ledger_.markFetched(file); },
                           .onDone = [this] { transferred(); },
                           .onGiveUp = [this] { giveUp(); },
                           .onNoRoom = [this] { lackedRoomFetching(); },
                       });
        queue_->start();
        if (freesMusic_ && !isBootMusic(bgm().playingFilename())) bgm().free();
    }

    void transferred() {
        ledger_.markComplete(listed_);
        install();
    }

    /// The disk's words, not the network's, over the question's backdrop or the waiting screen: the player may make
    /// room and try again, or go back to the title.
    void refuseForRoom(double neededBytes, double freeBytes, Action retry) {
        showAlert(root_, lackOfRoomMessage(neededBytes, freeBytes),
                  {std::string(inPlayersLanguage("リトライ", "重試")), getTextData(backText)},
                  [this, retry = std::move(retry)](int selected) { selected == 1 ? retry() : leaveFor("mode_title"); });
    }

    /// The disk filled as the files came. Those that arrived are kept and noted; what was written of the others is
    /// gone, and the retry fetches them, measuring the room again first.
    void lackedRoomFetching() {
        std::erase_if(wanted_, [this](const ResourceFile& file) { return !ledger_.needsFetch(file); });
        const double left = std::accumulate(wanted_.begin(), wanted_.end(), 0.0,
                                            [](double sum, const ResourceFile& file) { return sum + file.size; });
        arrivedBytes_ += totalBytes_ - left;
        totalBytes_ = left;
        refuseForRoom(roomNeeded(), freeRoom(), [this] { transfer(); });
    }

    /// The disk filled as a pack unpacked, or has too little room for it: the unpacker has put back what it replaced,
    /// and the pack stays, as fetched, for the retry, on which the unpacker measures the room again.
    void lackedRoomUnpacking(std::size_t index) {
        double needed = 0;
        for (std::size_t later = index; later < packs_.size(); ++later)
            needed = std::max(needed, mostUnpackedBytes(packBytes(packs_[later])));
        refuseForRoom(needed, freeRoom(), [this, index] { unpack(index); });
    }

    void giveUp() {
        showRequestAlert(getTextData(1) + "t2022", getServerErrorMessage(),
                         Owner(root_).bind([this] { leaveFor("mode_title"); }), "ＯＫ");
    }

    void install() {
        loading::stopFunc();
        for (const std::string& name : files::list("", Folder::Documents))
            if (isPack(name)) packs_.push_back(name);
        if (screen_) screen_->beginInstalling(packs_.size());
        // With nothing to fetch no waiting screen stands, yet the run goes on to unpack and close: the scene below
        // takes no tap meanwhile, as under the waiting screen, so that no way out of it ends the run unfinished.
        if (!screen_) newBlocker(root_);
        unpack(0);
    }

    void unpack(std::size_t index) {
        if (index == packs_.size()) return finish();
        if (screen_) screen_->showPack(index + 1, packs_.size());
        zip::extract(root_, packs_[index], Folder::Documents, Folder::Documents,
                     [this, index](zip::Result result) {
                         if (result == zip::Result::NoRoom) return lackedRoomUnpacking(index);
                         if (result == zip::Result::Failed) reportBrokenPack(packs_[index]);
                         files::remove(packs_[index], Folder::Documents);
                         unpack(index + 1);
                     },
                     {.forbidden = isSavedFileName,
                      .mostBytes = static_cast<std::uint64_t>(mostUnpackedBytes(packBytes(packs_[index])))});
    }

    /// Its transfer held the pack to its listed size, so its own size is at most that, for a pack left over from an
    /// earlier run too.
    static double packBytes(std::string_view pack) {
        return static_cast<double>(files::sizeOf(pack, Folder::Documents).value_or(0));
    }

    void reportBrokenPack(std::string_view pack) {
        ledger_.forgetPack(pack);
        makeMessage(Owner::application(), {{.text = "インストールエラー"}}, {.onClose = [] {
                        loading::playFunc();
                        gm().setViewWhenFree("mode_title");
                    }});
    }

    void finish() {
        if (screen_) screen_->stop();
        after(root_, closingPauseMs, [this] {
            root_.remove();
            dropUnusedTextures();
            onDone_();
        });
    }

    void leaveFor(std::string_view scene) {
        root_.remove();
        gm().setViewWhenFree(scene);
    }

    Group root_;
    Action onDone_;
    DownloadLedger ledger_;
    std::vector<ResourceFile> listed_;
    std::vector<ResourceFile> wanted_;
    /// Behind the question and a refusal for room, until the transfer begins.
    Image backdrop_;
    /// The most that the run holds on the disk at once. The packs unpack one at a time, each removed once it has
    /// unpacked to about its own size (a stored pack's files take 0.91 to 0.9997 of it), so the disk holds the files
    /// as listed and, while a pack unpacks, what it may write beside itself. Counting every pack's bound at once would
    /// ask three times the download's size and refuse a disk on which it fits.
    [[nodiscard]] double roomNeeded() const { return totalBytes_ + largestUnpacking_; }

    /// What is left to fetch.
    double totalBytes_ = 0;
    /// What arrived before the disk filled, which the waiting screen counts on from.
    double arrivedBytes_ = 0;
    /// What the largest pack of the run may write as it unpacks.
    double largestUnpacking_ = 0;
    std::vector<std::string> packs_;
    std::optional<WaitingScreen> screen_;
    std::optional<TransferQueue> queue_;
    bool freesMusic_ = false;
};

} // namespace

namespace {

void download(Owner owner, const Groups& groups, Action onDone) {
    const Group layer = layers().front_downloader;
    layer.removeChildren();
    const Group root = newGroup(layer);
    // A scene switch leaves this layer alone, so the run ends itself when whoever asked for it has gone.
    onFrame(root, [owner, root] {
        if (!owner.alive()) root.remove();
    });
    root.attach<DownloadRun>(root, owner.bind(std::move(onDone))).start(groups);
}

} // namespace

void networkFileDL(Owner owner, DownloadKind kind, Action onDone) {
    download(std::move(owner), kind, std::move(onDone));
}

void networkFileDL(Owner owner, std::vector<int> groups, Action onDone) {
    download(std::move(owner), std::move(groups), std::move(onDone));
}

} // namespace torva
