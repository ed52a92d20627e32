/*
 * A list of lines with change notification, and case-insensitive comparison of ASCII letters. Each
 * edit that changes the list calls changed_ once; Clear and Assign skip it when nothing would
 * change. Out-of-range reads return an empty string, while Insert and Delete throw
 * EStringListError.
 */
#include <algorithm>

#include "vcl/Classes.h"
#include "vcl/Translate.h"

namespace vcl {

namespace {

char FoldCase(char c) {
    // Only ASCII letters fold; other bytes, UTF-8 ones included, must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

EStringListError IndexOutOfRange(int i) {
    return EStringListError(WithArguments(
        Tr("TStrings", "リストのインデックスが範囲を超えています (%1)"), {IntToStr(i)}));
}

}  // namespace

bool SameText(const std::string& a, const std::string& b) {
    // ranges::equal also requires both strings to have the same length.
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string TStrings::Get(int i) const {
    if (i < 0 || i >= Count()) return "";
    return lines_[static_cast<size_t>(i)];
}

int TStrings::Add(const std::string& s) {
    lines_.push_back(s);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int i, const std::string& s) {
    // i == Count() is allowed and appends.
    if (i < 0 || i > Count()) throw IndexOutOfRange(i);
    lines_.insert(lines_.begin() + i, s);
    Changed();
}

void TStrings::Delete(int i) {
    if (i < 0 || i >= Count()) throw IndexOutOfRange(i);
    lines_.erase(lines_.begin() + i);
    Changed();
}

void TStrings::Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i) {
        // The first match wins, case ignored: "ABC" finds "abc".
        if (SameText(lines_[static_cast<size_t>(i)], s)) return i;
    }
    return -1;
}

std::string TStrings::Text() const {
    std::string text;
    // Every line, the last included, ends with "\n": ["a"] gives "a\n", an empty list "".
    for (const std::string& line : lines_) text += line + "\n";
    return text;
}

void TStrings::SetText(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final newline adds no empty line: "a\nb\n" gives two lines, "a\n\nb" three with an empty
    // middle, so Text and SetText round-trip.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // CRLF line ends lose their '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    Assign(lines);
}

void TStrings::Assign(const std::vector<std::string>& lines) {
    // Equal content sends no notification.
    if (lines_ == lines) return;
    lines_ = lines;
    Changed();
}

void TStrings::Changed() {
    if (changed_) changed_();
}

}  // namespace vcl
