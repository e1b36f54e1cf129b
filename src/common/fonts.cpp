#include "common/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace fonts {
namespace {

constexpr double kDefaultPoints = 8.25;

const char* familyName(Face face)
{
    switch (face) {
    case Face::Arial: return "Arial";
    case Face::MsSansSerif: return "MS Sans Serif";
    case Face::TimesNewRoman: return "Times New Roman";
    case Face::TrebuchetMs: return "Trebuchet MS";
    case Face::Default: break;
    }
    return "MS Sans Serif";
}

// A design family that no installed font carries (Arial on a Debian machine)
// first fails to match, and Qt then asks fontconfig for a sorted list of every
// installed font as fallbacks: the costliest step of loading a font. Naming
// the stand-in's family by the design's name lets it match at once. The
// substitutions stay as the way through for fonts installed later.
void registerAliases(const QStringList& installedFamilies)
{
    for (const char* designFamily : {"Arial", "MS Sans Serif", "Times New Roman", "Trebuchet MS"}) {
        const QString design = QString::fromLatin1(designFamily);
        if (installedFamilies.contains(design, Qt::CaseInsensitive))
            continue; // the real one is here
        for (const QString& standIn : QFont::substitutes(design)) {
            if (installedFamilies.contains(standIn, Qt::CaseInsensitive)) {
                QPlatformFontDatabase::registerAliasToFontFamily(standIn, design);
                break;
            }
        }
    }
}

} // namespace

QFont FontSpec::toQFont() const
{
    QFont font(QString::fromLatin1(familyName(face)));
    font.setPointSizeF(points > 0 ? points : kDefaultPoints);
    font.setBold(bold);
    font.setUnderline(underline);
    // The designs were drawn with fonts fitted to whole pixels. Full hinting
    // gives that crisp text and puts each glyph on a whole pixel, so a glyph is
    // rasterised once per font rather than once per sub-pixel position (the
    // table's first frame rasterises 354 glyph images instead of 632).
    font.setHintingPreference(QFont::PreferFullHinting);
    // The captions and labels are plain Latin text with no ligatures to form:
    // mapping characters to glyphs directly spares shaping every caption.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void installSubstitutions()
{
    // Liberation Sans and Serif share Arial's and Times New Roman's metrics, so
    // labels wrap where the design expects; Cabin is a humanist sans close to
    // Trebuchet MS. DejaVu stays as the last resort on a machine without them.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"), {QStringLiteral("Cabin"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    registerAliases(QFontDatabase::families());
}

QFont defaultFont()
{
    return FontSpec{}.toQFont();
}

} // namespace fonts
