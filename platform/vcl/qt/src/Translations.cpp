/*
 * Loads translations for the chosen language: Qt's own strings from the system translations path,
 * and the program's from the ":/velunka/i18n" resources, which then go to vcl through
 * SetTranslator. Japanese is the source language, so it installs no translator function. Both
 * translators are function-local statics, so they outlive their installation.
 */
#include "vcl/qt/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vcl::qt {

namespace {

// The process keeps one of each for its life, as Qt keeps installed translators.
QTranslator& ProgramTexts() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtTexts() {
    static QTranslator translator;
    return translator;
}

std::string Translate(const char* context, const char* text, const char* disambiguation, int n) {
    const QString translated = ProgramTexts().translate(context, text, disambiguation, n);
    // An empty result means there is no entry, and the source text is returned as it stands.
    return translated.isEmpty() ? std::string(text) : translated.toStdString();
}

QLocale LocaleOf(Language language) {
    return language == Language::Japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Qt's own translations as Debian installs them (qt6-translations-l10n); none is no fault.
void UseQtTexts(Language language) {
    if (QCoreApplication::instance() == nullptr) return;
    // Removing first lets a later call with another language replace the translator instead of
    // stacking it.
    QCoreApplication::removeTranslator(&QtTexts());
    if (QtTexts().load(LocaleOf(language), "qt", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&QtTexts());
    }
}

}  // namespace

bool UseLanguage(Language language) {
    UseQtTexts(language);
    if (language == Language::Japanese) {
        SetTranslator(nullptr, Language::Japanese);
        return true;
    }
    // If the catalogue can't be loaded, the texts stay in Japanese, the source language, and false
    // tells the caller.
    if (!ProgramTexts().load(LocaleOf(language), "velunka", "_", ":/velunka/i18n")) {
        SetTranslator(nullptr, Language::Japanese);
        return false;
    }
    SetTranslator(Translate, language);
    return true;
}

}  // namespace vcl::qt
