#include "core/text/quoting.h"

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
