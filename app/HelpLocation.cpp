/*
 * Picks the help file for a language, preferring a copy in the data folder placed relative to the
 * executable's folder and falling back to the build-time help folder.
 */
#include "app/HelpLocation.h"

#include <filesystem>
#include <system_error>

std::string HelpFileName(vcl::Language language) {
    return language == vcl::Language::English ? "VELUNKAHELP_en.HLP" : "VELUNKAHELP.HLP";
}

std::string FindHelpFile(const std::string& exeName, vcl::Language language) {
    const std::string name = HelpFileName(language);
    if (!exeName.empty()) {
        const std::filesystem::path beside =
            std::filesystem::path(exeName).parent_path() / VELUNKA_DATA_DIR_FROM_PROGRAM / name;
        std::error_code error;
        // An error from the file test counts as not found, so the fallback is used.
        if (std::filesystem::is_regular_file(beside, error)) return beside.lexically_normal();
    }
    return std::filesystem::path(VELUNKA_HELP_FILE).parent_path() / name;
}
