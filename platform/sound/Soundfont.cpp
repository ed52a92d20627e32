/*
 * Picks the soundfont to load: a name the user gave wins outright, else the first of a fixed list
 * of file names in the folder that exists there as a regular file.
 */
#include "Soundfont.h"

#include <system_error>

namespace winmm {

std::vector<std::string> SystemSoundfonts(const std::filesystem::path& folder) {
    std::vector<std::string> paths;
    for (const char* name : {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"})
        paths.push_back((folder / name).string());
    return paths;
}

std::string FindSoundfont(const char* userChoice, const std::filesystem::path& folder) {
    if (userChoice && *userChoice) return userChoice;
    for (const std::string& candidate : SystemSoundfonts(folder)) {
        std::error_code error;
        // The error_code overload makes an unreadable folder count as no file instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace winmm
