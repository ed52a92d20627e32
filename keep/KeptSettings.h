// The settings kept between runs. At start the key file's values reach the main window through
// the setters the dialogs use; whenever the user accepts a setting (a settings dialog, the
// pattern or a check box under it) the file is written again if anything changed, and at the end
// it keeps where the score details window was left.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "keep/KeptValues.h"
#include "vcl/Vcl.h"

class TFormMain;

namespace velunka {

// What the main window holds now.
KeptValues ValuesOf(const TFormMain& form);
// Gives the values to the main window as accepting its dialogs does; the values are in range.
void Restore(TFormMain& form, const KeptValues& values);

class KeptSettings {
  public:
    // Reads `path` unless `readFile` is false; an empty path keeps nothing. Each value that
    // falls back to its default is said on `complaints`, one line each.
    KeptSettings(TFormMain& form, std::string path, bool readFile, std::ostream& complaints);
    // The main window's events run as they did before.
    ~KeptSettings();
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

    // After the main window's loop: keeps where the score details window is.
    void ProgramEnded();

  private:
    void WatchAcceptance();
    void Accepted();
    void Write(const KeptValues& values);

    TFormMain& form_;
    const std::string path_;
    std::ostream& complaints_;
    KeptValues written_;
    // A file that could not be read is left as it is until the user accepts a setting.
    bool mayWrite_ = true;
    std::vector<std::pair<vcl::TNotifyEvent*, vcl::TNotifyEvent>> watched_;
};

}  // namespace velunka
