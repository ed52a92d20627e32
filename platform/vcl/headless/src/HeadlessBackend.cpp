/*
 * Implements the headless backend's user-facing calls. It makes no peers, its event loop returns
 * at once, and it hands modal forms and message boxes to test scripts. It records each message
 * box, help request and drawn text for tests to inspect.
 */
#include <cstdlib>

#include "HeadlessTimer.h"

namespace vcl::headless {

namespace {

// Counts one cell per UTF-8 lead byte, half the height for ASCII and the full height otherwise;
// "aé" at height 10 is 5 + 10 = 15.
int TextWidth(const std::string& text, int height) {
    int width = 0;
    for (unsigned char c : text) {
        const bool continuation = (c & 0xC0) == 0x80;
        if (!continuation) width += c < 0x80 ? height / 2 : height;
    }
    return width;
}

}  // namespace

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
    // Clears each timer's backend pointer, so a timer that outlives the backend can tell it is
    // gone.
    for (Timer* t : timers_) t->backend = nullptr;
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreatePeer(TControl&) {
    return nullptr;
}

void HeadlessBackend::RunLoop() {}

void HeadlessBackend::RunModal(TForm& form) {
    if (OnModal) OnModal(form);
    // A script that leaves no result, or no script at all, cancels the form.
    if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
}

void HeadlessBackend::MessageBox(const std::string& title, const std::string& text,
                                 TMessageKind kind) {
    messages_.push_back({title, text, kind, now_});
    // Copied because OnMessageBox may open another box, and that push_back could reallocate
    // messages_ and invalidate a reference to back().
    const MessageRecord shown = messages_.back();
    if (OnMessageBox) OnMessageBox(shown);
}

bool HeadlessBackend::AskYesNo(const std::string& title, const std::string& text) {
    messages_.push_back({title, text, TMessageKind::Information, now_});
    return OnAskYesNo ? OnAskYesNo(text) : false;
}

std::string HeadlessBackend::AskSaveFileName(const std::string&, const std::string& suggested,
                                             const std::string&) {
    return OnAskSaveFileName ? OnAskSaveFileName(suggested) : "";
}

void HeadlessBackend::ShowHelp(const HelpDocument& document, int command, int data) {
    const bool shown = document.Readable();
    help_.push_back({document.File, command, data, shown, shown ? "" : document.ErrorText()});
}

TRect HeadlessBackend::DrawText(Image& image, int x, int y, const std::string& text,
                                const TFont& font, const TBrush& brush) {
    // A negative font height gives the same cell as a positive one.
    const int height = std::abs(font.Height());
    const TRect cell{x, y, x + TextWidth(text, height), y + height};
    if (brush.Style != bsClear)
        image.Fill(cell.Left, cell.Top, cell.Right, cell.Bottom, brush.Color);
    texts_.push_back({x, y, text});
    return cell;
}

}  // namespace vcl::headless
