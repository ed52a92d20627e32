#include "KeyRepeatFilter.h"

namespace vcl::qt {

namespace {
// Long enough for the press that follows a repeat's release to be read, short enough not to be
// heard at the end of a note.
constexpr int kReleaseHeldBackMs = 20;
}  // namespace

KeyRepeatFilter::KeyRepeatFilter(std::function<void(unsigned)> release)
    : release_(std::move(release)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kReleaseHeldBackMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Flush(); });
}

bool KeyRepeatFilter::Press(unsigned scanCode, quint64 timestamp) {
    if (pending_ && pending_->scanCode == scanCode && pending_->timestamp == timestamp) {
        pending_.reset();
        timer_.stop();
        return false;
    }
    Flush();
    return true;
}

void KeyRepeatFilter::Release(unsigned scanCode, quint64 timestamp) {
    Flush();
    pending_ = Held{scanCode, timestamp};
    timer_.start();
}

void KeyRepeatFilter::Flush() {
    timer_.stop();
    if (!pending_) return;
    const unsigned scanCode = pending_->scanCode;
    pending_.reset();
    release_(scanCode);
}

}  // namespace vcl::qt
