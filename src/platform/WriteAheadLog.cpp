/*
 * Reads a log once from front to back: the header first, then frame after frame, with one running
 * checksum carried through them all. An empty result covers a file that can't be opened, one with
 * no bytes, an end on a frame boundary and the first frame with other salts; otherwise the text
 * names the first failure.
 */
#include "platform/WriteAheadLog.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace platform::WriteAheadLog {

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  ///< The low bit says in which order the checksums read words.
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

std::uint32_t LittleEndian(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[3]) << 24 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[1]) << 8 |
           std::uint32_t(bytes[0]);
}

/// SQLite's running checksum: two sums over pairs of words, each frame going on from the one before.
struct Checksum {
    bool bigEndian;
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    // The order matters, since `second` takes in the `first` just updated: from zero, the words 1
    // and 2 give 1 and 3. A tail under 8 bytes would be skipped, so `count` has to be a multiple
    // of 8, as 24, 8 and every accepted page size are.
    void Add(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i + 8 <= count; i += 8) {
            first += Word(bytes + i) + second;
            second += Word(bytes + i + 4) + first;
        }
    }
    // The stored sums are big-endian whichever order the summed words are read in.
    bool Matches(const std::uint8_t* stored) const {
        return BigEndian(stored) == first && BigEndian(stored + 4) == second;
    }
    std::uint32_t Word(const std::uint8_t* bytes) const {
        return bigEndian ? BigEndian(bytes) : LittleEndian(bytes);
    }
};

// The bit test leaves powers of two: 4096 & 4095 is 0, but 1000 & 999 is 992. The upper bound also
// limits the frame buffer to 65560 bytes.
bool IsPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::string Fault(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::array<std::uint8_t, kHeaderBytes> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    if (file.gcount() == 0) return {};  // SQLite takes an empty log for none
    if (std::size_t(file.gcount()) < header.size()) return "it is shorter than its header";

    const std::uint32_t magic = BigEndian(header.data());
    const std::uint32_t pageSize = BigEndian(header.data() + 8);
    if ((magic & ~1u) != kMagic || BigEndian(header.data() + 4) != kVersion || !IsPageSize(pageSize))
        return "its header is not a log's";
    Checksum sum{.bigEndian = (magic & 1) != 0};
    sum.Add(header.data(), 24);
    if (!sum.Matches(header.data() + 24)) return "its header fails its checks";

    std::vector<std::uint8_t> frame(kFrameHeaderBytes + pageSize);
    for (int number = 1;; ++number) {
        file.read(reinterpret_cast<char*>(frame.data()), std::streamsize(frame.size()));
        const auto got = std::size_t(file.gcount());
        if (got == 0) return {};
        // Each round of the log begins with new salts, so a frame with others is left from an earlier one.
        const bool ofThisRound =
            got < 16 || std::equal(frame.begin() + 8, frame.begin() + 16, header.begin() + 16);
        // Fewer than 16 bytes hold no complete salts to compare, so such a tail passes here and is
        // reported as cut short.
        if (!ofThisRound) return {};
        if (got < frame.size()) return fmt::format("frame {} is cut short", number);
        // Bytes 8 to 23, the salts and the stored sums, stay out of the sum.
        sum.Add(frame.data(), 8);
        sum.Add(frame.data() + kFrameHeaderBytes, pageSize);
        // Pages are numbered from 1, so a zero page number fails even when the sums match.
        if (BigEndian(frame.data()) == 0 || !sum.Matches(frame.data() + 16))
            return fmt::format("frame {} fails its checks", number);
    }
}

}  // namespace platform::WriteAheadLog
