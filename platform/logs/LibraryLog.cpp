/*
 * Gathers the messages of FluidSynth, ALSA and GLib into one list of lines. The list is guarded by
 * a mutex and keeps at most `kMaxLines` entries. Lines are numbered from the start of the process,
 * even after old ones are dropped, so a caller can take `Mark()` before some work and read
 * `Since(mark)` afterwards. The FluidSynth and ALSA hooks are installed on the first `Instance()`;
 * GLib's hook is installed only for the duration of `CaptureGLibMessages`.
 */
#include "LibraryLog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <cstdarg>
#include <cstdio>

namespace winmm {
namespace {

// Any level not named here, such as FluidSynth's debug level, is reported as "debug".
const char* FluidLevelName(int level) {
    switch (level) {
        case FLUID_PANIC:
            return "panic";
        case FLUID_ERR:
            return "error";
        case FLUID_WARN:
            return "warning";
        case FLUID_INFO:
            return "info";
        default:
            return "debug";
    }
}

// `data` is the log given when the hook was installed in `Instance()`.
void OnFluidMessage(int level, const char* message, void* data) {
    std::string line = "fluidsynth ";
    line += FluidLevelName(level);
    line += ": ";
    line += message ? message : "";
    static_cast<LibraryLog*>(data)->Append(line);
}

// ALSA's handler carries no user pointer, so it reaches the log through `Instance()`. Text longer
// than the buffers is cut to 511 and 767 characters.
void OnAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt,
                   ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    char prefixed[768];
    // When `err` is nonzero, ": " and ALSA's text for that error follow the message.
    std::snprintf(prefixed, sizeof prefixed, "alsa %s:%d (%s) %s%s%s", file, line, function, text,
                  err ? ": " : "", err ? snd_strerror(err) : "");
    LibraryLog::Instance().Append(prefixed);
}

// The message level is not recorded; only the domain and the text are.
void OnGLibMessage(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer data) {
    std::string line = "glib ";
    line += domain ? domain : "";
    line += ": ";
    line += message ? message : "";
    static_cast<LibraryLog*>(data)->Append(line);
}

}  // namespace

LibraryLog& LibraryLog::Instance() {
    // Never destroyed: FluidSynth's audio thread may still log while other objects of the
    // process are torn down at exit.
    static LibraryLog* const log = [] {
        auto* created = new LibraryLog;
        // Installs the hook for every FluidSynth level from `FLUID_PANIC` up to, but not
        // including, `LAST_LOG_LEVEL`.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, OnFluidMessage, created);
        snd_lib_error_set_handler(OnAlsaMessage);
        return created;
    }();
    return *log;
}

void LibraryLog::Append(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    // Drops the oldest line past 500 and advances `firstLine_`, so numbers handed out by `Mark()`
    // still point at the same lines.
    if (lines_.size() > kMaxLines) {
        lines_.pop_front();
        ++firstLine_;
    }
}

std::uint64_t LibraryLog::Mark() const {
    std::lock_guard lock(mutex_);
    // The number the next appended line will get.
    return firstLine_ + lines_.size();
}

std::string LibraryLog::Since(std::uint64_t mark) const {
    std::lock_guard lock(mutex_);
    std::string text;
    const std::uint64_t start = mark > firstLine_ ? mark - firstLine_ : 0;
    for (std::uint64_t i = start; i < lines_.size(); ++i) {
        text += lines_[i];
        text += '\n';
    }
    return text;
}

void LibraryLog::CaptureGLibMessages(const std::function<void()>& work) {
    // Takes over GLib's default handler only while `work` runs, then restores whatever handler was
    // there before.
    const GLogFunc previous = g_log_set_default_handler(OnGLibMessage, this);
    work();
    g_log_set_default_handler(previous, nullptr);
}

}  // namespace winmm
