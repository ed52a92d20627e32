// The help file as the program reads it from disk and shows it: any bytes in the file, read into
// a document and set into the help window (Qt's offscreen platform, no display needed).
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HelpWindow.h"
#include "TempFolder.h"
#include "vcl/Help.h"

namespace {

const std::filesystem::path& HelpFile() {
    static const TempFolder folder("velunka-fuzz-help");
    static const std::filesystem::path file = folder.Path() / "VELUNKAHELP.HLP";
    return file;
}

// Never destroyed: statics that Qt makes while showing text are gone before ours at exit.
vcl::qt::HelpWindow& TheWindow() {
    static vcl::qt::HelpWindow* window = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_help_file";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return new vcl::qt::HelpWindow("ヘルプ");
    }();
    return *window;
}

}  // namespace

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(HelpFile(), std::ios::binary | std::ios::trunc) << bytes;
    const vcl::HelpDocument document = vcl::ReadHelpFile(HelpFile().string());
    if (!document.Readable() || document.Content != bytes) std::abort();
    TheWindow().Show(document);
    QApplication::processEvents();
    return 0;
}
