// The choices of the practice settings; every default leaves training as it always was.
#pragma once

namespace velunka {

// What sounds before each new question.
enum class QuestionLeadIn { None, MiddleC, Cadence };

// How "鳴った音" names the notes.
enum class NoteNaming { Letters, Solfege };

struct PracticeOptions {
    bool SoundAnswerKeys = false;
    QuestionLeadIn LeadIn = QuestionLeadIn::None;
    NoteNaming Naming = NoteNaming::Letters;
};

}  // namespace velunka
