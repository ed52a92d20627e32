/*
 * Presents a SoundFont 2 file as a byte stream of three regions: a RIFF header built anew, the
 * bytes from there up to the preset data read straight from the file, and a replacement "LIST"
 * chunk kept in memory. Open walks the top-level chunks to find the "pdta" list, checks that
 * nothing follows it, cuts it with CutPresetData and wraps the result in a new chunk header. Whole
 * reuses the same layout with the file size as the preset data start and no preset data, so every
 * byte past the header comes from the file. Read joins the regions, so callers see one seamless
 * file of Size() bytes.
 */
#include "SoundfontSubset.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "SoundfontPresets.h"

namespace winmm {
namespace {

constexpr std::uint64_t kRiffHeaderSize = 12;  // "RIFF", size, "sfbk"
constexpr std::uint64_t kChunkHeaderSize = 8;  // id, size

std::uint32_t LittleEndian32(const char* bytes) {
    std::uint32_t value = 0;
    // Builds the value from bytes[3] down to bytes[0]; the bytes 10 00 00 00 give 16.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void PutLittleEndian32(char* bytes, std::uint64_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

bool ReadAt(std::ifstream& file, std::uint64_t offset, std::span<char> bytes) {
    // Clears the flags left by an earlier short read, since seekg does nothing on a stream in a
    // failed state.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read gives false and leaves the stream flagged; the next ReadAt clears it.
    return file.gcount() == static_cast<std::streamsize>(bytes.size());
}

}  // namespace

SoundfontSubset::SoundfontSubset(std::ifstream file, std::uint64_t presetDataStart,
                                 std::vector<char> presetData)
    : file_(std::move(file)),
      presetDataStart_(presetDataStart),
      presetData_(std::move(presetData)) {
    std::memcpy(header_.data(), "RIFF", 4);
    // The RIFF size counts everything after its 8-byte id and size fields, hence Size() - 8.
    PutLittleEndian32(header_.data() + 4, Size() - kChunkHeaderSize);
    std::memcpy(header_.data() + 8, "sfbk", 4);
}

std::unique_ptr<SoundfontSubset> SoundfontSubset::Whole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    const auto size = static_cast<std::uint64_t>(file.tellg());
    // With the preset data start at the file size and no preset data, Size() is the file size and
    // Read takes all bytes from 12 onward from the file.
    auto whole = std::unique_ptr<SoundfontSubset>(new SoundfontSubset(std::move(file), size, {}));
    // For a file shorter than 12 bytes, only the bytes it has replace the built header.
    const std::size_t header = std::min<std::uint64_t>(size, whole->header_.size());
    if (!ReadAt(whole->file_, 0, std::span(whole->header_).first(header))) return nullptr;
    return whole;
}

std::unique_ptr<SoundfontSubset> SoundfontSubset::Open(const std::string& path, int program) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    const auto fileSize = static_cast<std::uint64_t>(file.tellg());
    std::array<char, kRiffHeaderSize> riff{};
    if (!ReadAt(file, 0, riff) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "sfbk")
        return nullptr;
    // The RIFF's declared end is clamped to the file size, so a size field that claims more than
    // the file holds cannot send the walk past it.
    const std::uint64_t riffEnd =
        std::min<std::uint64_t>(fileSize, kChunkHeaderSize + LittleEndian32(riff.data() + 4));

    // Needs room for 12 bytes at `at`: a chunk's id and size, and a list's type.
    for (std::uint64_t at = kRiffHeaderSize; at + kRiffHeaderSize <= riffEnd;) {
        std::array<char, kRiffHeaderSize> header{};
        if (!ReadAt(file, at, header)) return nullptr;
        const std::uint64_t size = LittleEndian32(header.data() + 4);
        // Chunks are padded to an even length; a chunk at 12 with size 5 ends at 12 + 8 + 5 + 1 =
        // 26.
        const std::uint64_t end = at + kChunkHeaderSize + size + size % 2;
        const bool isPresetData = std::string_view(header.data(), 4) == "LIST" &&
                                  std::string_view(header.data() + 8, 4) == "pdta";
        if (!isPresetData) {
            at = end;
            continue;
        }
        // The preset data must be the RIFF's last chunk, because the subset ends where the cut
        // data ends and would drop anything after it; the whole list must also lie within the
        // file.
        if (end < riffEnd || at + kChunkHeaderSize + size > fileSize) return nullptr;
        // The size counts from after the size field, so the body begins with the "pdta" type, as
        // CutPresetData expects.
        std::vector<char> list(size);
        if (!ReadAt(file, at + kChunkHeaderSize, list)) return nullptr;
        std::optional<std::vector<char>> cut = CutPresetData(list, program);
        if (!cut) return nullptr;
        std::vector<char> chunk(kChunkHeaderSize);
        std::memcpy(chunk.data(), "LIST", 4);
        PutLittleEndian32(chunk.data() + 4, cut->size());
        chunk.insert(chunk.end(), cut->begin(), cut->end());
        // `at` is where the old "LIST" header began, so the new chunk takes exactly the old
        // chunk's place.
        return std::unique_ptr<SoundfontSubset>(
            new SoundfontSubset(std::move(file), at, std::move(chunk)));
    }
    return nullptr;
}

bool SoundfontSubset::Read(std::uint64_t offset, std::span<char> bytes) {
    // Checks offset first so that Size() - offset cannot wrap around.
    if (offset > Size() || bytes.size() > Size() - offset) return false;
    while (!bytes.empty()) {
        // After the bounds check, a span that reaches the preset data lies wholly within it.
        if (offset >= presetDataStart_) {
            std::memcpy(bytes.data(), presetData_.data() + (offset - presetDataStart_),
                        bytes.size());
            return true;
        }
        const bool inHeader = offset < header_.size();
        // The header region is [0, 12) and the file region runs up to presetDataStart_. With the
        // preset data at 100, Read(8, 10 bytes) copies header bytes 8 to 11, then reads 6 bytes
        // from the file at 12.
        const std::uint64_t regionEnd = inHeader ? header_.size() : presetDataStart_;
        const auto count =
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), regionEnd - offset));
        if (inHeader) {
            std::memcpy(bytes.data(), header_.data() + offset, count);
        } else if (!ReadAt(file_, offset, bytes.first(count))) {
            return false;
        }
        offset += count;
        bytes = bytes.subspan(count);
    }
    return true;
}

}  // namespace winmm
