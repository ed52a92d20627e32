/*
 * Wires the View menu's score details item and opens one score details window per session, created
 * on the first click with the shared details and the note memo's lines, then placed beside the
 * main window within the work area.
 */
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"

void TFormMain::BindScoreDetailsEvents() {
    velunka::Bind(*this, MenuView, "MenuView");
    velunka::Bind(*this, MenuViewScoreDetails, "MenuViewScoreDetails");
    MenuViewScoreDetails->OnClick = [this](vcl::TObject* Sender) {
        MenuViewScoreDetailsClick(Sender);
    };
}

// One window for the session: closing it only hides it. It opens wholly on the screen.
void TFormMain::MenuViewScoreDetailsClick(vcl::TObject*) {
    // Placement runs only at creation; later clicks show the window without moving it.
    if (FormScoreDetails == nullptr) {
        FormScoreDetails = new TFormScoreDetails(this, Details, *NoteMemo->Lines);
        const vcl::TRect main{Left, Top, Left + Width, Top + Height};
        const velunka::WindowPlace place =
            velunka::PlaceBeside(FormScoreDetails->Width, FormScoreDetails->Height, main,
                                 vcl::Application->WorkArea(), ScoreDetailsPlace);
        FormScoreDetails->Left = place.left;
        FormScoreDetails->Top = place.top;
    }
    FormScoreDetails->Show();
}
