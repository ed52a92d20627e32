/*
 * Writes each recorded MIDI call as one stamped text line to a file opened once by Create.
 */
#include "FileCallLog.h"

#include "StampedLine.h"

namespace winmm {

std::shared_ptr<FileCallLog> FileCallLog::Create(const std::string& path) {
    // Mode "we" opens for writing, truncating the file; the "e" asks glibc for close-on-exec.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "we"));
    if (!file) return nullptr;
    return std::shared_ptr<FileCallLog>(new FileCallLog(std::move(file)));
}

void FileCallLog::Record(const MidiCall& call) {
    char text[80];
    switch (call.kind) {
        case MidiCall::Open:
            std::snprintf(text, sizeof text, "open %u %u", call.handle, call.result);
            break;
        case MidiCall::Message:
            // Bytes are printed low byte first: 0x00403C90 prints "90 3c 40 00", status byte
            // leading.
            std::snprintf(text, sizeof text, "msg %u %02x %02x %02x %02x", call.handle,
                          call.message & 0xFF, (call.message >> 8) & 0xFF,
                          (call.message >> 16) & 0xFF, call.message >> 24);
            break;
        case MidiCall::Close:
            std::snprintf(text, sizeof text, "close %u", call.handle);
            break;
    }
    WriteStampedLine(file_.get(), text);
}

}  // namespace winmm
