#include "settings/Instruments.h"

#include <array>

namespace velunka {

namespace {

struct InstrumentChoice {
    const char* name;
    std::int32_t program;
};

constexpr std::array<InstrumentChoice, 36> kInstruments{{
    {"ピアノ", 0},        {"E. ピアノ", 5},     {"ハープシコード", 7},
    {"ビブラフォン", 12}, {"オルガン", 17},     {"ガットギター", 25},
    {"E.ギター", 28},     {"O.D.ギター", 30},   {"A.ベース", 33},
    {"E.ベース", 24},     {"バイオリン", 41},   {"ビオラ", 42},
    {"チェロ", 43},       {"コントラバス", 44}, {"トランペット", 57},
    {"トロンボーン", 58}, {"チューバ", 59},     {"フレンチホルン", 61},
    {"S.サックス", 65},   {"A.サックス", 66},   {"T.サックス", 67},
    {"B.サックス", 68},   {"オーボエ", 69},     {"E.ホルン", 70},
    {"バスーン", 71},     {"クラリネット", 72}, {"フルート", 74},
    {"ピッコロ", 73},     {"尺八", 78},         {"オカリナ", 80},
    {"シタール", 105},    {"バンジョー", 106},  {"三味線", 107},
    {"琴", 108},          {"バグパイプ", 110},  {"スティールドラム", 115},
}};

}  // namespace

std::vector<std::string> InstrumentNames() {
    std::vector<std::string> names;
    for (const InstrumentChoice& choice : kInstruments) names.emplace_back(choice.name);
    return names;
}

std::int32_t InstrumentProgram(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(kInstruments.size());
    return listed ? kInstruments[static_cast<size_t>(index)].program : 0;
}

const char* InstrumentName(std::int32_t program) {
    for (const InstrumentChoice& choice : kInstruments) {
        if (choice.program == program) return choice.name;
    }
    return nullptr;
}

}  // namespace velunka
