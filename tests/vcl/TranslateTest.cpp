/*
 * Tests the translation layer from outside. LanguageFromEnvironment is given a lookup over a fixed
 * map of variables in place of the process environment. WithArguments fills numbered placeholders,
 * and Tr is run both with and without a translator. SetTranslator changes state that Tr and
 * CurrentLanguage read later, so each test installs the translator it needs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "vcl/Translate.h"

namespace vcl {
namespace {

// One environment as name-value pairs, with the language expected from it; a name missing from the
// map reads as unset.
struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Language expected;
};

// The cases fix a precedence. A non-empty LANGUAGE list wins: the first entry the program has is
// used, and English if it has none. Then comes a non-empty LC_ALL, then LC_MESSAGES, then LANG.
// Only a language part of exactly "ja" gives Japanese, so "jam_JM" stays English. For example,
// with "fr:ja:en", fr is passed over and ja is taken.
TEST(Translate, TheLanguageFollowsTheDesktopAsGettextReadsIt) {
    const std::vector<EnvironmentCase> cases{
        {{}, Language::English},
        {{{"LANG", "C"}}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANG", "ja"}}, Language::Japanese},
        {{{"LANG", "jam_JM"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "ja_JP.eucJP"}}, Language::Japanese},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "ja"}, {"LANG", "C"}}, Language::Japanese},
        // The first of the list that the program has; none of them: English.
        {{{"LANGUAGE", "fr:ja:en"}, {"LANG", "fr_FR.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "ja_JP@x"}}, Language::Japanese},
    };
    for (const EnvironmentCase& c : cases) {
        // Stands in for getenv: nullptr for a name not in the map, else a pointer into the case's
        // own string, which lives as long as `cases`.
        const Language language = LanguageFromEnvironment([&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        std::string shown;
        // Prints the variables with any failure so the failing case can be told apart; std::map
        // gives them in name order, not in the order written.
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(language, c.expected) << shown;
    }
}

TEST(Translate, PlaceholdersAreFilledOnceInOrder) {
    // %N takes the N-th argument counted from 1 and may repeat, so both %3 become "75"; the "%"
    // before ")" has no digit and stays.
    EXPECT_EQ(WithArguments("%1: %2 of %3 (%3%)", {"e4", "9", "75"}), "e4: 9 of 75 (75%)");
    // Filling is one pass over the template, so the "%2" brought in as argument 1 is not replaced
    // again.
    EXPECT_EQ(WithArguments("%2 %1", {"%2", "x"}), "x %2") << "an argument's own marker stays";
    EXPECT_EQ(WithArguments("100% %4", {"a"}), "100% %4") << "no such argument";
}

TEST(Translate, WithoutTranslatorTheTextStandsAsWrittenAndCountsFillIn) {
    // With no translator, Tr gives back the text itself and only replaces each %n with the count,
    // as the next check shows with 12.
    SetTranslator(nullptr, Language::Japanese);
    EXPECT_EQ(Tr("Context", "参照モード"), "参照モード");
    EXPECT_EQ(Tr("Context", "%n回中 %n回", nullptr, 12), "12回中 12回");
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
}

TEST(Translate, ATranslatorAnswersWithItsFormForTheCount) {
    SetTranslator(
        [](const char* context, const char* text, const char* disambiguation, int n) {
            const std::string d = disambiguation ? disambiguation : "";
            return std::string(context) + "/" + text + "/" + d + "/" + (n == 1 ? "one %n" : "%n");
        },
        Language::English);
    EXPECT_EQ(Tr("C", "t", "d", 1), "C/t/d/one 1");
    EXPECT_EQ(Tr("C", "t", nullptr, 3), "C/t//3");
    // The std::string overload without a count reaches the translator with a count other than 1
    // and leaves %n unfilled.
    EXPECT_EQ(Tr(std::string("C"), std::string("t"), std::string("Label1")), "C/t/Label1/%n");
    EXPECT_EQ(CurrentLanguage(), Language::English);
    // Puts back the no-translator state so later tests in the process are not served by this
    // echoing translator.
    SetTranslator(nullptr, Language::Japanese);
}

}  // namespace
}  // namespace vcl
