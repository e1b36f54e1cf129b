// Room core/text: which language Vorelle speaks, and the translators that make it speak it.
#pragma once

#include <QString>
#include <QStringList>

// Vorelle is written in English; German, French and Spanish come from
// translation files compiled into the program (":/i18n/vorelle_<code>.qm").
// English, and any language without a translation, loads no translator at
// all: the texts are then exactly the ones written in the code.
namespace language {

// The languages that have a translation, by their two-letter code.
QStringList translated();

// The first of `preferred` (names such as "de-DE", "fr_CH.UTF-8", "en") that
// Vorelle speaks, as "de", "fr", "es" or "en"; "en" when none is.
QString choose(const QStringList& preferred);

// The languages a command line is asked for, most wanted first, as the GNU
// tools read them: LANGUAGE (a colon-separated list), then the first set of
// LC_ALL, LC_MESSAGES and LANG. A "C" or "POSIX" locale asks for English
// and makes LANGUAGE count for nothing, as it does for gettext.
QStringList fromEnvironment();

// The language in use since the last apply(): "en" until then.
QString current();

// Makes Vorelle speak `code` ("de", "fr", "es"; anything else is English):
// installs the program's translator and Qt's own (qtbase_<code>.qm, from the
// system's Qt translations, for the standard buttons and dialogs), replacing
// those of an earlier language, or removes them for English. Installing or
// removing a translator sends every object a LanguageChange event.
// Returns the code now in use.
QString apply(const QString& code);

} // namespace language
