/*
 * Builds a new SoundFont pdta list that holds only the presets with one program number and the
 * instruments they use. ReadChunks splits the list into its nine sub-chunks as fixed-size records.
 * Cutter::Cut copies each matching preset header with its bags, modulators and generators,
 * renumbering indices to point into the new lists. It then copies each instrument those presets
 * name, giving the instruments new indices. Terminal records close each list, and sample headers
 * are copied whole, so sample indices stay valid. Any index out of range gives nullopt.
 */
#include "SoundfontPresets.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>

namespace winmm {
namespace {

// Record sizes of the pdta sub-chunks in bytes, as the SoundFont 2 format lays them out.
constexpr std::size_t kPresetHeaderSize = 38;
constexpr std::size_t kInstrumentHeaderSize = 22;
constexpr std::size_t kBagSize = 4;
constexpr std::size_t kModulatorSize = 10;
constexpr std::size_t kGeneratorSize = 4;
constexpr std::size_t kSampleHeaderSize = 46;
constexpr std::size_t kPresetNumberOffset = 20;
constexpr std::size_t kPresetBagOffset = 24;
constexpr std::size_t kInstrumentBagOffset = 20;
// The generator whose amount is an instrument index.
constexpr std::uint16_t kInstrumentGenerator = 41;

// Reads 16 bits low byte first: bytes 0x34, 0x12 give 0x1234.
std::uint16_t Word(std::span<const char> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

// Writes the low 16 bits of value, low byte first, over two bytes that must already exist.
void PutWord(std::vector<char>& bytes, std::size_t offset, std::size_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void Append(std::vector<char>& to, std::span<const char> bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// One sub-chunk as records of a fixed size, the last one the terminal record.
struct Records {
    std::span<const char> bytes;
    std::size_t size = 0;

    // The terminal record is counted: 114 bytes of 38-byte headers give 3, which is two presets
    // and the terminal.
    std::size_t Count() const { return bytes.size() / size; }
    std::span<const char> At(std::size_t index) const { return bytes.subspan(index * size, size); }
    // Records first up to end, end excluded.
    std::span<const char> Range(std::size_t first, std::size_t end) const {
        return bytes.subspan(first * size, (end - first) * size);
    }
};

// The three lists below a header list (presets or instruments): bags, modulators, generators.
struct Zones {
    Records bags, modulators, generators;
};

struct Built {
    std::vector<char> headers, bags, modulators, generators;
};

// Holds the parsed sub-chunks and builds the cut list from them.
class Cutter {
  public:
    explicit Cutter(std::map<std::string_view, Records> chunks) : chunks_(std::move(chunks)) {}

    std::optional<std::vector<char>> Cut(int program) {
        const Records& presets = chunks_.at("phdr");
        const Zones presetZones{chunks_.at("pbag"), chunks_.at("pmod"), chunks_.at("pgen")};
        const Records& instruments = chunks_.at("inst");
        const Zones instrumentZones{chunks_.at("ibag"), chunks_.at("imod"), chunks_.at("igen")};

        Built presetList, instrumentList;
        std::map<std::size_t, std::size_t> newInstrument;
        std::vector<std::size_t> kept;
        // i + 1 < Count skips the terminal record. Only the preset number is compared, so matching
        // presets of every bank are kept.
        for (std::size_t i = 0; i + 1 < presets.Count(); ++i) {
            if (Word(presets.At(i), kPresetNumberOffset) != program) continue;
            if (!CopyHeader(presets, kPresetBagOffset, i, presetZones, presetList,
                            [&](std::uint16_t generator, std::uint16_t amount) -> int {
                                // Other generators keep their amount.
                                if (generator != kInstrumentGenerator) return amount;
                                // The amount must name a real instrument, not the terminal one:
                                // with 5 records, amounts 0 to 3 pass and 4 fails.
                                if (amount + 1u >= instruments.Count()) return -1;
                                // An instrument's first use gives it the next new index: uses of
                                // 7, 2, 7 get 0, 1, 0, and kept holds 7, 2.
                                const auto [at, added] =
                                    newInstrument.try_emplace(amount, kept.size());
                                if (added) kept.push_back(amount);
                                return static_cast<int>(at->second);
                            }))
                return std::nullopt;
        }
        if (presetList.headers.empty()) return std::nullopt;
        // Copying in kept's order puts each instrument at the index the presets were given for it.
        for (const std::size_t instrument : kept) {
            if (!CopyHeader(instruments, kInstrumentBagOffset, instrument, instrumentZones,
                            instrumentList,
                            [](std::uint16_t, std::uint16_t amount) -> int { return amount; }))
                return std::nullopt;
        }
        // Terminals go after all headers, because a header's bags end where the next header's
        // begin.
        Terminate(presets, kPresetBagOffset, presetZones, presetList);
        Terminate(instruments, kInstrumentBagOffset, instrumentZones, instrumentList);

        // The sub-chunks follow in the order the format lays them out.
        std::vector<char> list = {'p', 'd', 't', 'a'};
        AppendChunk(list, "phdr", presetList.headers);
        AppendChunk(list, "pbag", presetList.bags);
        AppendChunk(list, "pmod", presetList.modulators);
        AppendChunk(list, "pgen", presetList.generators);
        AppendChunk(list, "inst", instrumentList.headers);
        AppendChunk(list, "ibag", instrumentList.bags);
        AppendChunk(list, "imod", instrumentList.modulators);
        AppendChunk(list, "igen", instrumentList.generators);
        const std::span<const char> samples = chunks_.at("shdr").bytes;
        AppendChunk(list, "shdr", std::vector<char>(samples.begin(), samples.end()));
        return list;
    }

  private:
    // Copies header `index` with its zones, renumbering their indices to follow what `to` holds
    // already; `amountOf` gives each generator's new amount, or -1 for a malformed one.
    template <typename AmountOf>
    static bool CopyHeader(const Records& headers, std::size_t bagOffset, std::size_t index,
                           const Zones& zones, Built& to, AmountOf amountOf) {
        // A header's bags end where the next header's begin, so index + 1 must exist: the callers
        // check that.
        const std::size_t firstBag = Word(headers.At(index), bagOffset);
        const std::size_t endBag = Word(headers.At(index + 1), bagOffset);
        // endBag is kept below the bag count because the loop reads record bag + 1.
        if (firstBag > endBag || endBag >= zones.bags.Count()) return false;

        // The first new bag index is the number of bags built so far: after two bags it is 2.
        const std::size_t newBag = to.bags.size() / kBagSize;
        const std::size_t headerStart = to.headers.size();
        Append(to.headers, headers.At(index));
        PutWord(to.headers, headerStart + bagOffset, newBag);
        for (std::size_t bag = firstBag; bag < endBag; ++bag) {
            const std::size_t firstGenerator = Word(zones.bags.At(bag), 0);
            const std::size_t endGenerator = Word(zones.bags.At(bag + 1), 0);
            const std::size_t firstModulator = Word(zones.bags.At(bag), 2);
            const std::size_t endModulator = Word(zones.bags.At(bag + 1), 2);
            // Each end comes from the next bag, so it has to stay below the count of its list.
            if (firstGenerator > endGenerator || endGenerator >= zones.generators.Count() ||
                firstModulator > endModulator || endModulator >= zones.modulators.Count())
                return false;
            // The bag is recorded before its modulators and generators, so it points at where they
            // begin.
            AppendBag(to);
            Append(to.modulators, zones.modulators.Range(firstModulator, endModulator));
            for (std::size_t g = firstGenerator; g < endGenerator; ++g) {
                const std::span<const char> generator = zones.generators.At(g);
                const int amount = amountOf(Word(generator, 0), Word(generator, 2));
                if (amount < 0) return false;
                const std::size_t at = to.generators.size();
                Append(to.generators, generator);
                // Only the amount word changes; the generator's operator stays.
                PutWord(to.generators, at + 2, static_cast<std::size_t>(amount));
            }
        }
        return true;
    }

    // A bag record holds the current generator count, then the modulator count, so it marks where
    // the next zone starts.
    static void AppendBag(Built& to) {
        const std::size_t at = to.bags.size();
        to.bags.resize(at + kBagSize);
        PutWord(to.bags, at, to.generators.size() / kGeneratorSize);
        PutWord(to.bags, at + 2, to.modulators.size() / kModulatorSize);
    }

    // The terminal records, as in the file, with the counts of what was kept.
    static void Terminate(const Records& headers, std::size_t bagOffset, const Zones& zones,
                          Built& to) {
        // The terminal header is the file's own, with its bag index set to the number of bags
        // kept. The terminal bag then points past all that was copied.
        const std::size_t at = to.headers.size();
        Append(to.headers, headers.At(headers.Count() - 1));
        PutWord(to.headers, at + bagOffset, to.bags.size() / kBagSize);
        AppendBag(to);
        Append(to.modulators, zones.modulators.At(zones.modulators.Count() - 1));
        Append(to.generators, zones.generators.At(zones.generators.Count() - 1));
    }

    // A sub-chunk is a four-byte id, a 32-bit little-endian size and the body. All record sizes
    // are even, so a body never needs a pad byte.
    static void AppendChunk(std::vector<char>& list, std::string_view id,
                            const std::vector<char>& body) {
        Append(list, id);
        const std::size_t at = list.size();
        list.resize(at + 4);
        const std::uint32_t size = static_cast<std::uint32_t>(body.size());
        for (int i = 0; i < 4; ++i) list[at + i] = static_cast<char>(size >> (8 * i) & 0xFF);
        Append(list, body);
    }

    // The spans view the list given to CutPresetData, and Cut runs there at once.
    std::map<std::string_view, Records> chunks_;
};

// Walks the sub-chunks after the pdta form type and keeps the nine known ones. Other ids are
// skipped, and a repeated id replaces the earlier one.
std::optional<std::map<std::string_view, Records>> ReadChunks(std::span<const char> list) {
    static constexpr std::array<std::pair<std::string_view, std::size_t>, 9> kRecordSizes{{
        {"phdr", kPresetHeaderSize},
        {"pbag", kBagSize},
        {"pmod", kModulatorSize},
        {"pgen", kGeneratorSize},
        {"inst", kInstrumentHeaderSize},
        {"ibag", kBagSize},
        {"imod", kModulatorSize},
        {"igen", kGeneratorSize},
        {"shdr", kSampleHeaderSize},
    }};
    if (list.size() < 4 || std::string_view(list.data(), 4) != "pdta") return std::nullopt;
    std::map<std::string_view, Records> chunks;
    std::size_t at = 4;
    while (at + 8 <= list.size()) {
        const std::string_view id(list.data() + at, 4);
        // A 32-bit little-endian size, built from two words.
        const std::size_t size = Word(list, at + 4) | std::size_t{Word(list, at + 6)} << 16;
        // Comparing against what is left avoids overflowing at + 8 + size; the loop condition
        // keeps at + 8 within the list.
        if (size > list.size() - at - 8) return std::nullopt;
        for (const auto& [name, recordSize] : kRecordSizes) {
            if (name != id) continue;
            // Two records at least: one and the terminal one (an empty list has only that).
            if (size % recordSize != 0 || size < recordSize) return std::nullopt;
            // The key is the name from kRecordSizes, so it views static storage, not the list.
            chunks[name] = Records{list.subspan(at + 8, size), recordSize};
        }
        // Chunks are padded to an even length.
        at += 8 + size + size % 2;
    }
    // All nine are needed; a repeated id counts once.
    if (chunks.size() != kRecordSizes.size()) return std::nullopt;
    return chunks;
}

}  // namespace

// list is a pdta list body, starting with its form type, and the result has the same form.
std::optional<std::vector<char>> CutPresetData(std::span<const char> list, int program) {
    std::optional<std::map<std::string_view, Records>> chunks = ReadChunks(list);
    if (!chunks) return std::nullopt;
    return Cutter(std::move(*chunks)).Cut(program);
}

}  // namespace winmm
