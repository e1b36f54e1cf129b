#include "core/text/bookform.h"

namespace bookform {
namespace {

bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSign(QChar c) { return c == u'+' || c == u'-' || c == u'\u2212'; }

// Whether what stands before `i` ends an element symbol or a group: a count
// follows only those (digits after a blank or at the start are coefficients).
bool countMayFollow(QStringView text, qsizetype i)
{
    if (i == 0)
        return false;
    const QChar before = text[i - 1];
    if (before == u')' || before == u']' || isUpper(before))
        return true;
    // A lower-case letter ends a symbol only when an upper-case one begins it ("Cl", "Na").
    return isLower(before) && i >= 2 && isUpper(text[i - 2]);
}

// Where the formula word that holds `i` ends (a blank, or the end).
qsizetype wordEnd(QStringView text, qsizetype i)
{
    while (i < text.size() && !text[i].isSpace())
        ++i;
    return i;
}

// Whether text[from, end) is a charge closing its word: "+", "2+", "3-", "^2-".
bool isCharge(QStringView text, qsizetype from, qsizetype end)
{
    qsizetype i = from;
    if (i < end && text[i] == u'^')
        ++i;
    while (i < end && isDigit(text[i]))
        ++i;
    return i + 1 == end && isSign(text[i]) && from < end;
}

QString escaped(QChar c)
{
    if (c == u'<') return QStringLiteral("&lt;");
    if (c == u'>') return QStringLiteral("&gt;");
    if (c == u'&') return QStringLiteral("&amp;");
    return QString(c);
}

} // namespace

QString richFormula(QStringView plain)
{
    QString out;
    qsizetype i = 0;
    while (i < plain.size()) {
        if (plain.mid(i).startsWith(u"->")) {
            out += QChar(u'\u2192');
            i += 2;
            continue;
        }
        const qsizetype end = wordEnd(plain, i);
        // A charge at the end of a formula word: its digits are the charge's
        // ("SO42-" is sulfate, 2-), except where a count must stand ("H+").
        if ((isDigit(plain[i]) || isSign(plain[i]) || plain[i] == u'^') && (plain[i] == u'^' || countMayFollow(plain, i))
            && isCharge(plain, i, end)) {
            qsizetype from = plain[i] == u'^' ? i + 1 : i;
            // "SO42-": one digit of a run before the sign is the count, the last the charge.
            QString charge = plain.mid(from, end - from).toString().replace(u'-', QChar(u'\u2212'));
            if (plain[i] != u'^' && charge.size() > 2) {
                out += QStringLiteral("<sub>%1</sub>").arg(charge.left(charge.size() - 2));
                charge = charge.right(2);
            }
            out += QStringLiteral("<sup>%1</sup>").arg(charge);
            i = end;
            continue;
        }
        if (isDigit(plain[i]) && countMayFollow(plain, i)) {
            qsizetype j = i;
            while (j < plain.size() && isDigit(plain[j]))
                ++j;
            out += QStringLiteral("<sub>%1</sub>").arg(plain.mid(i, j - i));
            i = j;
            continue;
        }
        out += escaped(plain[i]);
        ++i;
    }
    return out;
}

QString plainWithArrow(QStringView plain)
{
    QString out = plain.toString();
    out.replace(QStringLiteral("->"), QStringLiteral("\u2192"));
    return out;
}

} // namespace bookform
