// velunka-bench-journal JOURNAL ROUNDS: the score details window over a journal, on the headless
// backend (the journal and the figures, not the toolkit's drawing): opening it and choosing すべて,
// then each period in turn, ROUNDS times. Prints
// one line a measurement: "NAME START END" (CLOCK_MONOTONIC seconds), for bench/lib/journal.py.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"
#include "journal/Period.h"
#include "vcl/headless/HeadlessBackend.h"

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
    setenv("VELUNKA_MIDI_OUT", "record:/dev/null", 1);
    auto backend = std::make_unique<vcl::headless::HeadlessBackend>();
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
