#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torva {

/// The bytes of an uncompressed zip archive. Written by hand, since a library would refuse the hostile names.
inline std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    const auto number = [](std::size_t value, int bytes) {
        std::string written;
        for (; bytes > 0; --bytes, value >>= 8)
            written += static_cast<char>(value & 0xff);
        return written;
    };
    const auto checksum = [](const std::string& content) {
        std::uint32_t sum = ~0u;
        for (const unsigned char byte : content) {
            sum ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                sum = sum >> 1 ^ (sum & 1 ? 0xedb88320 : 0);
        }
        return ~sum;
    };

    std::string files;
    std::string directory;
    for (const auto& [name, content] : entries) {
        const std::string description = number(10, 2) + number(0, 8) + number(checksum(content), 4) +
                                        number(content.size(), 4) + number(content.size(), 4) + number(name.size(), 2) +
                                        number(0, 2);
        directory += "PK\1\2" + number(10, 2) + description + number(0, 10) + number(files.size(), 4) + name;
        files += "PK\3\4" + description + name + content;
    }
    return files + directory + "PK\5\6" + number(0, 4) + number(entries.size(), 2) + number(entries.size(), 2) +
           number(directory.size(), 4) + number(files.size(), 4) + number(0, 2);
}

} // namespace torva
