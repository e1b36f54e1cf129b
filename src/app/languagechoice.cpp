#include "app/languagechoice.h"

#include "app/chemistrymain.h"
#include "app/forms.h"
#include "common/controls.h"
#include "common/fonts.h"
#include "common/services.h"
#include "core/text/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

namespace app {
namespace {

constexpr const char* kSettingKey = "language";
constexpr const char* kSystemDefault = "system";

QSettings settings()
{
    // INI text in $XDG_CONFIG_HOME (~/.config)/vorelle/vorelle.conf. The
    // folder is asked for each time: QSettings' own user scope fixes it at
    // its first use, so a later change of XDG_CONFIG_HOME would go unseen.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + QStringLiteral("/vorelle/vorelle.conf"), QSettings::IniFormat);
}

QString remembered()
{
    return settings().value(QLatin1String(kSettingKey), QLatin1String(kSystemDefault)).toString();
}

QString languageFor(const QString& choice)
{
    if (choice == QLatin1String(kSystemDefault) || choice.isEmpty())
        return language::choose(QLocale::system().uiLanguages());
    return language::choose({choice});
}

// The menu's own words; the languages keep their names in themselves.
void retranslateLanguageMenu(QMenu* menu)
{
    menu->setTitle(QCoreApplication::translate("LanguageMenu", "Language"));
    if (QAction* system = menu->findChild<QAction*>(QStringLiteral("mnuLanguage_system")))
        system->setText(QCoreApplication::translate("LanguageMenu", "System default"));
}

} // namespace

void startInChosenLanguage()
{
    fonts::followLanguage(language::apply(languageFor(remembered())));
}

void retranslateOpenWindows(Forms& forms)
{
    controls::retranslate();
    forms.retranslateTitles();
    if (auto* main = qobject_cast<ChemistryMain*>(forms.isLoaded(QString::fromLatin1(ChemistryMain::kKind))
                                                      ? forms.instance(QString::fromLatin1(ChemistryMain::kKind))
                                                      : nullptr)) {
        main->retranslate();
        if (auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuLanguage")))
            retranslateLanguageMenu(menu);
    }
    // Windows that redo their own texts do it on the LanguageChange event the
    // new translator posted: delivered now, after the table texts above, so a
    // switch is complete when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void addLanguageMenu(QMenu* view, Forms& forms, services::Dialogs& dialogs)
{
    if (view->findChild<QMenu*>(QStringLiteral("mnuLanguage")))
        return;
    QMenu* menu = view->addMenu(QCoreApplication::translate("LanguageMenu", "Language"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(menu);
    const QString chosen = remembered();
    const auto add = [&](const QString& code, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QStringLiteral("mnuLanguage_") + code);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [code, &forms, &dialogs, menu] {
            QSettings store = settings();
            store.setValue(QLatin1String(kSettingKey), code);
            // Written now, so that a full disk or a read-only folder is said
            // at once: the language is still used for this session.
            store.sync();
            if (store.status() != QSettings::NoError)
                dialogs.information(menu->window(), QCoreApplication::translate("LanguageMenu", "Language"),
                                    //: %1: the settings file's path
                                    QCoreApplication::translate("LanguageMenu",
                                                                "The choice of language could not be saved in %1; "
                                                                "it holds for this session only.")
                                        .arg(store.fileName()));
            const QString before = language::current();
            const QString now = language::apply(languageFor(code));
            fonts::followLanguage(now);
            if (now != before)
                retranslateOpenWindows(forms);
            retranslateLanguageMenu(menu);
        });
    };
    add(QString::fromLatin1(kSystemDefault), QCoreApplication::translate("LanguageMenu", "System default"));
    menu->addSeparator();
    // Each language named in itself, so a user who cannot read the current
    // one still finds their own.
    for (const QString& code : language::spoken())
        add(code, language::ownName(code));
}

} // namespace app
