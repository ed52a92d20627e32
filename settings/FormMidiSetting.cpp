/*
 * Builds the MIDI settings dialog from a declarative design: an instrument list, a volume edit
 * stepped by an up-down from 0 to 127, and Set and Cancel buttons. It then binds the named
 * components to members and wires their handlers. Picking an instrument stores its program in
 * NewInstrument, and Set applies the volume and then the instrument to the main form, stopping at
 * the first one that is refused.
 */
#include "settings/FormMidiSetting.h"

#include "app/Design.h"
#include "app/VelunkaMain.h"
#include "settings/Instruments.h"

namespace {

using namespace velunka;
using namespace vcl;
using enum ComponentKind;

// TColor keeps blue in the high byte: 189*65536 + 222*256 + 244 gives 12443380.
constexpr TColor kLabelColor = 12443380;  // red 244, green 222, blue 189

// clang-format off
FormDesign MidiSettingDesign() {
    return FormDesign{
        .name = "FormMidiSetting",
        .caption = TrMark("FormMidiSetting", "Midi設定"),
        .bounds = {243, 170, 276, 171},
        .clientWidth = 268,
        .clientHeight = 144,
        .color = clGreen,
        .font = PGothic(12, clWindowText),
        .components = {
            {.kind = Label, .name = "Label4", .bounds = {30, 20, 48, 12},
             .englishBounds = Bounds{15, 20, 66, 12}, .caption = TrMark("FormMidiSetting", "使用楽器"),
             .color = kLabelColor, .font = Gothic(12)},
            {.kind = ComboBox, .name = "ComboBoxInst", .bounds = {85, 15, 145, 20}, .tabOrder = 1,
             .imeMode = imDisable, .items = InstrumentNames(), .comboStyle = csDropDownList,
             .itemHeight = 12},
            {.kind = Label, .name = "Label5", .bounds = {105, 40, 99, 11},
             .caption = TrMark("FormMidiSetting", "（初期値：ピアノ）"), .font = Gothic(11, clYellow)},
            {.kind = Label, .name = "LabelVolume", .bounds = {65, 65, 24, 12},
             .caption = TrMark("FormMidiSetting", "音量"),
             .color = kLabelColor, .font = Gothic(12)},
            {.kind = Edit, .name = "EditVolume", .bounds = {100, 60, 61, 20}, .caption = "127",
             .tabOrder = 2, .imeMode = imDisable},
            {.kind = UpDown, .name = "UpDownVolume", .bounds = {161, 60, 15, 20}, .tabOrder = 4,
             .associate = "EditVolume", .min = 0, .max = 127, .increment = 1, .position = 127,
             .thousands = false, .wrap = false},
            {.kind = Label, .name = "Label3", .bounds = {180, 70, 64, 11},
             .caption = TrMark("FormMidiSetting", "（Max.127）"),
             .font = Gothic(11, clYellow)},
            {.kind = Button, .name = "ButtonSet", .bounds = {35, 110, 75, 25},
             .caption = TrMark("FormMidiSetting", "設定"),
             .tabOrder = 0, .isDefault = true, .modalResult = mrOk},
            {.kind = Button, .name = "ButtonCancel", .bounds = {160, 110, 75, 25},
             .caption = TrMark("FormMidiSetting", "キャンセル"), .tabOrder = 3, .isCancel = true,
             .modalResult = mrCancel},
        },
    };
}
// clang-format on

}  // namespace

TFormMidiSetting::TFormMidiSetting(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    // The design must be loaded first; each Bind name must match a component name given in the
    // design.
    LoadDesign(*this, MidiSettingDesign());
    Bind(*this, ButtonSet, "ButtonSet");
    Bind(*this, ButtonCancel, "ButtonCancel");
    Bind(*this, LabelVolume, "LabelVolume");
    Bind(*this, Label3, "Label3");
    Bind(*this, ComboBoxInst, "ComboBoxInst");
    Bind(*this, Label4, "Label4");
    Bind(*this, Label5, "Label5");
    Bind(*this, UpDownVolume, "UpDownVolume");
    Bind(*this, EditVolume, "EditVolume");

    // Handlers are attached only after Bind has filled in the members they use.
    ComboBoxInst->OnChange = [this](TObject* Sender) { ComboBoxInstChange(Sender); };
    UpDownVolume->OnClick = [this](TObject* Sender, TUDBtnType Button) {
        UpDownVolumeClick(Sender, Button);
    };
    ButtonSet->OnClick = [this](TObject* Sender) { ButtonSetClick(Sender); };
}

void TFormMidiSetting::ComboBoxInstChange(vcl::TObject*) {
    // The drop-down-list style allows no typing, so the text can only be one of the items.
    const int index = ComboBoxInst->Items->IndexOf(ComboBoxInst->Text());
    NewInstrument = InstrumentProgram(index);
}

void TFormMidiSetting::UpDownVolumeClick(vcl::TObject*, vcl::TUDBtnType) {
    // Only stepping updates NewVolume here; typed text is picked up by ButtonSetClick, which reads
    // the edit again.
    NewVolume = UpDownVolume->Position;
}

// The volume is read from its edit, typed or stepped; text that is no integer raises the
// conversion error, which is shown and ends the handler before anything is applied.
void TFormMidiSetting::ButtonSetClick(vcl::TObject*) {
    // The edit's text overrides whatever the up-down last stored.
    NewVolume = FormMain->StringToInt(EditVolume->Text);
    // If the volume is refused, neither caption changes and the instrument is not applied.
    if (!FormMain->SetVolume(NewVolume)) return;
    FormMain->LabelVolume->Caption = FormMain->IntToString(NewVolume);
    // If the instrument is refused, the volume has already been applied and its caption updated.
    if (!FormMain->SetInstrument(NewInstrument)) return;
    // The caption takes the chosen name as shown in the list.
    FormMain->LabelInst->Caption = ComboBoxInst->Text();
}
