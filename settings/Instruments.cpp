/*
 * One fixed table pairs each name in the MIDI settings' instrument list with a General MIDI
 * program. A list position indexes the table directly, and a program is found by scanning it. The
 * programs are not in ascending order, but each appears once, so the name found for a program is
 * the only one.
 */
#include "settings/Instruments.h"

#include <array>

#include "vcl/Translate.h"

namespace velunka {

namespace {

using vcl::TrMark;

// name holds the marked text as the list shows it; program is a 0-based General MIDI program
// number.
struct InstrumentChoice {
    const char* name;
    std::int32_t program;
};

// The names are the MIDI settings' list items, translated with its design.
constexpr std::array<InstrumentChoice, 36> kInstruments{{
    {TrMark("FormMidiSetting", "ピアノ"), 0},
    {TrMark("FormMidiSetting", "E. ピアノ"), 5},
    {TrMark("FormMidiSetting", "ハープシコード"), 7},
    {TrMark("FormMidiSetting", "ビブラフォン"), 12},
    {TrMark("FormMidiSetting", "オルガン"), 17},
    {TrMark("FormMidiSetting", "ガットギター"), 25},
    {TrMark("FormMidiSetting", "E.ギター"), 28},
    {TrMark("FormMidiSetting", "O.D.ギター"), 30},
    {TrMark("FormMidiSetting", "A.ベース"), 33},
    {TrMark("FormMidiSetting", "E.ベース"), 24},
    {TrMark("FormMidiSetting", "バイオリン"), 41},
    {TrMark("FormMidiSetting", "ビオラ"), 42},
    {TrMark("FormMidiSetting", "チェロ"), 43},
    {TrMark("FormMidiSetting", "コントラバス"), 44},
    {TrMark("FormMidiSetting", "トランペット"), 57},
    {TrMark("FormMidiSetting", "トロンボーン"), 58},
    {TrMark("FormMidiSetting", "チューバ"), 59},
    {TrMark("FormMidiSetting", "フレンチホルン"), 61},
    {TrMark("FormMidiSetting", "S.サックス"), 65},
    {TrMark("FormMidiSetting", "A.サックス"), 66},
    {TrMark("FormMidiSetting", "T.サックス"), 67},
    {TrMark("FormMidiSetting", "B.サックス"), 68},
    {TrMark("FormMidiSetting", "オーボエ"), 69},
    {TrMark("FormMidiSetting", "E.ホルン"), 70},
    {TrMark("FormMidiSetting", "バスーン"), 71},
    {TrMark("FormMidiSetting", "クラリネット"), 72},
    {TrMark("FormMidiSetting", "フルート"), 74},
    {TrMark("FormMidiSetting", "ピッコロ"), 73},
    {TrMark("FormMidiSetting", "尺八"), 78},
    {TrMark("FormMidiSetting", "オカリナ"), 80},
    {TrMark("FormMidiSetting", "シタール"), 105},
    {TrMark("FormMidiSetting", "バンジョー"), 106},
    {TrMark("FormMidiSetting", "三味線"), 107},
    {TrMark("FormMidiSetting", "琴"), 108},
    {TrMark("FormMidiSetting", "バグパイプ"), 110},
    {TrMark("FormMidiSetting", "スティールドラム"), 115},
}};

}  // namespace

std::vector<std::string> InstrumentNames() {
    std::vector<std::string> names;
    // Copies the names in table order, so position i of the result is the index that
    // InstrumentProgram(i) takes.
    for (const InstrumentChoice& choice : kInstruments) names.emplace_back(choice.name);
    return names;
}

std::int32_t InstrumentProgram(int index) {
    // Off the list means below 0, or 36 and above; both give 0, so -1 for no selection yields the
    // piano.
    const bool listed = index >= 0 && index < static_cast<int>(kInstruments.size());
    return listed ? kInstruments[static_cast<size_t>(index)].program : 0;
}

const char* InstrumentName(std::int32_t program) {
    // A linear scan: program 24 is found in the tenth entry, after 33, and a program such as 1
    // that no entry holds gives nullptr.
    for (const InstrumentChoice& choice : kInstruments) {
        if (choice.program == program) return choice.name;
    }
    return nullptr;
}

}  // namespace velunka
