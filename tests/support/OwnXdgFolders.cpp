// Linked into every test program that runs the main window: run straight from a shell, not
// through CTest's launcher (own_xdg.sh), it still gets empty XDG folders of its own, so that no
// test reads or writes the user's settings or journal.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "TempDir.h"

namespace {

class OwnXdgFolders {
  public:
    OwnXdgFolders() {
        const std::filesystem::path config = folder_.Path() / "config";
        const std::filesystem::path data = folder_.Path() / "data";
        std::error_code error;
        if (folder_.Path().empty() || !std::filesystem::create_directory(config, error) ||
            !std::filesystem::create_directory(data, error)) {
            std::fputs("tests: cannot make XDG folders of their own\n", stderr);
            std::exit(1);
        }
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }

  private:
    TempDir folder_;
};

const OwnXdgFolders kOwnXdgFolders;

}  // namespace
