/*
 * Reads a help file whole into a HelpDocument, recording a translated reason instead of content
 * when it is missing, a folder or unreadable. ErrorText puts the file name and that reason into
 * one message.
 */
#include "vcl/Help.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "vcl/Translate.h"

namespace vcl {

namespace {

std::string Unreadable() {
    // The reason is the text of errno at the time of the call.
    return WithArguments(Tr("HelpDocument", "読み込めません (%1)"), {std::strerror(errno)});
}

}  // namespace

std::string HelpDocument::ErrorText() const {
    return WithArguments(Tr("HelpDocument", "ヘルプファイルを開けません: %1\n%2"), {File, Problem});
}

HelpDocument ReadHelpFile(const std::string& path) {
    HelpDocument document;
    document.File = path;
    std::error_code error;
    // An error from exists also counts as not found.
    if (!std::filesystem::exists(path, error)) {
        document.Problem = Tr("HelpDocument", "ファイルが見つかりません");
    } else if (std::filesystem::is_directory(path, error)) {
        document.Problem = Tr("HelpDocument", "ファイルではなくフォルダです");
    } else if (std::ifstream file(path, std::ios::binary); !file) {
        document.Problem = Unreadable();
    } else {
        std::ostringstream content;
        content << file.rdbuf();
        // bad() marks a read that failed partway; an empty file gives empty content and no
        // problem.
        if (file.bad()) {
            document.Problem = Unreadable();
        } else {
            document.Content = content.str();
        }
    }
    return document;
}

}  // namespace vcl
