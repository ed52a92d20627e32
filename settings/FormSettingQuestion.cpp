/*
 * Builds the question settings dialog and applies it. Set reads the note length, the number of
 * notes, the range and the key set, hands each to the main window's setter, and copies each
 * accepted value into the main window's status labels. The range is chosen by two up-downs whose
 * positions are key indices and which are bound to hidden edits. Each step writes the key's name
 * from the main window's note-name table into a visible edit, and Set turns the visible text back
 * into a MIDI number through the same table. The main window fills the controls and the New fields
 * before showing the dialog.
 */
#include "settings/FormSettingQuestion.h"

#include "app/Design.h"
#include "app/VelunkaMain.h"
#include "notes/Pitch.h"
#include "settings/SettingLimits.h"

namespace {

using namespace velunka;
using namespace vcl;
using enum ComponentKind;

constexpr TColor kPanelColor = 15654864;  // red 208, green 223, blue 238

FontDesign PanelFont(int height) {
    return Gothic(height);
}

// The name of a key index, from the main window's note-name table.
std::string NoteName(int keyIndex) {
    return FormMain->NoteMemo->Lines->Strings[keyIndex];
}

// The MIDI note number of a name; a text that is no note name gives 11, which no range takes.
std::int32_t NoteNumber(const std::string& name) {
    return velunka::KeyIndex{FormMain->NoteMemo->Lines->IndexOf(name)}.Midi().value;
}

// clang-format off
FormDesign SettingQuestionDesign() {
    // The range up-downs step over key indices and drive hidden edits, so only the names in
    // EditNoteLow and EditNoteHigh are seen. The length up-down steps by 500 within 0 to 10000,
    // but a typed length is taken as it stands. The count up-down's 1 to 10 matches
    // ValidNoteCount. Key-type item 0 is white and black keys and item 1 is white keys only, the
    // two values ValidKeyType accepts.
    return FormDesign{
        .name = "FormSettingQuestion",
        .caption = TrMark("FormSettingQuestion", "出題設定"),
        .bounds = {218, 147, 255, 275},
        .clientWidth = 247,
        .clientHeight = 248,
        .color = clAqua,
        .font = PGothic(12, clWindowText),
        .components = {
            {.kind = Label, .name = "Label1", .bounds = {50, 25, 48, 12},
             .caption = TrMark("FormSettingQuestion", "音の長さ"),
             .color = kPanelColor, .font = PanelFont(12)},
            {.kind = Edit, .name = "EditNoteLength", .bounds = {100, 20, 66, 20}, .caption = "1000",
             .tabOrder = 2},
            {.kind = UpDown, .name = "UpDownNoteLength", .bounds = {166, 20, 15, 20}, .tabOrder = 6,
             .associate = "EditNoteLength", .min = 0, .max = 10000, .increment = 500,
             .position = 1000, .thousands = false, .wrap = false},
            {.kind = Label, .name = "LabelUnit", .bounds = {180, 30, 55, 11},
             .caption = TrMark("FormSettingQuestion", "（ミリ秒）"),
             .color = kPanelColor, .font = PanelFont(11)},
            {.kind = GroupBox, .name = "GroupBox1", .bounds = {30, 60, 185, 61},
             .caption = TrMark("FormSettingQuestion", "出題音域"),
             .color = kPanelColor, .font = PanelFont(12), .tabOrder = 3},
            {.kind = Label, .name = "Label2", .parent = "GroupBox1", .bounds = {30, 15, 36, 12},
             .caption = TrMark("FormSettingQuestion", "最低音"), .color = kPanelColor,
             .font = PanelFont(12)},
            {.kind = Label, .name = "Label3", .parent = "GroupBox1", .bounds = {115, 15, 36, 12},
             .caption = TrMark("FormSettingQuestion", "最高音"), .color = kPanelColor,
             .font = PanelFont(12)},
            {.kind = Edit, .name = "EditNoteLowDummy", .parent = "GroupBox1",
             .bounds = {25, 31, 46, 20}, .caption = "36", .tabOrder = 3, .visible = false},
            {.kind = UpDown, .name = "UpDownNoteLow", .parent = "GroupBox1",
             .bounds = {71, 31, 15, 20}, .tabOrder = 0, .associate = "EditNoteLowDummy", .min = 0,
             .max = 115, .increment = 1, .position = 36, .wrap = false},
            {.kind = Edit, .name = "EditNoteHighDummy", .parent = "GroupBox1",
             .bounds = {109, 31, 46, 20}, .caption = "60", .tabOrder = 2, .visible = false},
            {.kind = UpDown, .name = "UpDownNoteHigh", .parent = "GroupBox1",
             .bounds = {155, 31, 15, 20}, .tabOrder = 1, .associate = "EditNoteHighDummy", .min = 0,
             .max = 115, .increment = 1, .position = 60, .wrap = false},
            {.kind = Edit, .name = "EditNoteLow", .bounds = {55, 90, 46, 20}, .caption = "c3",
             .tabOrder = 8},
            {.kind = Edit, .name = "EditNoteHigh", .bounds = {140, 90, 41, 20}, .caption = "c5",
             .tabOrder = 9},
            {.kind = RadioGroup, .name = "RadioGroupSelectKeyType", .bounds = {31, 132, 105, 65},
             .caption = TrMark("FormSettingQuestion", "使用鍵盤"), .tabOrder = 4,
             .items = {TrMark("FormSettingQuestion", "白鍵 + 黒鍵"),
                              TrMark("FormSettingQuestion", "白鍵のみ")},
             .itemIndex = 1},
            {.kind = Label, .name = "Label4", .bounds = {160, 145, 24, 12},
             .caption = TrMark("FormSettingQuestion", "音数")},
            {.kind = Edit, .name = "EditRepeat", .bounds = {155, 160, 51, 20}, .caption = "1",
             .tabOrder = 1},
            {.kind = UpDown, .name = "UpDownRepeat", .bounds = {206, 160, 15, 20}, .tabOrder = 7,
             .associate = "EditRepeat", .min = 1, .max = 10, .increment = 1, .position = 1,
             .wrap = false},
            {.kind = Button, .name = "ButtonSet", .bounds = {25, 210, 75, 25},
             .caption = TrMark("FormSettingQuestion", "設定"),
             .tabOrder = 0, .isDefault = true, .modalResult = mrOk},
            {.kind = Button, .name = "ButtonCancel", .bounds = {145, 210, 75, 25},
             .caption = TrMark("FormSettingQuestion", "キャンセル"), .tabOrder = 5, .isCancel = true,
             .modalResult = mrCancel},
        },
    };
}
// clang-format on

}  // namespace

