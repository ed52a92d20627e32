// A key held down repeats as a release and a press with the same timestamp (X11 auto-repeat),
// which Qt does not always mark as a repeat. A release is held back for a moment: a press of the
// same key with the same timestamp makes the pair a repeat and both are dropped; anything else
// lets the release through first.
#pragma once

#include <QTimer>
#include <functional>
#include <optional>

namespace vcl::qt {

class KeyRepeatFilter {
  public:
    explicit KeyRepeatFilter(std::function<void(unsigned scanCode)> release);

    // False for a press that only repeats a key held down.
    bool Press(unsigned scanCode, quint64 timestamp);
    void Release(unsigned scanCode, quint64 timestamp);
    // Lets a release held back through now.
    void Flush();

  private:
    struct Held {
        unsigned scanCode;
        quint64 timestamp;
    };
    std::function<void(unsigned)> release_;
    std::optional<Held> pending_;
    QTimer timer_;
};

}  // namespace vcl::qt
