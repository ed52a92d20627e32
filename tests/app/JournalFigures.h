// Comparing figure sets, and presses as the training judges them, for the journal's tests.
#pragma once

#include <gtest/gtest.h>

#include <random>

#include "details/ScoreDetails.h"

// Every figure the details window shows is the same in both.
void ExpectSameFigures(const velunka::ScoreDetails& got, const velunka::ScoreDetails& want);

// Questions of every pattern, answered right and wrong, each press handed to `judge`.
class PressMaker {
  public:
    explicit PressMaker(unsigned seed) : random_(seed) {}
    template <class Judge, class NewQuestion>
    void Questions(int count, NewQuestion newQuestion, Judge judge) {
        for (int q = 0; q < count; ++q) {
            newQuestion();
            for (const velunka::JudgedPress& press : Question()) judge(press);
        }
    }

  private:
    std::vector<velunka::JudgedPress> Question();
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    std::mt19937 random_;
};