// LoadDesign must run first: each Bind looks up by name a component the design created.
TFormSettingQuestion::TFormSettingQuestion(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    LoadDesign(*this, SettingQuestionDesign());
    Bind(*this, Label1, "Label1");
    Bind(*this, LabelUnit, "LabelUnit");
    Bind(*this, GroupBox1, "GroupBox1");
    Bind(*this, Label2, "Label2");
    Bind(*this, Label3, "Label3");
    Bind(*this, ButtonSet, "ButtonSet");
    Bind(*this, ButtonCancel, "ButtonCancel");
    Bind(*this, RadioGroupSelectKeyType, "RadioGroupSelectKeyType");
    Bind(*this, UpDownNoteLength, "UpDownNoteLength");
    Bind(*this, EditNoteLength, "EditNoteLength");
    Bind(*this, EditRepeat, "EditRepeat");
    Bind(*this, UpDownRepeat, "UpDownRepeat");
    Bind(*this, Label4, "Label4");
    Bind(*this, UpDownNoteLow, "UpDownNoteLow");
    Bind(*this, UpDownNoteHigh, "UpDownNoteHigh");
    Bind(*this, EditNoteLow, "EditNoteLow");
    Bind(*this, EditNoteHigh, "EditNoteHigh");
    Bind(*this, EditNoteHighDummy, "EditNoteHighDummy");
    Bind(*this, EditNoteLowDummy, "EditNoteLowDummy");

    ButtonCancel->OnClick = [this](TObject* Sender) { ButtonCancelClick(Sender); };
    UpDownNoteLength->OnClick = [this](TObject* Sender, TUDBtnType Button) {
        UpDownNoteLengthClick(Sender, Button);
    };
    ButtonSet->OnClick = [this](TObject* Sender) { ButtonSetClick(Sender); };
    UpDownRepeat->OnClick = [this](TObject* Sender, TUDBtnType Button) {
        UpDownRepeatClick(Sender, Button);
    };
    UpDownNoteLow->OnClick = [this](TObject* Sender, TUDBtnType Button) {
        UpDownNoteLowClick(Sender, Button);
    };
    UpDownNoteHigh->OnClick = [this](TObject* Sender, TUDBtnType Button) {
        UpDownNoteHighClick(Sender, Button);
    };
}

