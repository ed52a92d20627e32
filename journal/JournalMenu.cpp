/*
 * Wires the main window's File menu items that export the journal to a CSV file and clear it. The
 * clear asks the user for a yes before anything is removed.
 */
#include "app/VelunkaMain.h"
#include "details/FormScoreDetails.h"

void TFormMain::BindJournalEvents() {
    velunka::Bind(*this, MenuFileExport, "MenuFileExport");
    velunka::Bind(*this, MenuFileClear, "MenuFileClear");
    MenuFileExport->OnClick = [this](vcl::TObject* Sender) { MenuFileExportClick(Sender); };
    MenuFileClear->OnClick = [this](vcl::TObject* Sender) { MenuFileClearClick(Sender); };
}

void TFormMain::MenuFileExportClick(vcl::TObject*) {
    const std::string path = vcl::AskSaveFileName(vcl::Tr("FormMain", "記録を書き出す"),
                                                  "velunka-journal.csv", "CSV (*.csv)");
    // An empty path means no file was chosen, and nothing is written.
    if (path.empty()) return;
    // A false from WriteCsv is the only failure the user is told about.
    if (!Journal.WriteCsv(path))
        vcl::ShowMessage(vcl::Tr("FormMain", "記録を書き出せませんでした"));
}

// The session's own figures stay in memory, as the window shows them for この練習.
void TFormMain::MenuFileClearClick(vcl::TObject*) {
    if (!vcl::AskYesNo(vcl::Tr("FormMain", "これまでの記録をすべて消します。よろしいですか？")))
        return;
    Journal.Clear();
    // The score details window does not always exist; when it does, it is refreshed after Clear so
    // it stops showing the removed answers.
    if (FormScoreDetails != nullptr) FormScoreDetails->ShowKeptAgain();
}
