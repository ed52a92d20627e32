/*
 * Turns a packed short-message word into its bytes, picks note-ons and note-offs out of a
 * keyboard's byte stream, and remembers which notes were sent and not yet ended. MessageLength
 * gives each status byte's full message length and drives both the word split and the
 * running-status parser. NoteOf is the one test for a note message, used by both the parser and
 * SoundingNotes. SoundingNotes records each note message passed to Sent, so TakeNoteOffs can
 * silence what still sounds.
 */
#include "MidiBytes.h"

namespace winmm {
namespace {

constexpr unsigned char kNoteOff = 0x80;
constexpr unsigned char kNoteOn = 0x90;
constexpr unsigned char kSystem = 0xF0;
constexpr unsigned char kRealTime = 0xF8;

// The count includes the status byte itself: 0xC5 gives 2, 0x90 gives 3 and a data byte gives 0.
// System exclusive and its end give 0, so no short message carries them.
std::size_t MessageLength(unsigned char status) {
    if (status < 0x80) return 0;
    switch (status & 0xF0) {
        case 0xC0:
        case 0xD0:
            return 2;
        case 0xF0:
            break;
        default:
            return 3;
    }
    switch (status) {
        case 0xF1:
        case 0xF3:
            return 2;
        case 0xF2:
            return 3;
        case 0xF0:  // a system exclusive message never fits a short message
        case 0xF7:
            return 0;
        default:
            return 1;
    }
}

struct Note {
    bool on;  // a note-on with a velocity above 0
    unsigned char channel;
    unsigned char note;
};

std::optional<Note> NoteOf(std::span<const unsigned char> message) {
    if (message.size() < 3) return std::nullopt;
    const unsigned char kind = message[0] & 0xF0;
    if (kind != kNoteOn && kind != kNoteOff) return std::nullopt;
    // A byte with its top bit set is a status byte, so such a triple is no note.
    if (message[1] > 0x7F || message[2] > 0x7F) return std::nullopt;
    return Note{kind == kNoteOn && message[2] > 0, static_cast<unsigned char>(message[0] & 0x0F),
                message[1]};
}

}  // namespace

std::vector<unsigned char> ShortMessageBytes(std::uint32_t message) {
    const unsigned char bytes[3] = {static_cast<unsigned char>(message & 0xFF),
                                    static_cast<unsigned char>((message >> 8) & 0xFF),
                                    static_cast<unsigned char>((message >> 16) & 0xFF)};
    return {bytes, bytes + MessageLength(bytes[0])};
}

std::vector<KeyboardNote> KeyboardNotesOf(std::span<const unsigned char> message) {
    std::vector<KeyboardNote> notes;
    unsigned char status = 0;  // the running status; 0 while data bytes belong to no message
    unsigned char data[2] = {};
    std::size_t dataCount = 0;
    for (const unsigned char byte : message) {
        if (byte >= kRealTime) continue;
        if (byte >= 0x80) {
            status = byte < kSystem ? byte : 0;
            dataCount = 0;
            continue;
        }
        if (status == 0) continue;
        data[dataCount++] = byte;
        // MessageLength is 2 or 3 here, as system statuses were cleared to 0. After 0x90, two data
        // bytes complete a note and dataCount restarts for running status.
        if (dataCount < MessageLength(status) - 1) continue;
        dataCount = 0;
        const unsigned char whole[3] = {status, data[0], data[1]};
        if (const std::optional<Note> note = NoteOf(whole)) {
            notes.push_back({note->note, note->on});
        }
    }
    return notes;
}

void SoundingNotes::Sent(std::span<const unsigned char> message) {
    const std::optional<Note> note = NoteOf(message);
    if (!note) return;
    if (note->on) {
        notes_.insert({note->channel, note->note});
    } else {
        notes_.erase({note->channel, note->note});
    }
}

std::vector<std::vector<unsigned char>> SoundingNotes::TakeNoteOffs() {
    std::vector<std::vector<unsigned char>> offs;
    for (const auto& [channel, note] : notes_) {
        // Channel 2, note 60 gives the bytes 0x82, 60, 0.
        offs.push_back({static_cast<unsigned char>(kNoteOff | channel), note, 0});
    }
    notes_.clear();
    return offs;
}

}  // namespace winmm
