/*
 * Builds the practice settings dialog from a declarative design, binds its control pointers by
 * name and wires the Set button. Set hands the check box state and the two radio group indices to
 * the main window's setters, which check them against their limits. The design gives Set the OK
 * result and Cancel the cancel result, and Cancel has no handler, so cancelling applies nothing.
 */
#include "settings/FormPracticeSetting.h"

#include "app/Design.h"
#include "app/VelunkaMain.h"

namespace {

using namespace velunka;
using namespace vcl;
using enum ComponentKind;

constexpr TColor kPanelColor = 15654864;  // red 208, green 223, blue 238

// clang-format off
FormDesign PracticeSettingDesign() {
    // The item order in both radio groups is the stored value: the setters cast the lead-in index
    // (0 to 2) and the naming index (0 to 1) straight to their enums, so reordering, adding or
    // removing items changes what is kept.
    return FormDesign{
        .name = "FormPracticeSetting",
        .caption = TrMark("FormPracticeSetting", "練習設定"),
        .bounds = {230, 160, 300, 222},
        .clientWidth = 292,
        .clientHeight = 195,
        .color = clTeal,
        .font = PGothic(12, clWindowText),
        .components = {
            {.kind = CheckBox, .name = "CheckBoxSoundAnswerKeys", .bounds = {30, 20, 150, 17},
             .caption = TrMark("FormPracticeSetting", "答えの鍵盤も鳴らす"), .color = kPanelColor,
             .font = Gothic(12),
             .tabOrder = 1},
            {.kind = RadioGroup, .name = "RadioGroupLeadIn", .bounds = {30, 50, 140, 81},
             .caption = TrMark("FormPracticeSetting", "出題の前に"), .color = kPanelColor,
             .font = Gothic(12), .tabOrder = 2,
             .items = {TrMark("FormPracticeSetting", "なし"), TrMark("FormPracticeSetting", "基準音 c4"),
                              TrMark("FormPracticeSetting", "ハ長調のカデンツ")}, .itemIndex = 0},
            {.kind = RadioGroup, .name = "RadioGroupNoteNaming", .bounds = {185, 50, 77, 81},
             .englishBounds = Bounds{175, 50, 97, 81},
             .caption = TrMark("FormPracticeSetting", "音名"), .color = kPanelColor,
             .font = Gothic(12), .tabOrder = 3,
             .items = {"c4", TrMark("FormPracticeSetting", "ドレミ")}, .itemIndex = 0},
            {.kind = Button, .name = "ButtonSet", .bounds = {40, 150, 75, 25},
             .caption = TrMark("FormPracticeSetting", "設定"),
             .tabOrder = 0, .isDefault = true, .modalResult = mrOk},
            {.kind = Button, .name = "ButtonCancel", .bounds = {175, 150, 75, 25},
             .caption = TrMark("FormPracticeSetting", "キャンセル"), .tabOrder = 4, .isCancel = true,
             .modalResult = mrCancel},
        },
    };
}
// clang-format on

}  // namespace

// LoadDesign must run first, because each Bind looks up by name a component the design created; a
// pointer stays nullptr until it is bound.
TFormPracticeSetting::TFormPracticeSetting(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    LoadDesign(*this, PracticeSettingDesign());
    Bind(*this, CheckBoxSoundAnswerKeys, "CheckBoxSoundAnswerKeys");
    Bind(*this, RadioGroupLeadIn, "RadioGroupLeadIn");
    Bind(*this, RadioGroupNoteNaming, "RadioGroupNoteNaming");
    Bind(*this, ButtonSet, "ButtonSet");
    Bind(*this, ButtonCancel, "ButtonCancel");

    ButtonSet->OnClick = [this](TObject* Sender) { ButtonSetClick(Sender); };
}

// Applies the choices in order and stops at the first refusal.
void TFormPracticeSetting::ButtonSetClick(vcl::TObject*) {
    // SetSoundAnswerKeys always returns true, so the chain can stop only at the lead-in: a refused
    // lead-in keeps the new sound choice but leaves the naming unchanged.
    if (!FormMain->SetSoundAnswerKeys(CheckBoxSoundAnswerKeys->Checked)) return;
    if (!FormMain->SetQuestionLeadIn(RadioGroupLeadIn->ItemIndex)) return;
    FormMain->SetNoteNaming(RadioGroupNoteNaming->ItemIndex);
}
