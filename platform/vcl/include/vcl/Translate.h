// The program's texts are written in Japanese and looked up in the language of the desktop.
//
// Marking: Tr("Context", "テキスト") translates at once; TrMark("Context", "テキスト") only marks a
// text that is translated later (a design's captions and items, translated when the design is
// loaded, with the form's name as context). TrMarkFor("Context", "テキスト", "Name") marks the text
// of one component where the same text needs another translation elsewhere on the form.
// lupdate is told to read these names (translations/CMakeLists.txt).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vcl {

enum class Language { Japanese, English };

// The language the desktop asks for, read as gettext does: LANGUAGE (a list, the first of ours
// in it), then LC_ALL, LC_MESSAGES, LANG. Japanese for a ja locale, English for any other.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);
Language LanguageFromEnvironment();

// Answers a marked text in the chosen language; null for the texts as written (Japanese).
using Translator = std::function<std::string(const char* context, const char* text,
                                             const char* disambiguation, int n)>;
void SetTranslator(Translator translator, Language language);
// The language of the translator set; Japanese before any.
Language CurrentLanguage();

// The text in the current language. A disambiguation not found falls back to the text's own
// translation. With n >= 0 the text has plural forms and every "%n" in it stands for n.
std::string Tr(const char* context, const char* text, const char* disambiguation = nullptr,
               int n = -1);
std::string Tr(const std::string& context, const std::string& text,
               const std::string& disambiguation);

// The text with "%1" ... "%9" replaced by the arguments in order; an argument's own "%2" stays.
std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments);

constexpr const char* TrMark(const char* /*context*/, const char* text) {
    return text;
}
constexpr const char* TrMarkFor(const char* /*context*/, const char* text,
                                const char* /*component*/) {
    return text;
}

}  // namespace vcl
