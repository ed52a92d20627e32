#include "Convert.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace vcl::qt {

namespace {

void SetColorInAllGroups(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                         QColor color) {
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : roles) palette.setColor(group, role, color);
    }
    widget.setPalette(palette);
}

void SetColorWhileEnabled(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles,
                          QColor color) {
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : roles) palette.setColor(group, role, color);
    }
    widget.setPalette(palette);
}

void ApplyLook(QWidget& widget, TColor background, const TFont& font) {
    SetBackgroundColor(widget, ToQColor(background));
    SetTextColor(widget, ToQColor(font.Color));
    widget.setFont(ToQFont(font));
}

// The Latin face stands taller in its pixel height than the Japanese one, its descenders below
// the design's line: in English a design's height picks the largest size whose line is no taller
// than the Japanese face's at that height.
bool& LatinSizing() {
    static bool latin = false;
    return latin;
}

int LatinPixelSize(int designHeight, bool bold) {
    static std::map<std::pair<int, bool>, int> sizes;
    const auto known = sizes.find({designHeight, bold});
    if (known != sizes.end()) return known->second;
    int size = designHeight;
    for (; size > 1; --size) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(size);
        font.setBold(bold);
        if (QFontMetrics(font).height() <= designHeight + 1) break;
    }
    sizes[{designHeight, bold}] = size;
    return size;
}

}  // namespace

QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

QFont ToQFont(const TFont& font) {
    QFont result(ToQString(font.Name));
    const int height = std::max(1, std::abs(font.Height()));
    result.setPixelSize(LatinSizing() ? LatinPixelSize(height, font.Bold()) : height);
    result.setBold(font.Bold());
    result.setItalic(font.Style().contains(fsItalic));
    result.setUnderline(font.Underline());
    result.setStrikeOut(font.Style().contains(fsStrikeOut));
    return result;
}

void InstallFontSubstitutions(Language language) {
    const QString gothic = QString::fromUtf8("ＭＳ ゴシック");
    const QString pGothic = QString::fromUtf8("ＭＳ Ｐゴシック");
    QFont::removeSubstitutions(gothic);
    QFont::removeSubstitutions(pGothic);
    LatinSizing() = language == Language::English;
    if (language == Language::English) {
        // Latin text in the desktop's own sans-serif face, as fontconfig resolves it (DejaVu Sans
        // on Debian), with its fallbacks for any other script.
        QFont::insertSubstitution(gothic, "Sans Serif");
        QFont::insertSubstitution(pGothic, "Sans Serif");
        return;
    }
    // fontconfig would answer these names with a Latin face and take only the Japanese glyphs
    // from a fallback; substituting keeps both scripts in one face.
    QFont::insertSubstitutions(gothic, {"IPAGothic", "Noto Sans Mono CJK JP"});
    QFont::insertSubstitutions(pGothic, {"IPAPGothic", "Noto Sans CJK JP"});
}

void SetBackgroundColor(QWidget& widget, QColor background) {
    SetColorInAllGroups(widget, {QPalette::Window, QPalette::Base, QPalette::Button}, background);
}

void SetIndicatorColor(QWidget& widget) {
    SetColorInAllGroups(widget, {QPalette::Base}, ToQColor(clWindow));
    SetColorWhileEnabled(widget, {QPalette::Text}, ToQColor(clWindowText));
}

void SetTextColor(QWidget& widget, QColor text) {
    SetColorWhileEnabled(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                         text);
}

void ApplyControlLook(QWidget& widget, const TControl& control) {
    ApplyLook(widget, control.EffectiveColor(), control.EffectiveFont());
}

void ApplyButtonLook(QWidget& widget, const TControl& control) {
    ApplyLook(widget, clBtnFace, control.EffectiveFont());
}

}  // namespace vcl::qt
