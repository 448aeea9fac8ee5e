#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torva {
namespace zip_writing {

inline std::string number(std::size_t value, int bytes) {
    std::string written;
    for (; bytes > 0; --bytes, value >>= 8)
        written += static_cast<char>(value & 0xff);
    return written;
}

inline std::uint32_t addToChecksum(std::uint32_t sum, unsigned char byte) {
    sum ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        sum = sum >> 1 ^ (sum & 1 ? 0xedb88320 : 0);
    return sum;
}

struct Entry {
    std::string name;
    std::string data; ///< As stored.
    std::size_t size = 0;
    std::uint32_t checksum = 0;
    int method = 0; ///< 0 stored, 8 deflated.
};

inline std::string archiveOf(const std::vector<Entry>& entries) {
    std::string files;
    std::string directory;
    for (const Entry& entry : entries) {
        const std::string description = number(20, 2) + number(0, 2) + number(entry.method, 2) + number(0, 4) +
                                        number(entry.checksum, 4) + number(entry.data.size(), 4) +
                                        number(entry.size, 4) + number(entry.name.size(), 2) + number(0, 2);
        directory += "PK\1\2" + number(20, 2) + description + number(0, 10) + number(files.size(), 4) + entry.name;
        files += "PK\3\4" + description + entry.name + entry.data;
    }
    return files + directory + "PK\5\6" + number(0, 4) + number(entries.size(), 2) + number(entries.size(), 2) +
           number(directory.size(), 4) + number(files.size(), 4) + number(0, 2);
}

} // namespace zip_writing

/// The bytes of an uncompressed zip archive. Written by hand, since a library would refuse the hostile names.
inline std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<zip_writing::Entry> stored;
    for (const auto& [name, content] : entries) {
        std::uint32_t sum = ~0U;
        for (const unsigned char byte : content)
            sum = zip_writing::addToChecksum(sum, byte);
        stored.push_back({name, content, content.size(), ~sum});
    }
    return zip_writing::archiveOf(stored);
}

/// An archive of one entry of that many zero bytes, deflated to some 13 bits for every 258 of them, as a pack made to
/// fill the disk is.
inline std::string zipOfZeros(const std::string& name, std::size_t bytes) {
    std::string stream;
    int used = 0; // bits of the last byte
    const auto put = [&](std::uint32_t bits, int count, bool fromTop) {
        for (int i = 0; i < count; ++i) {
            if (used == 0) stream += '\0';
            const std::uint32_t bit = fromTop ? bits >> (count - 1 - i) & 1U : bits >> i & 1U;
            stream.back() = static_cast<char>(static_cast<unsigned char>(stream.back()) | bit << used);
            used = (used + 1) % 8;
        }
    };
    // One last block with the fixed codes: a literal zero, then copies of the 258 bytes before, then literals.
    put(1, 1, false);
    put(1, 2, false);
    const auto literalZero = [&] { put(0x30, 8, true); };
    const std::size_t copies = bytes > 0 ? (bytes - 1) / 258 : 0;
    if (bytes > 0) literalZero();
    for (std::size_t i = 0; i < copies; ++i) {
        put(0xc5, 8, true); // length 258
        put(0, 5, true);    // distance 1
    }
    for (std::size_t i = copies * 258 + 1; i < bytes; ++i)
        literalZero();
    put(0, 7, true); // end of block

    std::uint32_t sum = ~0U;
    for (std::size_t i = 0; i < bytes; ++i)
        sum = zip_writing::addToChecksum(sum, 0);
    return zip_writing::archiveOf({{name, stream, bytes, ~sum, 8}});
}

} // namespace torva
