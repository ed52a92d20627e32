/*
 * Routes FluidSynth's default soundfont loader through SoundfontSubset by replacing its file
 * callbacks. The open callback decides from the name whether to cut the file to one program or to
 * serve it whole. Each handle is an OpenFile whose position is moved by reads and seeks and
 * reported by tell. SubsetName and ParseSubsetName carry a path and a program in one name string
 * and back again.
 */
#include "SubsetLoader.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "SoundfontSubset.h"

namespace winmm {
namespace {

// Soundfont files are not named so; a name that ends so asks for a subset.
constexpr std::string_view kProgramMark = "#program=";

// FluidSynth passes this back as the handle; a seek may set position past the end, and the next
// read then fails on Read's bounds check.
struct OpenFile {
    std::unique_ptr<SoundfontSubset> view;
    std::uint64_t position = 0;
};

// A name with no valid program mark is opened whole, even if it has a malformed suffix.
void* OpenSubset(const char* name) {
    const std::optional<SubsetOf> subset = ParseSubsetName(name);
    std::unique_ptr<SoundfontSubset> view =
        subset ? SoundfontSubset::Open(subset->path, subset->program)
               : SoundfontSubset::Whole(name);
    if (!view) return nullptr;
    return new OpenFile{std::move(view)};
}

int ReadSubset(void* buffer, fluid_long_long_t count, void* handle) {
    auto* file = static_cast<OpenFile*>(handle);
    // Rejects a negative count before it is cast to size_t.
    if (count < 0) return FLUID_FAILED;
    const auto size = static_cast<std::size_t>(count);
    // Reading is all-or-nothing; on failure the position stays where it was.
    if (!file->view->Read(file->position, std::span(static_cast<char*>(buffer), size)))
        return FLUID_FAILED;
    file->position += size;
    return FLUID_OK;
}

int SeekSubset(void* handle, fluid_long_long_t offset, int origin) {
    auto* file = static_cast<OpenFile*>(handle);
    fluid_long_long_t base = 0;
    // Any origin other than SEEK_CUR and SEEK_END counts from the start.
    if (origin == SEEK_CUR) base = static_cast<fluid_long_long_t>(file->position);
    if (origin == SEEK_END) base = static_cast<fluid_long_long_t>(file->view->Size());
    // A target before the start fails; a target past the end is accepted.
    if (base + offset < 0) return FLUID_FAILED;
    file->position = static_cast<std::uint64_t>(base + offset);
    return FLUID_OK;
}

fluid_long_long_t TellSubset(void* handle) {
    return static_cast<fluid_long_long_t>(static_cast<OpenFile*>(handle)->position);
}

int CloseSubset(void* handle) {
    delete static_cast<OpenFile*>(handle);
    return FLUID_OK;
}

}  // namespace

std::string SubsetName(const std::string& path, int program) {
    return path + std::string(kProgramMark) + std::to_string(program);
}

std::optional<SubsetOf> ParseSubsetName(const std::string& name) {
    // rfind takes the last mark, so "a#program=1.sf2#program=5" gives the path "a#program=1.sf2"
    // and program 5.
    const std::size_t mark = name.rfind(kProgramMark);
    if (mark == std::string::npos) return std::nullopt;
    const std::string digits = name.substr(mark + kProgramMark.size());
    // Allows one to three digits only, which keeps stoi in range; "007" gives 7, and "128" is
    // turned away below.
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int program = std::stoi(digits);
    if (program > 127) return std::nullopt;
    return SubsetOf{name.substr(0, mark), program};
}

fluid_sfloader_t* NewSubsetLoader(fluid_settings_t* settings) {
    // Keeps FluidSynth's own soundfont parsing and replaces only how it opens, reads and seeks
    // files.
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader)
        fluid_sfloader_set_callbacks(loader, OpenSubset, ReadSubset, SeekSubset, TellSubset,
                                     CloseSubset);
    return loader;
}

}  // namespace winmm
