#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"

void TFormMain::BindScoreDetailsEvents() {
    velunka::Bind(*this, MenuView, "MenuView");
    velunka::Bind(*this, MenuViewScoreDetails, "MenuViewScoreDetails");
    MenuViewScoreDetails->OnClick = [this](vcl::TObject* Sender) {
        MenuViewScoreDetailsClick(Sender);
    };
}

// One window for the session: closing it only hides it.
void TFormMain::MenuViewScoreDetailsClick(vcl::TObject*) {
    if (FormScoreDetails == nullptr) {
        FormScoreDetails = new TFormScoreDetails(this, Details, Journal, *NoteMemo->Lines);
    }
    FormScoreDetails->Show();
}
