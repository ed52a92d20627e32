// velunka-bench-journal JOURNAL ROUNDS: the score details window over a journal, on the Qt
// backend offscreen: opening it and choosing すべて, then each period in turn, ROUNDS times. Prints
// one line a measurement: "NAME START END" (CLOCK_MONOTONIC seconds), for bench/lib/journal.py.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "journal/Period.h"
#include "vcl/qt/QtBackend.h"

namespace {

double Monotonic() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Measure(const char* name, const std::function<void()>& work) {
    const double start = Monotonic();
    work();
    std::printf("%s %.6f %.6f\n", name, start, Monotonic());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velunka-bench-journal JOURNAL ROUNDS\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VELUNKA_MIDI_OUT", "record:/dev/null", 1);
    std::string error;
    std::unique_ptr<vcl::Backend> backend = vcl::qt::CreateBackend(argc, argv, error);
    if (!backend) {
        std::fprintf(stderr, "velunka-bench-journal: %s\n", error.c_str());
        return 1;
    }
    vcl::TApplication application(std::move(backend));
    application.CreateForm(FormMain);
    FormMain->Journal.Open({.path = argv[1]});
    FormMain->Journal.Flush();
    const int rounds = std::atoi(argv[2]);
    const int all = static_cast<int>(velunka::Period::All);
    Measure("open-all", [] {
        FormMain->MenuViewScoreDetails->Click();
        FormMain->FormScoreDetails->ComboBoxPeriod->UserSelect(all);
    });
    TFormScoreDetails& window = *FormMain->FormScoreDetails;
    for (int round = 0; round < rounds; ++round) {
        const char* names[] = {"session", "today", "7-days", "30-days", "all"};
        for (int period = 0; period < velunka::kPeriodCount; ++period) {
            Measure(names[period], [&] { window.ComboBoxPeriod->UserSelect(period); });
        }
    }
    return 0;
}
