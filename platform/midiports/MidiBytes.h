// MIDI messages as bytes: what goes out to a port, and what comes in from a keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "winmm/MidiIn.h"

namespace winmm {

// The bytes of a short message (status in the lowest byte, then data1, data2), as many as its
// status says; none for a word with no status byte.
std::vector<unsigned char> ShortMessageBytes(std::uint32_t message);

// The note-ons and note-offs in the bytes of one message from a keyboard, read as a MIDI
// receiver reads its stream: real-time bytes may come anywhere, even between data bytes, and
// are passed over; after a note's status byte, further pairs of data bytes are notes of the same
// kind (running status) until another status byte; system exclusive and system common messages
// end running status; a message cut short by a status byte or by the end is no note.
std::vector<KeyboardNote> KeyboardNotesOf(std::span<const unsigned char> message);

// The notes started and not yet ended in what was sent, by channel.
class SoundingNotes {
  public:
    void Sent(std::span<const unsigned char> message);
    // A note-off (velocity 0) for each sounding note; forgets them.
    std::vector<std::vector<unsigned char>> TakeNoteOffs();

  private:
    std::set<std::pair<unsigned char, unsigned char>> notes_;  // channel, note
};

}  // namespace winmm
