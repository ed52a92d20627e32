/*
 * Click behaviour of buttons and check boxes, and the presets of the TBitBtn kinds. A button with
 * a ModalResult sets that value on its form, which ends a ShowModal waiting on it, and then runs
 * OnClick.
 */
#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/Translate.h"

namespace vcl {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {}

void TButton::DoClick() {
    if (ModalResult != mrNone) {
        // Form() is null when the top of the parent chain is no form.
        if (TForm* form = Form()) form->ModalResult = ModalResult;
    }
    TWinControl::DoClick();
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    switch (kind) {
        case bkOK:
            Caption = "OK";
            Default = true;
            ModalResult = mrOk;
            break;
        case bkCancel:
            Caption = Tr("TBitBtn", "キャンセル");
            Cancel = true;
            ModalResult = mrCancel;
            break;
        case bkCustom:
            break;
    }
    // bkCustom still notifies, and keeps the caption and flags set by an earlier kind.
    Changed(Change::Style);
}

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {}

void TCheckBox::DoClick() {
    // Toggled before OnClick, so the handler sees the new state.
    Checked = !Checked;
    TWinControl::DoClick();
}

}  // namespace vcl
