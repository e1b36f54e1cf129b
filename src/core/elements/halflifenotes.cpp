// The half-life notes of the element records in a translated language. The
// English panel shows a record's note exactly as stored; a translated panel
// shows the note's pattern in its language with every duration put in by the
// program: the figure in the user's notation ("211.100" in German, "211 100"
// in French) and the unit as a word of its own, translated once ("a", "min").
// The figures here are the records' own, so the languages never disagree.

#include "core/elements/elementtexts.h"

#include "core/text/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace elements {
namespace {

enum class TimeUnit { Milliseconds, Seconds, Minutes, Hours, Days, Years, MillionYears, BillionYears };

// clang-format off
// In the order of TimeUnit.
const char* const kUnits[] = {
    //: the symbol of the millisecond after a half-life ("180 ms")
    QT_TRANSLATE_NOOP("TimeUnit", "ms"),
    //: the symbol of the second after a half-life ("11.1 s")
    QT_TRANSLATE_NOOP("TimeUnit", "s"),
    //: the symbol of the minute after a half-life ("22 min")
    QT_TRANSLATE_NOOP("TimeUnit", "min"),
    //: the symbol of the hour after a half-life ("61.8 h")
    QT_TRANSLATE_NOOP("TimeUnit", "h"),
    //: the symbol of the day after a half-life ("3.82 d"); the SI symbol "d" unless school books of the language write days otherwise (French "j")
    QT_TRANSLATE_NOOP("TimeUnit", "d"),
    //: the year after a half-life ("1600 a"): the symbol "a" where school books of the language write years so (German), otherwise the language's word as its books write it after a figure (French "ans", Spanish "años")
    QT_TRANSLATE_NOOP("TimeUnit", "a"),
    //: millions of years after a figure ("4.21 million years")
    QT_TRANSLATE_NOOP("TimeUnit", "million years"),
    //: thousands of millions of years after a figure ("14.05 billion years")
    QT_TRANSLATE_NOOP("TimeUnit", "billion years"),
};
// clang-format on

struct Duration {
    const char* figure; // as data writes it: a full stop, no thousands marks
    TimeUnit unit;
    int power = 0;      // the figure times ten to this power ("4×10¹⁴"); 0: none
};

struct Note {
    const char* english; // the record's note, as the English panel shows it
    const char* pattern; // marked for translation; %1, %2... are the durations in order
    std::vector<Duration> durations;
};

using U = TimeUnit;

// clang-format off
const std::vector<Note>& notes()
{
    static const std::vector<Note> all = {
        {"31P is stable with 16 neutrons, 32P = 14.28 d, 33P = 25.3 d ",
         //: a half-life note; %1 and %2: half-lives with their units ("14.28 d")
         QT_TRANSLATE_NOOP("HalfLifeNote", "31P is stable with 16 neutrons, 32P = %1, 33P = %2"), {{"14.28", U::Days}, {"25.3", U::Days}}},
        {"Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of 61.8 hours",
         //: a half-life note; %1: a half-life with its unit ("61.8 h")
         QT_TRANSLATE_NOOP("HalfLifeNote", "Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of %1"), {{"61.8", U::Hours}}},
        {"97Tc = 4.21 million years, 98Tc = 4.2 million years, 99Tc = 211,100 years",
         //: a half-life note; %1, %2, %3: half-lives with their units
         QT_TRANSLATE_NOOP("HalfLifeNote", "97Tc = %1, 98Tc = %2, 99Tc = %3"), {{"4.21", U::MillionYears}, {"4.2", U::MillionYears}, {"211100", U::Years}}},
        {"4×10 to the 14th power, years",
         //: a half-life note; %1: a half-life with its unit ("4 × 10¹⁴ a")
         QT_TRANSLATE_NOOP("HalfLifeNote", "%1"), {{"4", U::Years, 14}}},
        {"209Bi = 2.01×10 to the 19th power, years",
         //: a half-life note; %1: a half-life with its unit
         QT_TRANSLATE_NOOP("HalfLifeNote", "209Bi = %1"), {{"2.01", U::Years, 19}}},
        {"209Po = 124 years, 210Po = 138.4 days",
         //: a half-life note; %1, %2: half-lives with their units
         QT_TRANSLATE_NOOP("HalfLifeNote", "209Po = %1, 210Po = %2"), {{"124", U::Years}, {"138.4", U::Days}}},
        {"222Rn = 3.82 days", QT_TRANSLATE_NOOP("HalfLifeNote", "222Rn = %1"), {{"3.82", U::Days}}},
        {"223Fr = 22 minutes", QT_TRANSLATE_NOOP("HalfLifeNote", "223Fr = %1"), {{"22", U::Minutes}}},
        {"226Ra = 1600 years", QT_TRANSLATE_NOOP("HalfLifeNote", "226Ra = %1"), {{"1600", U::Years}}},
        {"48 minutes", QT_TRANSLATE_NOOP("HalfLifeNote", "%1"), {{"48", U::Minutes}}},
        {"268Db = about 1 day",
         //: a half-life note; %1: a half-life with its unit
         QT_TRANSLATE_NOOP("HalfLifeNote", "268Db = about %1"), {{"1", U::Days}}},
        {"271Sg = about 2 minutes", QT_TRANSLATE_NOOP("HalfLifeNote", "271Sg = about %1"), {{"2", U::Minutes}}},
        {"270Bh = about 1 minute", QT_TRANSLATE_NOOP("HalfLifeNote", "270Bh = about %1"), {{"1", U::Minutes}}},
        {"269Hs = about 10 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "269Hs = about %1"), {{"10", U::Seconds}}},
        {"6 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "%1"), {{"6", U::Seconds}}},
        {"isotopes mass 279 and 281 are 180 milliseconds and 11.1 seconds",
         //: a half-life note; %1, %2: half-lives with their units
         QT_TRANSLATE_NOOP("HalfLifeNote", "isotopes mass 279 and 281 are %1 and %2"), {{"180", U::Milliseconds}, {"11.1", U::Seconds}}},
        {"280Rg = 3.6 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "280Rg = %1"), {{"3.6", U::Seconds}}},
        {"285Cn = about 30 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "285Cn = about %1"), {{"30", U::Seconds}}},
        {"284Nh = about 0.5 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "284Nh = about %1"), {{"0.5", U::Seconds}}},
        {"289Fl = about 2 seconds", QT_TRANSLATE_NOOP("HalfLifeNote", "289Fl = about %1"), {{"2", U::Seconds}}},
        {"288Mc = about 90 milliseconds", QT_TRANSLATE_NOOP("HalfLifeNote", "288Mc = about %1"), {{"90", U::Milliseconds}}},
        {"293Lv = about 60 milliseconds", QT_TRANSLATE_NOOP("HalfLifeNote", "293Lv = about %1"), {{"60", U::Milliseconds}}},
        {"294Ts = about 80 milliseconds", QT_TRANSLATE_NOOP("HalfLifeNote", "294Ts = about %1"), {{"80", U::Milliseconds}}},
        {"145Pm = 17.7 years, 146Pm = 5.53 years, 147Pm = 2.62 years",
         QT_TRANSLATE_NOOP("HalfLifeNote", "145Pm = %1, 146Pm = %2, 147Pm = %3"), {{"17.7", U::Years}, {"5.53", U::Years}, {"2.62", U::Years}}},
        {"227Ac = 21.77 years", QT_TRANSLATE_NOOP("HalfLifeNote", "227Ac = %1"), {{"21.77", U::Years}}},
        {"232Th = 14.05 billion years", QT_TRANSLATE_NOOP("HalfLifeNote", "232Th = %1"), {{"14.05", U::BillionYears}}},
        {"238U = 4.468 billion years, 235U = 704 million years",
         QT_TRANSLATE_NOOP("HalfLifeNote", "238U = %1, 235U = %2"), {{"4.468", U::BillionYears}, {"704", U::MillionYears}}},
        {"237Np = 2.14 million years", QT_TRANSLATE_NOOP("HalfLifeNote", "237Np = %1"), {{"2.14", U::MillionYears}}},
        {"239Pu is 24,110 years. Most stable isotope is 244Pu, with a half-life of about 80 million years",
         //: a half-life note; %1, %2: half-lives with their units
         QT_TRANSLATE_NOOP("HalfLifeNote", "239Pu is %1. Most stable isotope is 244Pu, with a half-life of about %2"), {{"24110", U::Years}, {"80", U::MillionYears}}},
        {"243Am = 7370 years, 241Am = 432.2 years",
         QT_TRANSLATE_NOOP("HalfLifeNote", "243Am = %1, 241Am = %2"), {{"7370", U::Years}, {"432.2", U::Years}}},
        {"247Cm = 15.6 million years", QT_TRANSLATE_NOOP("HalfLifeNote", "247Cm = %1"), {{"15.6", U::MillionYears}}},
        {"248Cf = 333.5 d, 249Cf = 351 y, 250Cf = 13.08 y, 251Cf = 898 y, 252Cf = 2.645 y, 253Cf = 17.81 d, 254Cf = 60.5 d",
         QT_TRANSLATE_NOOP("HalfLifeNote", "248Cf = %1, 249Cf = %2, 250Cf = %3, 251Cf = %4, 252Cf = %5, 253Cf = %6, 254Cf = %7"),
         {{"333.5", U::Days}, {"351", U::Years}, {"13.08", U::Years}, {"898", U::Years}, {"2.645", U::Years}, {"17.81", U::Days}, {"60.5", U::Days}}},
        {"252Es = 471.7 d, 253Es = 20.47 d, 254Es = 275.7 d, 255Es = 39.8 d",
         QT_TRANSLATE_NOOP("HalfLifeNote", "252Es = %1, 253Es = %2, 254Es = %3, 255Es = %4"),
         {{"471.7", U::Days}, {"20.47", U::Days}, {"275.7", U::Days}, {"39.8", U::Days}}},
        {"257Fm = 100.5 days", QT_TRANSLATE_NOOP("HalfLifeNote", "257Fm = %1"), {{"100.5", U::Days}}},
        {"258Md = 51.5 days", QT_TRANSLATE_NOOP("HalfLifeNote", "258Md = %1"), {{"51.5", U::Days}}},
        {"253No = 1.57 min, 255No = 3.52 min, 259No = 58 min ",
         QT_TRANSLATE_NOOP("HalfLifeNote", "253No = %1, 255No = %2, 259No = %3"), {{"1.57", U::Minutes}, {"3.52", U::Minutes}, {"58", U::Minutes}}},
        {"266Lr = about 11 hours, 262Lr = 3.6 hours",
         QT_TRANSLATE_NOOP("HalfLifeNote", "266Lr = about %1, 262Lr = %2"), {{"11", U::Hours}, {"3.6", U::Hours}}},
        {"Half Life The most stable being 247Bk = 1380 years, 248Bk = >9 years, 249Bk = 330 days ",
         //: a half-life note; %1, %2, %3: half-lives with their units
         QT_TRANSLATE_NOOP("HalfLifeNote", "The most stable being 247Bk = %1, 248Bk = >%2, 249Bk = %3"), {{"1380", U::Years}, {"9", U::Years}, {"330", U::Days}}},
    };
    return all;
}
// clang-format on

QString superscript(int power)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text;
    for (const QChar c : QString::number(power))
        text += c == u'-' ? QChar(u'⁻') : QChar(digits[c.unicode() - u'0']);
    return text;
}

QString durationText(const Duration& d)
{
    QString figure = numbers::localFigure(QString::fromLatin1(d.figure));
    if (d.power != 0)
        figure += QStringLiteral(" × 10") + superscript(d.power);
    return figure + u' ' + QCoreApplication::translate("TimeUnit", kUnits[int(d.unit)]);
}

} // namespace

bool isHalfLifeNote(std::string_view english)
{
    return std::any_of(notes().begin(), notes().end(), [&](const Note& n) { return english == n.english; });
}

QString halfLifeNote(std::string_view english)
{
    const auto it = std::find_if(notes().begin(), notes().end(), [&](const Note& n) { return english == n.english; });
    if (it == notes().end())
        return QCoreApplication::translate("ElementValue", std::string(english).c_str());
    QString text = QCoreApplication::translate("HalfLifeNote", it->pattern);
    for (const Duration& d : it->durations)
        text = text.arg(durationText(d));
    return text;
}

} // namespace elements
