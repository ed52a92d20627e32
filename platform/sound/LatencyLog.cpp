/*
 * Writes one stamped line per call with the latency asked for and the latency got, in
 * microseconds, and "-" when no got value is known.
 */
#include "LatencyLog.h"

#include "StampedLine.h"

namespace winmm {

std::unique_ptr<LatencyLog> LatencyLog::Create(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "we"));
    if (!file) return nullptr;
    return std::unique_ptr<LatencyLog>(new LatencyLog(std::move(file)));
}

void LatencyLog::Record(std::chrono::microseconds asked,
                        std::optional<std::chrono::microseconds> got) {
    const std::string gotText = got ? std::to_string(got->count()) : "-";
    const std::string text = "latency " + std::to_string(asked.count()) + " " + gotText;
    WriteStampedLine(file_.get(), text.c_str());
}

}  // namespace winmm
