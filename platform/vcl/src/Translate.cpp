/*
 * Process-wide translation: one installed translator function and language, and the choice of
 * language from the environment. Tr asks the translator, if one is installed, or else keeps the
 * source text, and replaces %n with the count; WithArguments fills the %1 to %9 markers. Japanese
 * is the default language, and the one installed without a translator.
 */
#include "vcl/Translate.h"

#include <cstdlib>
#include <string_view>

namespace vcl {

namespace {

// One for the process, as a toolkit keeps its installed translators.
Translator& InstalledTranslator() {
    static Translator translator;
    return translator;
}

Language& InstalledLanguage() {
    // The language before any SetTranslator call.
    static Language language = Language::Japanese;
    return language;
}

// Whether a locale name is of the two-letter language: "ja", "ja_JP.UTF-8", "ja@x" are "ja";
// "jam_JM", "C", "POSIX" are not.
bool IsOf(std::string_view locale, std::string_view language) {
    // Names shorter than two letters fail the compare: "j" is not "ja".
    return locale.substr(0, 2) == language &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

std::string ReplacePercentN(std::string text, int n) {
    const std::string figure = std::to_string(n);
    // The search resumes after the inserted figure: "%n of %n" with 3 gives "3 of 3".
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, figure);
        at += figure.size();
    }
    return text;
}

}  // namespace

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    const char* languages = getenv("LANGUAGE");
    // LANGUAGE, a colon-separated list, comes first: the first entry in Japanese or English
    // decides and others are skipped, so "fr:ja_JP" gives Japanese; no such entry gives English.
    if (languages != nullptr && *languages != '\0') {
        std::string_view list = languages;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            if (IsOf(entry, "ja")) return Language::Japanese;
            if (IsOf(entry, "en")) return Language::English;
            // The last entry has no colon, so the list then empties.
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
        return Language::English;
    }
    // Otherwise the first set variable alone decides; "C" gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = getenv(name);
        if (locale != nullptr && *locale != '\0') {
            return IsOf(locale, "ja") ? Language::Japanese : Language::English;
        }
    }
    return Language::English;
}

Language LanguageFromEnvironment() {
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

void SetTranslator(Translator translator, Language language) {
    InstalledTranslator() = std::move(translator);
    InstalledLanguage() = language;
}

Language CurrentLanguage() {
    return InstalledLanguage();
}

std::string Tr(const char* context, const char* text, const char* disambiguation, int n) {
    const Translator& translator = InstalledTranslator();
    std::string result = translator ? translator(context, text, disambiguation, n) : text;
    // A negative n means no count, and "%n" stays as it is.
    return n >= 0 ? ReplacePercentN(std::move(result), n) : result;
}

std::string Tr(const std::string& context, const std::string& text,
               const std::string& disambiguation) {
    return Tr(context.c_str(), text.c_str(), disambiguation.c_str());
}

std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool marker =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // Markers count from 1, so "%2" is arguments[1]; "%0", and "%3" with two arguments, stay
        // literal.
        const size_t index = marker ? static_cast<size_t>(text[i + 1] - '1') : arguments.size();
        if (index < arguments.size()) {
            result += arguments[index];
            // Skips the digit of the marker.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace vcl
