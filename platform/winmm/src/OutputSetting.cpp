/*
 * Parses the VELUNKA_MIDI_OUT text into a sound kind, an optional port name and an optional record
 * path. It first tries the exact word, then each prefix in turn, and rejects anything else.
 */
#include "OutputSetting.h"

#include <string_view>

namespace winmm {

std::optional<OutputSetting> ReadOutputSetting(const char* setting) {
    using enum OutputSetting::Sound;
    // Both a null pointer and an empty string choose the synthesizer.
    const std::string_view choice = setting && *setting ? setting : "synth";
    constexpr std::string_view kRecord = "record:";
    constexpr std::string_view kSynthAndRecord = "synth+record:";
    constexpr std::string_view kPort = "port:";
    constexpr std::string_view kPortAndRecord = "port+record:";

    if (choice == "synth") return OutputSetting{Synth, {}, std::nullopt};
    if (choice.starts_with(kRecord))
        return OutputSetting{Silent, {}, std::string(choice.substr(kRecord.size()))};
    if (choice.starts_with(kSynthAndRecord))
        return OutputSetting{Synth, {}, std::string(choice.substr(kSynthAndRecord.size()))};
    if (choice.starts_with(kPort))
        return OutputSetting{Port, std::string(choice.substr(kPort.size())), std::nullopt};
    if (choice.starts_with(kPortAndRecord)) {
        // Port names have colons of their own (JACK's "client:port"); the path comes last.
        const std::string_view rest = choice.substr(kPortAndRecord.size());
        // The last colon splits them: "port+record:client:port:out.log" gives the name
        // "client:port" and the path "out.log".
        const std::size_t colon = rest.rfind(':');
        // Without any colon there is no path, so the whole setting is rejected.
        if (colon == std::string_view::npos) return std::nullopt;
        return OutputSetting{Port, std::string(rest.substr(0, colon)),
                             std::string(rest.substr(colon + 1))};
    }
    // Any other text, including "synth" with extra characters, names no output.
    return std::nullopt;
}

}  // namespace winmm
