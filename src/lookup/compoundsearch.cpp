#include "lookup/compoundsearch.h"

#include "common/boundedtextedit.h"
#include "common/controls.h"
#include "common/pictures.h"
#include "core/compounds/lookups.h"
#include "core/namecard/namecard.h"
#include "core/text/quoting.h"

#include <QCoreApplication>
#include <deployment.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QWidget>

#include <span>
#include <string_view>

namespace lookup {

namespace {

using controls::Kind;
using fonts::arial;
using fonts::timesNewRoman;

// The answer when the file holds nothing for the text (lookups::kNoMatchText, in the user's language).
constexpr const char* kNoMatch = QT_TRANSLATE_NOOP("CompoundSearch", "Sorry, no matches found.");
static_assert(std::string_view(kNoMatch) == lookups::kNoMatchText);

constexpr int kNone = controls::kNoColour;
const fonts::FontSpec kBoxFont = timesNewRoman(12);
const fonts::FontSpec kHeadFont = arial(11.25).withBold();

// The controls both windows have at the same place (twips).
const controls::ControlSpec kCommonRows[] = {
    {"Image1", Kind::Gradient, "", {0, 0, 8940, 3975}},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("CompoundSearch", "How to search:"), {120, 120, 1695, 255}, arial(12), kNone, kNone, 1},
    {"Label3", Kind::Label, QT_TRANSLATE_NOOP("CompoundSearch", "Search Results Here --->"), {120, 2760, 2655, 375}, kHeadFont},
    {"Text2", Kind::MultiLineBox, "", {2880, 2760, 5775, 735}, kBoxFont, kNone, kNone, -1, nullptr, -1,
     QT_TRANSLATE_NOOP("CompoundSearch", "Search Results Here")},
    {"Image3", Kind::PressOk, "", {6360, 3600, 2310, 315}},
};

const controls::ControlSpec kCompoundRows[] = {
    {"Label1", Kind::Label,
     QT_TRANSLATE_NOOP("CompoundSearch", "Enter the compound in the search box below, for example: CoCl2. Then press the search button. If there is not "
     "match in the database, feel free to email us at "),
     {1920, 120, 6855, 855}, arial(12), kNone, kNone, 0},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("CompoundSearch", "Enter Search Here --->"), {240, 1080, 2655, 375}, kHeadFont},
    {"Text1", Kind::TextBox, "", {2760, 1080, 5895, 390}, kBoxFont, kNone, kNone, -1, nullptr, -1, QT_TRANSLATE_NOOP("CompoundSearch", "Enter Search Here")},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("CompoundSearch", "Click here to search"), {4080, 1680, 3015, 975}, arial(12).withBold()},
};

const controls::ControlSpec kCompound2Rows[] = {
    {"Label1", Kind::Label,
     QT_TRANSLATE_NOOP("CompoundSearch", "Enter the compound name in the search box below, for example: Chromyl chloride Then press the search button. If "
     "there is not match in the database, feel free to email us at "),
     {1920, 120, 6855, 1095}, arial(12), kNone, kNone, 0},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("CompoundSearch", "Enter Search Here --->"), {240, 1320, 2655, 375}, kHeadFont},
    {"Text1", Kind::TextBox, "", {2760, 1320, 5895, 390}, kBoxFont, kNone, kNone, -1, nullptr, -1, QT_TRANSLATE_NOOP("CompoundSearch", "Enter Search Here")},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("CompoundSearch", "Click here to search"), {4080, 1920, 3015, 735}, arial(12).withBold()},
};

struct SearchDescription {
    std::span<const controls::ControlSpec> ownRows;
    const char* file;
    refdb::Answer (*search)(const refdb::ReferenceDb&, const QString&);
    // Completions offered while Text1 is typed into; none when null.
    refdb::ListAnswer (*suggest)(const refdb::ReferenceDb&, const QString&) = nullptr;
    // The answer the naming rules give for compounds the files do not hold.
    std::optional<QString> (*byRule)(QStringView) = nullptr;
    // The answer for a compound the files hold, from its stored structure (the
    // name search's: the book's condensed formula, the same for every name of
    // the compound); the stored text where it gives none.
    std::optional<QString> (*fromStructure)(const refdb::ReferenceDb&, QStringView) = nullptr;
};

