// The bytes of one message from a MIDI keyboard, as the MIDI system hands them over: any
// status, any length, running status, system exclusive, cut short. Real-time bytes may come
// anywhere, even between a message's data bytes, and must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "MidiBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    const std::vector<winmm::KeyboardNote> notes = winmm::KeyboardNotesOf(bytes);

    std::vector<unsigned char> withoutRealTime;
    for (const unsigned char byte : bytes) {
        if (byte < 0xF8) withoutRealTime.push_back(byte);
    }
    if (winmm::KeyboardNotesOf(withoutRealTime) != notes) std::abort();
    for (const winmm::KeyboardNote& note : notes) {
        if (note.note > 127) std::abort();
    }
    return 0;
}
