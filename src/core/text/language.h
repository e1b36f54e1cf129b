// Room core/text: which language Vorelle speaks, and the translators that make it speak it.
#pragma once

#include <QString>
#include <QStringList>

// Vorelle is written in English; the other languages come from translation
// files compiled into the program (":/i18n/vorelle_<code>.qm"). English, and
// any language without a translation, loads no translator at all: the texts
// are then exactly the ones written in the code. The languages are listed
// once, in translations/languages.tsv, compiled in.
namespace language {

// The languages that have a translation, by their codes ("de", "pt_BR",
// "zh_CN"), in the order of the list.
QStringList translated();

// English and then the translated languages: every language Vorelle speaks.
QStringList spoken();

// The language's name in itself ("Deutsch", "简体中文"), as View → Language
// shows it; empty for a code Vorelle does not speak.
QString ownName(const QString& code);

// The first of `preferred` (names such as "de-DE", "fr_CH.UTF-8", "zh-Hans-CN",
// "en") that Vorelle speaks, as its code ("de", "zh_CN") or "en"; "en" when
// none is. A name answers the language whose desktop tags it begins with
// (the longest such tag): "pt_PT" reads the Brazilian catalogue, "zh_SG" the
// Simplified Chinese one, while "zh_TW" is passed over (Traditional Chinese is
// not given Simplified characters) for the next name in the list.
QString choose(const QStringList& preferred);

// The languages a command line is asked for, most wanted first, as the GNU
// tools read them: LANGUAGE (a colon-separated list), then the first set of
// LC_ALL, LC_MESSAGES and LANG. A "C" or "POSIX" locale asks for English
// and makes LANGUAGE count for nothing, as it does for gettext.
QStringList fromEnvironment();

// The language in use since the last apply(): "en" until then.
QString current();

// Makes Vorelle speak `code` (one of translated(); anything else is English):
// installs the program's translator and Qt's own (qtbase_<code>.qm, from the
// system's Qt translations, for the standard buttons and dialogs), replacing
// those of an earlier language, or removes them for English. Installing or
// removing a translator sends every object a LanguageChange event.
// Returns the code now in use.
QString apply(const QString& code);

} // namespace language