const SearchDescription kNameFromFormula{kCompoundRows, refdb::kCompoundNameFile, &lookups::nameOfFormula, nullptr,
                                         &namecard::nameByRule};
const SearchDescription kFormulaFromName{kCompound2Rows, refdb::kCompoundSymbolFile, &lookups::formulaOfName,
                                         &lookups::namesStartingWith, &namecard::formulaByRule,
                                         &namecard::formulaFromTables};

// Both search windows: a text typed into Text1, the answer shown in Text2.
class CompoundSearch : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompoundSearch)

public:
    CompoundSearch(const SearchDescription& description, services::Dialogs& dialogs, QString dataFolder)
        : m_description(description)
        , m_dialogs(dialogs)
        , m_dataFolder(std::move(dataFolder))
    {
        controls::ControlSet set;
        controls::buildInto(this, kCommonRows, set, "CompoundSearch");
        controls::buildInto(this, description.ownRows, set, "CompoundSearch");
        auto* instructions = set.get<QLabel>(QStringLiteral("Label1"), 0);
        controls::appendToText(instructions, QString::fromUtf8(deployment::kContactMail));
        m_input = set.get<QLineEdit>(QStringLiteral("Text1"));
        m_result = set.get<controls::BoundedTextEdit>(QStringLiteral("Text2"));
        controls::noteEnglishCompoundNames(m_result);
        connect(set.get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
                &CompoundSearch::searchClicked);
        connect(set.get<pictures::PressOkButton>(QStringLiteral("Image3")), &QAbstractButton::clicked, this,
                &CompoundSearch::pressOkClicked);
        if (description.suggest)
            offerSuggestions();
        m_input->setFocus(); // the window opens ready for typing, whatever was made first
        static const bool factoryInstalled = [] {
            QAccessible::installFactory(&CompoundSearch::accessibleFor);
            return true;
        }();
        Q_UNUSED(factoryInstalled);
    }

    // The list of name suggestions while it is on screen, else null.
    QWidget* shownSuggestions() const
    {
        QWidget* list = m_input->completer() ? m_input->completer()->popup() : nullptr;
        return list && list->isVisible() ? list : nullptr;
    }

    static QAccessibleInterface* accessibleFor(const QString&, QObject* object);

