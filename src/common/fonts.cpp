#include "common/fonts.h"

#include <QFontDatabase>
#include <QApplication>
#include <QHash>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

#include <algorithm>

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

// Design family -> the installed family that draws it, once resolved.
QHash<QString, QString>& resolvedFamilies()
{
    static QHash<QString, QString> resolved;
    return resolved;
}

// Qt makes a font engine, with its own fontconfig match and its own glyph
// images, for each family name asked for, even where two names lead to the
// same font file: Arial and MS Sans Serif both drawn with Liberation Sans
// cost two engines and every glyph twice. Asking for the installed family
// itself makes them one. A design family that no installed font carries
// (Arial on a Debian machine) would also first fail to match, and Qt would
// then ask fontconfig for a sorted list of every installed font as fallbacks.
// The substitutions and aliases stay as the way through for fonts installed
// later and for fonts made without toQFont.
void resolveFamilies(const QStringList& installedFamilies)
{
    for (const char* designFamily : {"Arial", "MS Sans Serif", "Times New Roman", "Trebuchet MS"}) {
        const QString design = QString::fromLatin1(designFamily);
        if (installedFamilies.contains(design, Qt::CaseInsensitive)) {
            resolvedFamilies().insert(design, design); // the real one is here
            continue;
        }
        for (const QString& standIn : QFont::substitutes(design)) {
            const auto installed = std::find_if(installedFamilies.cbegin(), installedFamilies.cend(),
                                                [&](const QString& family) { return family.compare(standIn, Qt::CaseInsensitive) == 0; });
            if (installed != installedFamilies.cend()) {
                QPlatformFontDatabase::registerAliasToFontFamily(standIn, design);
                resolvedFamilies().insert(design, *installed); // as the font spells it
                break;
            }
        }
    }
}

QString& fallbackFamily()
{
    static QString family;
    return family;
}

// The languages whose script the designed families do not draw, and the
// Debian fonts that do, most wanted first (scripts/install-deps installs the
// first): WenQuanYi Micro Hei is a sans serif of even stroke, close to the
// designed sans serifs, and small; Noto Sans CJK SC where it is installed.
struct ScriptFonts {
    const char* language;
    std::initializer_list<const char*> families;
};
const ScriptFonts kScriptFonts[] = {
    {"zh_CN", {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "WenQuanYi Zen Hei"}},
};

} // namespace

void followLanguage(const QString& code)
{
    QString wanted;
    for (const ScriptFonts& entry : kScriptFonts) {
        if (code != QLatin1String(entry.language))
            continue;
        for (const char* family : entry.families) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
                wanted = QString::fromLatin1(family);
                break;
            }
        }
    }
    if (wanted == fallbackFamily())
        return;
    fallbackFamily() = wanted;
    QApplication::setFont(defaultFont());
}

QString scriptFallback()
{
    return fallbackFamily();
}

QFont FontSpec::toQFont() const
{
    const QString family = installedFamily(QString::fromLatin1(familyName(face)));
    QFont font(family);
    if (!fallbackFamily().isEmpty())
        font.setFamilies({family, fallbackFamily()});
    font.setPointSizeF(points > 0 ? points : kDefaultPoints);
    font.setBold(bold);
    font.setUnderline(underline);
    // The designs were drawn with fonts fitted to whole pixels. Full hinting
    // gives that crisp text and puts each glyph on a whole pixel, so a glyph is
    // rasterised once per font rather than once per sub-pixel position (the
    // table's first frame rasterises 354 glyph images instead of 632).
    font.setHintingPreference(QFont::PreferFullHinting);
    // The designed captions and labels have no ligatures to form: mapping
    // characters to glyphs directly spares shaping every caption. Qt still
    // shapes the scripts that need it, so other texts keep their forms.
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
    resolveFamilies(QFontDatabase::families());
}

QString installedFamily(const QString& designFamily)
{
    return resolvedFamilies().value(designFamily, designFamily);
}

QFont defaultFont()
{
    return FontSpec{}.toQFont();
}

} // namespace fonts
