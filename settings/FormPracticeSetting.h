// The practice settings dialog: answer keys that sound, a lead-in before each question, and
// how the notes sounded are named.
#pragma once

#include "vcl/Vcl.h"

class TFormPracticeSetting : public vcl::TForm {
  public:
    explicit TFormPracticeSetting(vcl::TComponent* AOwner);

    vcl::TCheckBox* CheckBoxSoundAnswerKeys = nullptr;
    vcl::TRadioGroup* RadioGroupLeadIn = nullptr;
    vcl::TRadioGroup* RadioGroupNoteNaming = nullptr;
    vcl::TButton* ButtonSet = nullptr;
    vcl::TButton* ButtonCancel = nullptr;

    void ButtonSetClick(vcl::TObject* Sender);
};