private:
    // A completion list under Text1, refilled from the file as the user types.
    // Choosing a name only fills Text1; the search still waits for the button.
    void offerSuggestions()
    {
        m_suggestions = new QStringListModel(this);
        auto* completer = new QCompleter(m_suggestions, this);
        completer->setObjectName(QStringLiteral("Text1Suggestions"));
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(lookups::kSuggestionLimit);
        completer->popup()->setFont(m_input->font()); // names read as they will stand in the box
        completer->popup()->setAccessibleName(QCoreApplication::translate("CompoundSearch", "Name suggestions"));
        m_input->setCompleter(completer);
        // textEdited comes before the line edit asks its completer, so the
        // list is refilled in time; text set by the program asks nothing.
        connect(m_input, &QLineEdit::textEdited, this, &CompoundSearch::textTyped);
    }

    void textTyped(const QString& text)
    {
        const refdb::ListAnswer answer = m_description.suggest(refdb::ReferenceDb(m_dataFolder), text);
        // A file that cannot be read offers nothing and says nothing while the
        // user types; the search button reports it.
        QStringList names;
        if (const auto* found = std::get_if<QStringList>(&answer)) {
            for (const QString& name : *found) // a stored megabyte is offered as its start
                names << (name.size() <= m_input->maxLength() ? name : quoting::excerpt(name, 0, m_input->maxLength()));
        }
        m_suggestions->setStringList(names);
    }

    void searchClicked()
    {
        const refdb::ReferenceDb db(m_dataFolder);
        const refdb::Answer answer = m_description.search(db, m_input->text());
        const auto* found = std::get_if<refdb::Found>(&answer);
        const bool noMatch = std::holds_alternative<refdb::NoMatch>(answer);
        // The files answer what they hold; the rules answer only for what the
        // files do not hold, marked so that a generated answer is never taken
        // for a stored one.
        const std::optional<QString> byRule = noMatch ? m_description.byRule(m_input->text()) : std::nullopt;
        const std::optional<QString> stored = found && m_description.fromStructure ? m_description.fromStructure(db, m_input->text())
                                                                                   : std::nullopt;
        if (byRule) {
            showResult(*byRule, Said::NamedByRule);
        } else if (stored) {
            showResult(*stored, Said::Data);
        } else if (found) {
            showResult(found->value.toString(), Said::Data); // an empty field shows as an empty box
        } else if (noMatch) {
            showResult({}, Said::NoMatch);
        } else {
            // The previous result stays; the user learns which file failed and why.
            const auto& failure = std::get<refdb::Failure>(answer);
            m_dialogs.information(this, QCoreApplication::translate("CompoundSearch", "Compound search"),
                                  lookups::searchFailureText(db.path(QString::fromLatin1(m_description.file)), failure));
        }
    }

    // Press OK unloads the window: the window model treats a close request as unload.
    void pressOkClicked() { window()->close(); }

    // What the results box says beside the data it shows, so that a change of
    // language says it again: nothing, the rules' mark, or that nothing matched.
    enum class Said { Data, NamedByRule, NoMatch };

    void showResult(const QString& data, Said said)
    {
        m_shownData = data;
        m_said = said;
        m_result->showText(resultText());
    }

    QString resultText() const
    {
        switch (m_said) {
        case Said::NamedByRule:
            return m_shownData + u'\n' + namecard::namedByRuleMark();
        case Said::NoMatch:
            return QCoreApplication::translate("CompoundSearch", kNoMatch);
        case Said::Data:
            break;
        }
        return m_shownData;
    }

protected:
    // Table texts follow the language through controls::retranslate(); the
    // window's own words are said again here. A result the user has not
    // searched for yet (the box is empty) stays empty.
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::LanguageChange)
            return;
        controls::noteEnglishCompoundNames(m_result);
        if (m_input->completer())
            m_input->completer()->popup()->setAccessibleName(QCoreApplication::translate("CompoundSearch", "Name suggestions"));
        if (m_said != Said::Data)
            m_result->showText(resultText());
    }

private:
    const SearchDescription& m_description;
    services::Dialogs& m_dialogs;
    QString m_dataFolder;
    QLineEdit* m_input = nullptr;
    controls::BoundedTextEdit* m_result = nullptr;
    QStringListModel* m_suggestions = nullptr;
    QString m_shownData;     // the answer from the files or the rules
    Said m_said = Said::Data;
};

// The suggestion list is a pop-up window of its own, and screen readers walking
// the program's windows never reach pop-ups: while it is on screen, the search
// window names it as its last child, so it is announced and can be read.
class SearchAccessible : public QAccessibleWidget {
public:
    explicit SearchAccessible(CompoundSearch* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (list() ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (QWidget* shown = list(); shown && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(shown);
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (QWidget* shown = list(); shown && child && child->object() == shown)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QWidget* list() const { return static_cast<const CompoundSearch*>(object())->shownSuggestions(); }
};

QAccessibleInterface* CompoundSearch::accessibleFor(const QString&, QObject* object)
{
    auto* window = qobject_cast<CompoundSearch*>(object);
    return window ? new SearchAccessible(window) : nullptr;
}

} // namespace

QWidget* createCompoundSearch(CompoundSearchKind kind, services::Dialogs& dialogs, const QString& dataFolder)
{
    const QString folder = dataFolder.isEmpty() ? refdb::ReferenceDb::programFolder() : dataFolder;
    return new CompoundSearch(kind == CompoundSearchKind::NameFromFormula ? kNameFromFormula : kFormulaFromName,
                              dialogs, folder);
}

} // namespace lookup

#include "compoundsearch.moc"
