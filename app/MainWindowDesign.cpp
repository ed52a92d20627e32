/*
 * Assembles the main window's design as one FormDesign: the form's own properties, then groups of
 * component records joined in a fixed order. LoadDesign creates components in that order, so each
 * group that names a parent lists the parent first, and menu records follow the main menu record
 * they hang on. Key panels come from the keyboard table, one per key; the other groups are literal
 * tables, several built with small lambdas that fill the fields their rows share. Texts marked
 * with TrMark carry the form's name as translation context.
 */
#include "app/MainWindowDesign.h"

#include "notes/Keyboard.h"

namespace velunka {

using namespace vcl;
using enum ComponentKind;

namespace {

// Colours with no named constant, written as plain TColor values: kPaleYellow backs the
// noted-notes memo, kPercentGreen the percent cells of the score table.
constexpr TColor kPaleYellow = 13238013;
constexpr TColor kPercentGreen = 5338923;

// One panel per KeyboardKeys entry, in table order, each given the next tab order counting from 0.
// BindControls later pairs KeyPanels[i] with KeyboardKeys()[i], so this order must not change.
std::vector<ComponentDesign> KeyPanels() {
    std::vector<ComponentDesign> panels;
    int tabOrder = 0;
    for (const KeyboardKey& key : KeyboardKeys()) panels.push_back(KeyPanelDesign(key, tabOrder++));
    return panels;
}

// The tables below keep one control to a row or two, as in the design.
// clang-format off

std::vector<ComponentDesign> OctaveLabels() {
    // The octave labels sit 140 pixels apart, from left 105 to 525, all at top 165; their captions
    // are not marked for translation.
    return {
        {.kind = Label, .name = "Label1", .bounds = {105, 165, 16, 15}, .caption = "C2",
         .color = clPurple, .font = Gothic(15, clAqua)},
        {.kind = Label, .name = "Label2", .bounds = {245, 165, 16, 15}, .caption = "C3",
         .color = clPurple, .font = Gothic(15, clAqua)},
        {.kind = Label, .name = "Label3", .bounds = {385, 165, 16, 15}, .caption = "C4",
         .color = clPurple, .font = Gothic(15, clAqua)},
        {.kind = Label, .name = "Label4", .bounds = {525, 165, 16, 15}, .caption = "C5",
         .color = clPurple, .font = Gothic(15, clAqua)},
    };
}

// Only LabelMode and Label6 start visible. OK and NG keep a fixed, centred width (autoSize false,
// taCenter), and their English bounds widen 31 to 53 while moving left by 11, so the centre stays
// put: 355 + 15.5 = 344 + 26.5 = 370.5.
std::vector<ComponentDesign> QuestionArea() {
    return {
        {.kind = Label, .name = "LabelMode", .bounds = {335, 30, 95, 19},
         .caption = TrMark("FormMain", "参照モード"),
         .color = clLime, .font = Gothic(19)},
        {.kind = Label, .name = "LabelQuestion", .bounds = {360, 240, 57, 19},
         .caption = TrMark("FormMain", "？？？"), .color = clFuchsia, .font = Gothic(19),
         .visible = false},
        {.kind = Label, .name = "LabelAnswer", .bounds = {350, 240, 76, 19},
         .caption = TrMark("FormMain", "答えてね"), .color = clYellow, .font = Gothic(19),
         .visible = false},
        {.kind = Label, .name = "LabelOk", .bounds = {355, 280, 31, 27},
         .englishBounds = Bounds{344, 280, 53, 27}, .caption = "OK",
         .color = clAqua, .font = Gothic(27, clBlack, {fsBold}), .visible = false,
         .alignment = taCenter, .autoSize = false},
        {.kind = Label, .name = "LabelNg", .bounds = {390, 280, 31, 27},
         .englishBounds = Bounds{379, 280, 53, 27}, .caption = TrMark("FormMain", "NG"),
         .color = clRed, .font = Gothic(27, clBlack, {fsBold}), .visible = false,
         .alignment = taCenter, .autoSize = false},
        {.kind = Label, .name = "Label6", .bounds = {700, 270, 48, 12},
         .caption = TrMark("FormMain", "鳴った音"),
         .font = Gothic(12, clWhite)},
    };
}

// The tab order runs Repeat, Start, Stop, although Start is the leftmost button.
std::vector<ComponentDesign> Buttons() {
    return {
        {.kind = Button, .name = "ButtonRepeat", .bounds = {355, 190, 71, 25},
         .caption = TrMark("FormMain", "くりかえし"), .tabOrder = 48},
        {.kind = Button, .name = "ButtonStart", .bounds = {255, 190, 75, 25},
         .caption = TrMark("FormMain", "開始"),
         .tabOrder = 49},
        {.kind = Button, .name = "ButtonStop", .bounds = {450, 190, 75, 25},
         .caption = TrMark("FormMain", "停止"),
         .tabOrder = 50},
    };
}

// The check boxes are parented in GroupBox2, so their bounds and tab orders 0 and 1 are within the
// box. The radio group's three items are translated with its own name as the component, and item 0
// is chosen after they are assigned.
std::vector<ComponentDesign> Options() {
    return {
        {.kind = GroupBox, .name = "GroupBox2", .bounds = {403, 394, 158, 62},
         .caption = TrMark("FormMain", "設定"),
         .font = Gothic(12, clWhite), .tabOrder = 51},
        {.kind = CheckBox, .name = "CheckBoxNoAnswer", .parent = "GroupBox2",
         .bounds = {8, 16, 143, 17}, .caption = TrMark("FormMain", "鳴った音を表示しない"), .tabOrder = 0},
        {.kind = CheckBox, .name = "CheckBoxSeq", .parent = "GroupBox2",
         .bounds = {8, 35, 97, 17}, .caption = TrMark("FormMain", "連続出題する"), .tabOrder = 1},
        {.kind = RadioGroup, .name = "RadioGroupPattern", .bounds = {582, 370, 97, 86},
         .caption = TrMark("FormMain", "発音パターン"), .font = Gothic(12, clWhite), .tabOrder = 52,
         .items = {TrMark("FormMain", "単音"), TrMark("FormMain", "連続音"), TrMark("FormMain", "同時音")},
         .itemIndex = 0},
    };
}

// MemoNoted is disabled and NoteMemo hidden; both close the input method editor.
std::vector<ComponentDesign> NotedAndNoteMemos() {
    return {
        {.kind = Memo, .name = "MemoNoted", .bounds = {695, 285, 66, 171}, .color = kPaleYellow,
         .font = Gothic(15), .tabOrder = 53, .enabled = false, .imeMode = imClose},
        {.kind = Memo, .name = "NoteMemo", .bounds = {0, 200, 76, 89}, .tabOrder = 54,
         .visible = false, .imeMode = imClose},
    };
}

// The score panel's children give bounds inside it. figure makes a right-justified, fixed-width
// label starting at "0", where a nullopt colour leaves the label's own; heading makes a coloured
// caption; rule makes a one-pixel bevel line.
std::vector<ComponentDesign> ScoreTable() {
    // Every table cell names this panel as parent, so the panel is the first record of the group.
    const char* table = "PanelTableResult";
    auto figure = [table](const char* name, Bounds bounds, std::optional<TColor> color) {
        return ComponentDesign{.kind = Label, .name = name, .parent = table, .bounds = bounds,
                               .caption = "0", .color = color, .font = Gothic(12, clYellow),
                               .alignment = taRightJustify, .autoSize = false};
    };
    auto heading = [table](const char* name, Bounds bounds, const char* caption, TColor color,
                           TColor fontColor) {
        return ComponentDesign{.kind = Label, .name = name, .parent = table, .bounds = bounds,
                               .caption = caption, .color = color, .font = Gothic(12, fontColor)};
    };
    auto rule = [table](const char* name, Bounds bounds, TBevelShape shape) {
        return ComponentDesign{.kind = Bevel, .name = name, .parent = table, .bounds = bounds,
                               .shape = shape};
    };
    // Each percent sign starts three pixels past its figure, e.g. 80 + 37 = 117 then 120. Label22
    // to Label24 repeat the radio group's item texts but use TrMarkFor with their own names, so
    // each can be translated apart from the items. Panel2's English bounds keep its centre: 180 +
    // 20.5 = 178 + 22.5 = 200.5.
    return {
        {.kind = Panel, .name = table, .bounds = {15, 340, 366, 116}, .color = clGray,
         .tabOrder = 55, .bevelOuter = bvNone},
        heading("Label18", {20, 30, 36, 12}, TrMark("FormMain", "正解率"), clMaroon, clYellow),
        heading("Label19", {20, 55, 36, 12}, TrMark("FormMain", "出題数"), clMaroon, clYellow),
        figure("LabelSinglePar", {80, 30, 37, 12}, clGreen),
        figure("LabelSingle", {80, 55, 37, 12}, std::nullopt),
        figure("LabelSeqPar", {150, 30, 37, 12}, clGreen),
        figure("LabelSeq", {150, 55, 37, 12}, std::nullopt),
        figure("LabelSamePar", {210, 30, 37, 12}, clGreen),
        figure("LabelSame", {210, 55, 37, 12}, std::nullopt),
        figure("LabelTotalPar", {300, 30, 37, 12}, clGreen),
        figure("LabelTotal", {275, 55, 62, 12}, std::nullopt),
        heading("Label5", {120, 30, 6, 12}, "%", kPercentGreen, clYellow),
        heading("Label8", {190, 30, 6, 12}, "%", kPercentGreen, clYellow),
        heading("Label13", {250, 30, 6, 12}, "%", kPercentGreen, clYellow),
        heading("Label15", {340, 30, 6, 12}, "%", kPercentGreen, clYellow),
        heading("Label22", {90, 90, 24, 12},
                TrMarkFor("FormMain", "単音", "Label22"), clNavy, clWhite),
        heading("Label23", {155, 90, 36, 12},
                TrMarkFor("FormMain", "連続音", "Label23"), clNavy, clWhite),
        heading("Label24", {215, 90, 36, 12},
                TrMarkFor("FormMain", "同時音", "Label24"), clNavy, clWhite),
        heading("Label25", {310, 90, 24, 12}, TrMark("FormMain", "平均"), clNavy, clWhite),
        rule("Bevel3", {5, 80, 351, 1}, bsTopLine),
        rule("Bevel1", {65, 15, 1, 91}, bsLeftLine),
        rule("Bevel2", {70, 15, 1, 91}, bsLeftLine),
        rule("Bevel4", {265, 15, 1, 91}, bsLeftLine),
        // Created after the table, so that it lies over the table's top edge.
        {.kind = Panel, .name = "Panel2", .bounds = {180, 340, 41, 21},
         .englishBounds = Bounds{178, 340, 45, 21}, .caption = TrMark("FormMain", "成績"),
         .color = clAqua, .font = Gothic(15, clMaroon, {fsUnderline}), .tabOrder = 56,
         .bevelOuter = bvNone},
    };
}

// The status panel is aligned to the bottom and spans the client area: width 772, and top 468 plus
// height 36 gives the client height 504. name makes an aqua caption label and value a coloured
// value label, both in Gothic of height 15 and parented in the panel.
std::vector<ComponentDesign> StatusPanel() {
    const char* panel = "Panel1";
    auto name = [panel](const char* label, Bounds bounds, const char* caption,
                        std::optional<Bounds> englishBounds = std::nullopt) {
        return ComponentDesign{.kind = Label, .name = label, .parent = panel, .bounds = bounds,
                               .englishBounds = englishBounds, .caption = caption,
                               .font = Gothic(15, clAqua)};
    };
    auto value = [panel](const char* label, Bounds bounds, const char* caption, TColor color) {
        return ComponentDesign{.kind = Label, .name = label, .parent = panel, .bounds = bounds,
                               .caption = caption, .color = color, .font = Gothic(15)};
    };
    // Label7's English bounds keep its right edge at 210, as 167 + 43 = 180 + 30, so it still ends
    // just before LabelrepeatNote at 211.
    return {
        {.kind = Panel, .name = panel, .bounds = {0, 468, 772, 36}, .color = clPurple,
         .tabOrder = 57, .align = alBottom},
        name("Label14", {10, 10, 30, 15}, TrMark("FormMain", "楽器")),
        value("LabelInst", {40, 10, 45, 15}, TrMark("FormMain", "ピアノ"), clYellow),
        name("Label7", {180, 10, 30, 15}, TrMark("FormMain", "音数"), Bounds{167, 10, 43, 15}),
        value("LabelrepeatNote", {211, 10, 8, 15}, "1", clLime),
        name("Label9", {245, 10, 30, 15}, TrMark("FormMain", "音量")),
        value("LabelVolume", {276, 10, 24, 15}, "127", clLime),
        name("Label10", {310, 10, 60, 15}, TrMark("FormMain", "音の長さ")),
        value("LabelNoteLength", {371, 10, 32, 15}, "1000", clLime),
        {.kind = Label, .name = "Label17", .parent = panel, .bounds = {415, 15, 36, 12},
         .caption = TrMark("FormMain", "ミリ秒"), .font = Gothic(12, clYellow)},
        name("Label11", {470, 10, 60, 15}, TrMark("FormMain", "出題音域")),
        value("LabelLowNote", {531, 10, 16, 15}, "c3", clYellow),
        {.kind = Label, .name = "LabelKara", .parent = panel, .bounds = {560, 15, 12, 12},
         .caption = TrMark("FormMain", "～"), .color = clPurple, .font = Gothic(12, clYellow)},
        value("LabelHighNote", {576, 10, 16, 15}, "c5", clYellow),
        name("Label12", {620, 10, 60, 15}, TrMark("FormMain", "使用鍵盤")),
        value("LabelKeyType", {681, 10, 60, 15}, TrMark("FormMain", "白鍵のみ"), clYellow),
    };
}

// Both start hidden; tab orders 58 and 59 continue the form's sequence.
std::vector<ComponentDesign> AnswerMemoAndReferenceButton() {
    return {
        {.kind = Memo, .name = "AnswerMemo", .bounds = {95, 200, 91, 89}, .tabOrder = 58,
         .visible = false},
        {.kind = Button, .name = "ButtonRef", .bounds = {255, 235, 31, 25},
         .caption = TrMark("FormMain", "参照"),
         .tabOrder = 59, .visible = false},
    };
}

// Timers have no bounds or caption; each starts with interval 0.
std::vector<ComponentDesign> Timers() {
    return {
        {.kind = Timer, .name = "TimerNoteOff", .interval = 0},
        {.kind = Timer, .name = "TimerRenzoku", .interval = 0},
        {.kind = Timer, .name = "TimerRepeat", .interval = 0},
        {.kind = Timer, .name = "TimerAnswerNote", .interval = 0},
        {.kind = Timer, .name = "TimerLeadIn", .interval = 0},
    };
}

// MainMenu1 comes first so the top items can name it, and each submenu item follows its parent;
// AddMenuItem appends, so record order is menu order. MenuHelpHelp uses TrMarkFor because its text
// is the same as MenuHelp's.
std::vector<ComponentDesign> Menus() {
    return {
        {.kind = MainMenu, .name = "MainMenu1"},
        {.kind = MenuItem, .name = "MenuFile", .parent = "MainMenu1",
         .caption = TrMark("FormMain", "ファイル(&F)")},
        {.kind = MenuItem, .name = "MenuFileExport", .parent = "MenuFile",
         .caption = TrMark("FormMain", "記録を書き出す(&E)...")},
        {.kind = MenuItem, .name = "MenuFileClear", .parent = "MenuFile",
         .caption = TrMark("FormMain", "記録を消す(&C)...")},
        {.kind = MenuItem, .name = "MenuFileExit", .parent = "MenuFile",
         .caption = TrMark("FormMain", "終了(&X)")},
        {.kind = MenuItem, .name = "MenuSetting", .parent = "MainMenu1",
         .caption = TrMark("FormMain", "設定(&S)")},
        {.kind = MenuItem, .name = "MenuSettingMidi", .parent = "MenuSetting",
         .caption = TrMark("FormMain", "Midi設定(&M)")},
        {.kind = MenuItem, .name = "MenuSettingQuestion", .parent = "MenuSetting",
         .caption = TrMark("FormMain", "出題設定(&Q)")},
        {.kind = MenuItem, .name = "MenuSettingPractice", .parent = "MenuSetting",
         .caption = TrMark("FormMain", "練習設定(&P)")},
        {.kind = MenuItem, .name = "MenuView", .parent = "MainMenu1",
         .caption = TrMark("FormMain", "表示(&V)")},
        {.kind = MenuItem, .name = "MenuViewScoreDetails", .parent = "MenuView",
         .caption = TrMark("FormMain", "成績の詳細(&D)")},
        {.kind = MenuItem, .name = "MenuHelp", .parent = "MainMenu1",
         .caption = TrMark("FormMain", "ヘルプ(&H)")},
        {.kind = MenuItem, .name = "MenuHelpHelp", .parent = "MenuHelp",
         .caption = TrMarkFor("FormMain", "ヘルプ(&H)", "MenuHelpHelp")},
        {.kind = MenuItem, .name = "MenuHelpAbout", .parent = "MenuHelp",
         .caption = TrMark("FormMain", "Velunkaについて(&A)")},
    };
}

// clang-format on

}  // namespace

// The outer size of 780 by 550 holds a client area of 772 by 504; the menu is MainMenu1, attached
// by LoadDesign after all components exist.
FormDesign MainWindowDesign() {
    FormDesign design{
        .name = "FormMain",
        .caption = kProgramCaption,
        .bounds = {189, 105, 780, 550},
        .clientWidth = 772,
        .clientHeight = 504,
        .color = clNavy,
        .font = Gothic(12),
        .menu = "MainMenu1",
    };
    // Groups are appended in this order, which becomes the creation order LoadDesign follows.
    for (const auto& part :
         {KeyPanels(), OctaveLabels(), QuestionArea(), Buttons(), Options(), NotedAndNoteMemos(),
          ScoreTable(), StatusPanel(), AnswerMemoAndReferenceButton(), Timers(), Menus()}) {
        design.components.insert(design.components.end(), part.begin(), part.end());
    }
    return design;
}

}  // namespace velunka
