#include <iostream>
#include <memory>
#include <string>

#include "app/Entry.h"
#include "vcl/qt/QtBackend.h"
#include "winmm/MidiOut.h"

int main(int argc, char** argv) {
    // The synthesizer loads its soundfont while the window library starts.
    winmm::PrepareOutput();
    std::string error;
    std::unique_ptr<vcl::Backend> backend = vcl::qt::CreateBackend(argc, argv, error);
    if (!backend) {
        std::cerr << "velunka: " << error << "\n";
        return 1;
    }
    // The window library has taken the arguments that were its own.
    EntryOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--defaults") options.fromDefaults = true;
    }
    vcl::TApplication application(std::move(backend));
    return VelunkaEntry(application, options);
}
