#include "app/HelpLocation.h"

#include <filesystem>
#include <system_error>

std::string FindHelpFile(const std::string& exeName) {
    if (!exeName.empty()) {
        const std::filesystem::path beside = std::filesystem::path(exeName).parent_path() /
                                             VELUNKA_DATA_DIR_FROM_PROGRAM / "VELUNKAHELP.HLP";
        std::error_code error;
        if (std::filesystem::is_regular_file(beside, error)) return beside.lexically_normal();
    }
    return VELUNKA_HELP_FILE;
}
