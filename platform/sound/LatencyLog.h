#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace winmm {

// For benchmarks: the output latency asked for and got at each note-on, one line each, stamped
// like the MIDI call log:
//   5123.812400 latency 5000 6210     (microseconds; "-" when the server has not told yet)
class LatencyLog {
  public:
    // Truncates the file; nullptr when it cannot be written.
    static std::unique_ptr<LatencyLog> Create(const std::string& path);

    void Record(std::chrono::microseconds asked, std::optional<std::chrono::microseconds> got);

  private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    explicit LatencyLog(std::unique_ptr<std::FILE, FileCloser> file) : file_(std::move(file)) {}

    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace winmm
