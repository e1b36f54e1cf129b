#pragma once

#include <QFont>

// The typefaces the windows were designed with, and the installed fonts that
// stand in for them (metric-compatible where one exists).
namespace fonts {

enum class Face { Default, Arial, MsSansSerif, TimesNewRoman, TrebuchetMs };

struct FontSpec {
    Face face = Face::Default;
    double points = 0; // 0: the face's usual size (8.25 pt)
    bool bold = false;
    bool underline = false;

    constexpr FontSpec withBold() const { FontSpec f = *this; f.bold = true; return f; }
    constexpr FontSpec withUnderline() const { FontSpec f = *this; f.underline = true; return f; }
    QFont toQFont() const;
};

constexpr FontSpec arial(double points) { return {Face::Arial, points}; }
constexpr FontSpec msSansSerif(double points) { return {Face::MsSansSerif, points}; }
constexpr FontSpec timesNewRoman(double points) { return {Face::TimesNewRoman, points}; }
constexpr FontSpec trebuchet(double points) { return {Face::TrebuchetMs, points}; }

// Maps the design's family names to installed fonts; call once at start-up,
// before the first window is built.
void installSubstitutions();

// The installed family a design family is drawn with: the design's own where
// it is installed, else its first installed stand-in (as installSubstitutions
// found them; before that, the design's name). Fonts ask for this family, so
// designs that one installed font stands in for share its glyphs.
QString installedFamily(const QString& designFamily);

// Fonts for the script of the language `code` ("zh_CN"): where the designed
// families draw none of its characters, fonts made from now on (and the
// application's default font) name an installed font of that script as their
// first fallback, so Qt need not ask fontconfig for a sorted list of every
// font. Languages in the Latin script, English first, change nothing and load
// no font: an English start reads no CJK font. Call after installSubstitutions.
void followLanguage(const QString& code);

// The font of the script that fonts made now fall back to; empty for Latin.
QString scriptFallback();

// The application-wide default font (MS Sans Serif 8.25 pt in the design).
QFont defaultFont();

} // namespace fonts
