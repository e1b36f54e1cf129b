#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <variant>

// A length of time as a person types it: a number in the user's way of
// writing numbers (or with a full stop) and a unit, a symbol or a word of any
// of the program's languages: "1,5y" under German, "1.5 y", "90 min", "2 d",
// "3 Tage", "2 jours", "1 año".
namespace timetext {

struct Unit {
    const char* word;   // as typed, letter case aside
    double seconds;
};

// One year of the half-life evaluations: 365.2422 days.
inline constexpr double kSecondsPerYear = 365.2422 * 86400.0;

// The unit symbols and the unit words of every language the program speaks.
inline constexpr Unit kUnits[] = {
    // symbols
    {"s", 1}, {"sec", 1}, {"min", 60}, {"h", 3600}, {"d", 86400}, {"y", kSecondsPerYear}, {"a", kSecondsPerYear}, {"yr", kSecondsPerYear},
    // English
    {"second", 1}, {"seconds", 1}, {"minute", 60}, {"minutes", 60}, {"hour", 3600}, {"hours", 3600},
    {"day", 86400}, {"days", 86400}, {"year", kSecondsPerYear}, {"years", kSecondsPerYear},
    // German
    {"sekunde", 1}, {"sekunden", 1}, {"minuten", 60}, {"std", 3600}, {"stunde", 3600}, {"stunden", 3600},
    {"tag", 86400}, {"tage", 86400}, {"tagen", 86400}, {"jahr", kSecondsPerYear}, {"jahre", kSecondsPerYear}, {"jahren", kSecondsPerYear},
    // French ("minute", "minutes" as in English)
    {"seconde", 1}, {"secondes", 1}, {"heure", 3600}, {"heures", 3600}, {"j", 86400}, {"jour", 86400}, {"jours", 86400},
    {"an", kSecondsPerYear}, {"ans", kSecondsPerYear}, {"année", kSecondsPerYear}, {"années", kSecondsPerYear},
    // Spanish
    {"segundo", 1}, {"segundos", 1}, {"minuto", 60}, {"minutos", 60}, {"hora", 3600}, {"horas", 3600},
    {"día", 86400}, {"días", 86400}, {"dia", 86400}, {"dias", 86400}, {"año", kSecondsPerYear}, {"años", kSecondsPerYear},
    // Italian
    {"secondi", 1}, {"minuti", 60}, {"ora", 3600}, {"ore", 3600}, {"giorno", 86400}, {"giorni", 86400},
    {"anno", kSecondsPerYear}, {"anni", kSecondsPerYear},
    // Brazilian Portuguese ("segundo", "minuto", "hora", "dia" as in Spanish)
    {"ano", kSecondsPerYear}, {"anos", kSecondsPerYear},
    // Polish
    {"sekunda", 1}, {"sekundy", 1}, {"sekund", 1}, {"minuta", 60}, {"minuty", 60}, {"minut", 60},
    {"godz", 3600}, {"godzina", 3600}, {"godziny", 3600}, {"godzin", 3600}, {"doba", 86400}, {"doby", 86400}, {"dób", 86400},
    {"dzień", 86400}, {"dni", 86400}, {"rok", kSecondsPerYear}, {"roku", kSecondsPerYear}, {"lata", kSecondsPerYear}, {"lat", kSecondsPerYear},
    // Simplified Chinese
    {"秒", 1}, {"分钟", 60}, {"小时", 3600}, {"天", 86400}, {"日", 86400}, {"年", kSecondsPerYear},
};

// The unit `word` stands for; nullptr when none.
const Unit* findUnit(QStringView word);

// True when `text` is a number with no unit after it, and so may be followed by one ("5.27" of "5.27 y").
bool isBareNumber(QStringView text, const QLocale& locale = QLocale());

// The time in seconds, or a sentence that names `text` and says what is wrong with it.
std::variant<double, QString> read(QStringView text, const QLocale& locale = QLocale());

} // namespace timetext
