// The choices of the practice settings; every default leaves training as it always was.
#pragma once

#include "notes/Pitch.h"

namespace velunka {

// What sounds before each new question.
enum class QuestionLeadIn { None, MiddleC, Cadence };

struct PracticeOptions {
    bool SoundAnswerKeys = false;
    QuestionLeadIn LeadIn = QuestionLeadIn::None;
    NoteNaming Naming = NoteNaming::Letters;  // how "鳴った音" names the notes
};

}  // namespace velunka
