/*
 * Each setter checks its value against the limits in SettingLimits.h. A valid value is stored and
 * true is returned; any other value shows one shared out-of-range message, stores nothing and
 * returns false, so callers stop at the first false. SetSoundAnswerKeys has no limit.
 */
#include "app/VelunkaMain.h"
#include "settings/SettingLimits.h"

namespace {

// Returns false so that each setter can refuse with a single return statement.
bool Refused() {
    vcl::ShowMessage(vcl::Tr("Setters", "データが正常な範囲を超えています"));
    return false;
}

}  // namespace

bool TFormMain::SetInstrument(std::int32_t value) {
    if (!velunka::ValidInstrument(value)) return Refused();
    // The narrowing cast loses nothing, since the value was checked to lie within 0 to 127.
    Instrument = static_cast<std::uint8_t>(value);
    return true;
}

bool TFormMain::SetVolume(std::int32_t value) {
    if (!velunka::ValidVolume(value)) return Refused();
    Volume = static_cast<std::uint8_t>(value);
    return true;
}

bool TFormMain::SetNoteLength(std::int32_t value) {
    if (!velunka::ValidNoteLength(value)) return Refused();
    NoteLength = value;
    return true;
}

bool TFormMain::SetNoteRange(std::int32_t low, std::int32_t high) {
    // Both ends are stored together or not at all; low equal to high, a one-note range, is
    // accepted.
    if (!velunka::ValidNoteRange(low, high)) return Refused();
    NoteLow = low;
    NoteHigh = high;
    return true;
}

bool TFormMain::SetNoteCount(std::int32_t value) {
    if (!velunka::ValidNoteCount(value)) return Refused();
    NoteCount = value;
    return true;
}

bool TFormMain::SetKeyType(std::int32_t value) {
    if (!velunka::ValidKeyType(value)) return Refused();
    KeyType = value;
    return true;
}

bool TFormMain::SetSoundAnswerKeys(bool value) {
    Practice.SoundAnswerKeys = value;
    return true;
}

bool TFormMain::SetQuestionLeadIn(std::int32_t value) {
    if (!velunka::ValidQuestionLeadIn(value)) return Refused();
    Practice.LeadIn = static_cast<velunka::QuestionLeadIn>(value);
    return true;
}

bool TFormMain::SetNoteNaming(std::int32_t value) {
    if (!velunka::ValidNoteNaming(value)) return Refused();
    Practice.Naming = static_cast<velunka::NoteNaming>(value);
    return true;
}
