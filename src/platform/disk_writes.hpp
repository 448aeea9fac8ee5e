#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

/// How the platform's own writes into the game's folders meet a full disk: the downloads, the unpacker and the saved
/// files write through here, so that a test can have the disk fill part of the way.
namespace torva::files {

/// Whether a system call failed for want of room: the disk is full, or the user's share of it is used up.
[[nodiscard]] bool lacksRoom(int error);

/// A disk that fills as the game writes, as when another program takes the rest of it.
struct Filling {
    /// What the game's writes may add before the disk is full.
    std::uintmax_t after = 0;
    /// What `freeBytes` tells once it is full.
    std::uintmax_t freeThen = 0;
    /// What the writes fail with from then on: `ENOSPC` for a full disk, `EDQUOT` for the user's share used up.
    int error = ENOSPC;
};

/// For tests: the writes of downloads, unpacks and saved files fail as `filling` says, until `pretendFreeBytes` makes
/// room again.
void pretendDiskFills(Filling filling);

/// A disk that fills as the game writes, as `pretendDiskFills` sets it. Shared with the unpacker's thread.
class FillingDisk {
public:
    FillingDisk(std::uintmax_t room, std::uintmax_t freeWhenFull, int error)
        : room_(room), freeWhenFull_(freeWhenFull), error_(error) {}

    /// How many of `count` bytes fit; once fewer do, the disk is full and fits none.
    [[nodiscard]] std::size_t take(std::size_t count) {
        const std::lock_guard lock(mutex_);
        const std::size_t fitting = full_ ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(count, room_));
        room_ -= fitting;
        full_ = full_ || fitting < count;
        return fitting;
    }

    [[nodiscard]] bool full() {
        const std::lock_guard lock(mutex_);
        return full_;
    }

    [[nodiscard]] std::uintmax_t freeWhenFull() const { return freeWhenFull_; }
    /// What a write fails with once the disk is full.
    [[nodiscard]] int error() const { return error_; }

private:
    std::mutex mutex_;
    std::uintmax_t room_;
    bool full_ = false;
    const std::uintmax_t freeWhenFull_;
    const int error_;
};

/// The disk that a test has made to fill, for a thread to write through; none on the system's own disk.
[[nodiscard]] std::shared_ptr<FillingDisk> fillingDisk();

/// Writes all the bytes to an open file, or fails with `errno` set: a pretended disk fails the write once it is full,
/// as the system does, after writing what fitted.
[[nodiscard]] bool writeAll(int descriptor, std::string_view bytes, FillingDisk* disk);

} // namespace torva::files