// Cancel closes through its cancel result, so nothing is applied.
void TFormSettingQuestion::ButtonCancelClick(vcl::TObject*) {}

void TFormSettingQuestion::UpDownNoteLengthClick(vcl::TObject*, vcl::TUDBtnType) {
    // Set rereads the length from EditNoteLength, so this value is replaced before any setter sees
    // it.
    NewNoteLength = UpDownNoteLength->Position;
}

void TFormSettingQuestion::UpDownRepeatClick(vcl::TObject*, vcl::TUDBtnType) {
    // Set rereads EditRepeat, so this value lasts only until Set; a number typed after the step
    // wins.
    NewNoteCount = FormMain->StringToInt(EditRepeat->Text);
}

void TFormSettingQuestion::UpDownNoteLowClick(vcl::TObject*, vcl::TUDBtnType) {
    // A step overwrites any name typed into the edit with the name of the new position; Set uses
    // whatever the edit holds at that moment.
    EditNoteLow->Text = NoteName(UpDownNoteLow->Position);
}

void TFormSettingQuestion::UpDownNoteHighClick(vcl::TObject*, vcl::TUDBtnType) {
    EditNoteHigh->Text = NoteName(UpDownNoteHigh->Position);
}

// Applies the settings in order and stops at the first refusal. The note length and the number
// of notes are read from their edits, typed or stepped; text that is no integer raises the
// conversion error, which is shown and ends the handler before that setting is applied.
void TFormSettingQuestion::ButtonSetClick(vcl::TObject*) {
    // Both names are converted before any setter runs. A misspelt name therefore does not stop the
    // length and count from being applied; only SetNoteRange refuses it.
    NewNoteLow = NoteNumber(EditNoteLow->Text);
    NewNoteHigh = NoteNumber(EditNoteHigh->Text);

    NewNoteLength = FormMain->StringToInt(EditNoteLength->Text);
    // A refused length ends the handler before the count, range and key set are touched, and the
    // status label keeps its old text.
    if (!FormMain->SetNoteLength(NewNoteLength)) return;
    FormMain->LabelNoteLength->Caption = FormMain->IntToString(NewNoteLength);

    NewNoteCount = FormMain->StringToInt(EditRepeat->Text);
    if (!FormMain->SetNoteCount(NewNoteCount)) return;
    FormMain->LabelrepeatNote->Caption = FormMain->IntToString(NewNoteCount);
    // More than one note switches the main window to pattern 1; a count of 1 leaves the pattern as
    // it was.
    if (NewNoteCount > 1) FormMain->RadioGroupPattern->ItemIndex = 1;

    // This check comes after length and count. A lowest note above the highest is refused here,
    // yet the new length and count stay in force.
    if (!FormMain->SetNoteRange(NewNoteLow, NewNoteHigh)) return;
    FormMain->LabelLowNote->Caption = EditNoteLow->Text;
    FormMain->LabelHighNote->Caption = EditNoteHigh->Text;

    // The key type skips the refusal message: an index outside 0 and 1, such as -1 with no item
    // chosen, is passed over silently, and the label changes only together with the setting.
    const int keyType = RadioGroupSelectKeyType->ItemIndex;
    if (velunka::ValidKeyType(keyType)) {
        FormMain->LabelKeyType->Caption = velunka::KeyTypeCaption(keyType);
        FormMain->SetKeyType(keyType);
    }
}

std::string velunka::KeyTypeCaption(std::int32_t keyType) {
    // Any value other than 0 gives the white-keys-only caption; the text is translated on each
    // call under the main window's context.
    return keyType == 0 ? vcl::Tr("FormMain", "白鍵＋黒鍵") : vcl::Tr("FormMain", "白鍵のみ");
}
