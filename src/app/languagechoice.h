#pragma once

class QMenu;

namespace services {
class Dialogs;
}

namespace app {

class Forms;

// The language Vorelle speaks: the user's choice from View → Language,
// remembered in the user's configuration folder ($XDG_CONFIG_HOME/vorelle/
// vorelle.conf, key "language"), or else the desktop's languages.

// Makes the program speak the remembered or the desktop's language; at start,
// before the first window is made. An English desktop loads nothing.
void startInChosenLanguage();

// Adds View → Language ("System default" and each language by its own name)
// to `view`, once; a choice takes effect at once in every open window. A
// choice that cannot be remembered is said through `dialogs`.
void addLanguageMenu(QMenu* view, Forms& forms, services::Dialogs& dialogs);

// Shows every open window's texts in the language now installed.
void retranslateOpenWindows(Forms& forms);

} // namespace app
