#include "core/text/quoting.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quoting {
namespace {

constexpr QChar kEllipsis = u'\u2026';
constexpr QChar kFirstStrongIsolate = u'\u2068';
constexpr QChar kPopDirectionalIsolate = u'\u2069';

// Characters that can change the order of what surrounds them: right-to-left
// letters and digits, and the explicit embeddings, overrides and isolates.
bool reorders(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isHidden(char32_t c)
{
    if (c == u'\n' || c == u'\t')
        return false;
    // Fillers that are letters to Unicode but show as nothing.
    static constexpr char32_t kBlankLetters[] = {0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x3164, 0xFFA0};
    if (std::find(std::begin(kBlankLetters), std::end(kBlankLetters), c) != std::end(kBlankLetters))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // C0, DEL, C1
    case QChar::Other_Format:         // U+200B-200F, U+202A-202E, U+2060-206F, U+00AD, U+180E, U+FEFF, U+FFF9-FFFB, tags
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

QString escapedHidden(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (!isHidden(c)) {
            shown += text.mid(i, pair ? 2 : 1);
        } else {
            const auto [prefix, digits] = c < 0x100 ? std::pair{"\\x", 2} : c < 0x10000 ? std::pair{"\\u", 4} : std::pair{"\\U", 8};
            shown += QLatin1String(prefix) + QString::number(uint(c), 16).toUpper().rightJustified(digits, u'0');
        }
        if (pair)
            ++i;
    }
    return shown;
}

QString excerpt(QStringView text, qsizetype position, qsizetype length)
{
    if (text.size() <= length)
        return text.toString();
    position = qBound(qsizetype(0), position, text.size());
    qsizetype begin = qMax(qsizetype(0), position - length / 2);
    const qsizetype end = qMin(text.size(), begin + length);
    begin = qMax(qsizetype(0), end - length);
    qsizetype first = begin, last = end;
    if (first > 0 && text[first].isLowSurrogate())
        ++first;
    if (last < text.size() && text[last - 1].isHighSurrogate())
        --last;
    QString piece;
    if (first > 0)
        piece += kEllipsis;
    piece += text.mid(first, last - first);
    if (last < text.size())
        piece += kEllipsis;
    return piece;
}

QString isolated(QStringView text)
{
    QString line;
    line.reserve(text.size() + 2);
    bool reordering = false;
    int open = 0; // isolates the text opens itself
    for (QChar c : text) {
        // A paragraph break would end every isolate: it stands as a blank.
        if (c.direction() == QChar::DirB)
            c = u' ';
        reordering = reordering || reorders(c);
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI) {
            ++open;
        } else if (direction == QChar::DirPDI) {
            if (open == 0)
                continue; // it would close our isolate early; the text is quoted without it
            --open;
        }
        line += c;
    }
    if (!reordering)
        return line;
    line.prepend(kFirstStrongIsolate);
    for (; open > 0; --open) // isolates the text leaves open end before ours does
        line += kPopDirectionalIsolate;
    line += kPopDirectionalIsolate;
    return line;
}

QString quoted(QStringView text, qsizetype position)
{
    return u'"' + isolated(excerpt(text, position)) + u'"';
}

} // namespace quoting
