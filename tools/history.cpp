// velunka-history JOURNAL DAYS PRESSES [SEED]: writes DAYS days of made-up practice, PRESSES
// judged presses in all, into the journal at JOURNAL (made when missing): one session a day in
// the evening, a day off now and then, and a learner who gets better day by day.
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "journal/Journal.h"
#include "journal/JournalFile.h"
#include "journal/Period.h"

namespace {

using velunka::JudgedPress;
using velunka::Pattern;

// 19:00 local time, `daysAgo` days before today.
std::int64_t Evening(int daysAgo) {
    return velunka::LocalMidnight(velunka::SystemMilliseconds(), daysAgo) + 19 * 3600 * 1000;
}

// Every draw comes from one mt19937 seeded from the command line, so a given seed replays the same
// presses in the same order of calls.
class Learner {
  public:
    explicit Learner(unsigned seed) : random_(seed) {}

    // One question's presses; `skill` is the chance of a right press.
    std::vector<JudgedPress> Question(double skill) {
        // One of the Pattern values 0, 1 or 2, each equally likely.
        const auto pattern = static_cast<Pattern>(Between(0, 2));
        std::vector<JudgedPress> presses;
        const double patternSkill = skill - (pattern == Pattern::Single ? 0.0 : 0.15);
        if (pattern == Pattern::Chord) {
            const int type = Between(0, 12);
            const int notes = Between(3, 4);
            int named = 0;
            while (named < notes) {
                const bool right = Chance(patternSkill);
                named += right ? 1 : 0;
                presses.push_back({.pattern = pattern,
                                   .pressedNote = velunka::MidiNote{Between(48, 72)},
                                   .chordType = type,
                                   .right = right,
                                   .completes = right && named == notes,
                                   .instrument = 0});
            }
            return presses;
        }
        const int length = pattern == Pattern::Single ? 1 : Between(3, 5);
        std::vector<int> notes;
        for (int i = 0; i < length; ++i) notes.push_back(Between(48, 72));
        for (int at = 0; at < length;) {
            const bool right = Chance(patternSkill);
            // Position in the sequence counted from 1; a single note has place 0.
            const int place = pattern == Pattern::Single ? 0 : at + 1;
            presses.push_back(
                {.pattern = pattern,
                 .dueNote = velunka::MidiNote{notes[at]},
                 .pressedNote =
                     velunka::MidiNote{right ? notes[at]
                                             : notes[at] + (Chance(0.5) ? 1 : -1) * Between(1, 2)},
                 .place = place,
                 .right = right,
                 .completes = right && at + 1 == length,
                 .instrument = 0});
            at = right ? at + 1 : 0;
        }
        return presses;
    }
    bool Chance(double p) { return std::uniform_real_distribution(0.0, 1.0)(random_) < p; }
    // Both bounds are inclusive.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  private:
    std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: velunka-history JOURNAL DAYS PRESSES [SEED]\n";
        return 2;
    }
    // atoi and atoll give 0 for text that is not a number, which the check below turns into exit
    // code 2.
    const int days = std::atoi(argv[2]);
    const std::int64_t presses = std::atoll(argv[3]);
    Learner learner(argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 1);
    if (days <= 0 || presses <= 0) return 2;
    try {
        velunka::JournalFile file(argv[1], 5000);
        std::int64_t written = 0;
        // Oldest day first, so press times keep rising through the journal.
        for (int daysAgo = days; daysAgo >= 1; --daysAgo) {
            // In runs longer than 10 days, days with daysAgo % 7 == 3 are skipped: 30 days skips
            // 24, 17, 10 and 3.
            if (daysAgo % 7 == 3 && days > 10) continue;
            // The target is cumulative, so a skipped day's share moves to the next day and the
            // last day reaches PRESSES: 100 presses over 3 days gives 33, 66, 100. It is checked
            // only between questions, so a question can run past it.
            const std::int64_t target = presses * (days - daysAgo + 1) / days;
            // Skill rises from 0.5 on the oldest day; with 10 days it is 0.86 on the last.
            const double skill = 0.5 + 0.4 * (days - daysAgo) / days;
            std::int64_t time = Evening(daysAgo);
            const std::int64_t session = file.BeginSession(time);
            std::vector<velunka::StoredPress> batch;
            for (std::int64_t question = 1; written < target; ++question) {
                for (const JudgedPress& press : learner.Question(skill)) {
                    // Presses come 900 ms apart, and the session's end time is the last press's
                    // time.
                    time += 900;
                    batch.push_back({time, question, press});
                    written += 1;
                }
            }
            file.Append(session, batch, time);
        }
        std::cout << "wrote " << written << " presses\n";
    } catch (const velunka::JournalError& e) {
        std::cerr << "velunka-history: " << velunka::JournalFaultText(e.fault) << " (" << e.what()
                  << ")\n";
        return 1;
    }
    return 0;
}
