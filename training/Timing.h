// The pauses of a run: before a question after Start or a right answer, before the replay
// after a wrong answer, and between a lead-in and its question.
#pragma once

namespace velunka {
inline constexpr int kRenzokuMs = 800;
inline constexpr int kRepeatMs = 800;
inline constexpr int kPauseAfterLeadInMs = 800;
}  // namespace velunka
