/*
 * Holds the application object and routes its calls to the backend: running and quitting the loop,
 * message boxes, help, the work area and posted calls. Every event handler runs through Dispatch,
 * which shows an Exception as an error box and calls the backend's AfterDispatch once the
 * outermost handler returns. The constructor sets the global Application and the destructor clears
 * it; the free functions here read it and act differently when it is null.
 */
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "Events.h"
#include "vcl/Backend.h"
#include "vcl/Forms.h"

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend)
    : TComponent(nullptr), backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("the application needs a backend");
    // The application constructed last becomes the global one.
    Application = this;
}

TApplication::~TApplication() {
    // The forms go while the backend that their peers and timers belong to still exists.
    DestroyComponents();
    // Cleared only if no later application has taken the pointer.
    if (Application == this) Application = nullptr;
}

std::string TApplication::ExeName() const {
    std::error_code error;
    // Linux's link to the running program; an empty string when it can't be read.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

TRect TApplication::WorkArea() const {
    return backend_->WorkArea();
}

void TApplication::Run() {
    if (mainForm_ != nullptr) mainForm_->Show();
    // Terminate before Run means the loop is never entered.
    if (!terminated_) backend_->RunLoop();
}

void TApplication::Terminate() {
    terminated_ = true;
    backend_->Quit();
}

void TApplication::ShowException(const Exception& e) {
    backend_->MessageBox(Title, e.Message(), TMessageKind::Error);
}

bool TApplication::HelpCommand(int command, int data) {
    if (HelpFile.empty()) return false;
    const HelpDocument document = ReadHelpFile(HelpFile);
    backend_->ShowHelp(document, command, data);
    // A missing or unreadable file still reaches ShowHelp with its Problem set; the result tells
    // whether it was read.
    return document.Readable();
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        // Depth counts nesting, as a handler that opens a modal form runs further handlers inside
        // itself; the guard's destructor takes the count back down even if something else is
        // thrown.
        Depth depth(dispatchDepth_);
        try {
            handler();
        } catch (const Exception& e) {
            ShowException(e);
        }
    }
    // Only the outermost handler triggers it: a click at depth 1 that opens a modal form runs
    // inner handlers at depth 2 without AfterDispatch, and the click's own call comes when it
    // returns.
    if (dispatchDepth_ == 0) backend_->AfterDispatch();
}

void TApplication::Post(std::function<void()> handler) {
    // The handler runs later from the backend's queue, still wrapped by DispatchEvent so
    // exceptions are shown, or run bare if the application is gone by then.
    backend_->Post([handler = std::move(handler)] { DispatchEvent(handler); });
}

void DispatchEvent(const std::function<void()>& handler) {
    if (Application != nullptr) {
        Application->Dispatch(handler);
    } else {
        handler();
    }
}

bool FormTakesInput(const TForm* form) {
    // With no application, every form takes input.
    if (Application == nullptr) return true;
    const TForm* modal = Application->ActiveModalForm();
    return modal == nullptr || modal == form;
}

void ShowMessage(const std::string& text) {
    if (Application == nullptr) throw std::logic_error("a message box needs the application");
    Application->GetBackend().MessageBox(Application->Title, text, TMessageKind::Information);
}

void Sleep(unsigned milliseconds) {
    // With no application, this returns at once without sleeping.
    if (Application != nullptr) Application->GetBackend().Sleep(milliseconds);
}

}  // namespace vcl
