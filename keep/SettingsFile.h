// The key file in which the settings are kept: $XDG_CONFIG_HOME/velunka/settings.ini.
#pragma once

#include <string>
#include <vector>

#include "keep/KeptValues.h"

namespace velunka {

// Under $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute path; empty when
// neither is known.
std::string SettingsFilePath();

struct SettingsRead {
    KeptValues values;
    // False when the file is there but could not be read as a key file; it is then left as it
    // is until the user accepts a setting.
    bool fileReadable = true;
    // One line for each value that fell back to its default, or one for the whole file.
    std::vector<std::string> complaints;
};

// Each value that the file holds within its range replaces its default; a missing file gives
// the defaults and no complaint.
SettingsRead ReadSettings(const std::string& path, const KeptValues& defaults);

// Writes every value to a temporary file that then replaces the old one, with mode 0600, in a
// folder of mode 0700. Returns why it failed, or nothing.
std::string WriteSettings(const std::string& path, const KeptValues& values);

}  // namespace velunka
