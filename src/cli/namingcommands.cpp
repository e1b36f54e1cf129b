#include "cli/namingcommands.h"

#include "cli/textlayout.h"
#include "core/drawing/drawing.h"
#include "core/files/filewriter.h"
#include "core/namecard/namecard.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

namespace cli {
namespace {

// Where the drawing goes, from the command line; written once, for the first
// structure answered.
struct DrawingFiles {
    QString svg;
    QString png;
    bool written = false;
};

DrawingFiles& drawingFiles()
{
    static DrawingFiles files;
    return files;
}

// The texts' context is "cli": the one the translation tools give a tr() of
// namespace cli, so that the catalogues' translations are found.
QString tr(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

// With the user's decimal sign, as `vorelle mass` writes it.
QString mass(double value)
{
    return QLocale().toString(value, 'f', 2);
}

Reply failed(const namecard::Answer& answer, const char* key)
{
    const bool beyond = answer.outcome == namecard::Outcome::BeyondScope;
    QString message = answer.message;
    QJsonObject error{{QStringLiteral("kind"), beyond ? QStringLiteral("beyond-scope") : QStringLiteral("bad-input")}};
    if (!beyond && answer.position >= 0) {
        //: %1 the reason, %2 the column (1 = first character) where reading stopped
        message = tr("%1 (reading stopped at character %2)").arg(answer.message).arg(answer.position + 1);
        error.insert(QStringLiteral("position"), answer.position + 1);
    }
    error.insert(QStringLiteral("message"), message);
    return {beyond ? Status::NotFound : Status::BadInput, message,
            QJsonObject{{QString::fromLatin1(key), answer.card.query}, {QStringLiteral("error"), error}}};
}

struct DrawingError {
    QString message; // empty: drawn and written
    const char* kind = "drawing";
    Status status = Status::BadInput;
};

// The drawing of the first structure answered, to the files asked for;
// what went wrong when it could not be made or written.
DrawingError writeDrawing(const namecard::NameCard& card)
{
    DrawingFiles& files = drawingFiles();
    if (files.written || (files.svg.isEmpty() && files.png.isEmpty()))
        return {};
    files.written = true;
    const drawing::Drawing drawn = drawing::drawSmiles(card.smiles, card.locants);
    if (!drawn.ok())
        return {drawn.error};
    for (const auto& [path, png] : {std::pair{files.svg, false}, std::pair{files.png, true}}) {
        if (path.isEmpty())
            continue;
        const QByteArray bytes = png ? drawing::pngFromSvg(drawn.svg, 2.0) : drawn.svg;
        if (bytes.isEmpty())
            return {tr("the drawing could not be made")};
        const QString reason = files::write(path, bytes);
        if (!reason.isEmpty())
            //: %1 the file, %2 the reason
            return {tr("cannot write %1: %2").arg(path, reason), "write", Status::NotWritten};
    }
    return {};
}

Reply answered(const namecard::Answer& answer, const char* key, bool structureFirst)
{
    const namecard::NameCard& card = answer.card;
    const QString condensed = card.condensedFormula.isEmpty() ? card.molecularFormula : card.condensedFormula;
    // Where the rules give no name, the tables' name stands first, marked as PubChem's.
    //: %1 a compound's name as the compound tables (from PubChem) give it
    const QString name = card.systematic.isEmpty() ? tr("%1 (PubChem's name)").arg(card.storedName) : card.systematic;
    QList<QStringList> rows;
    if (structureFirst)
        rows << QStringList{tr("name by the rules:"), card.systematic.isEmpty() ? tr("none (beyond the naming rules)") : card.systematic};
    else if (!card.condensedFormula.isEmpty())
        rows << QStringList{tr("condensed formula:"), card.condensedFormula};
    if (!card.storedName.isEmpty())
        rows << QStringList{tr("name in the compound tables (PubChem):"), card.storedName};
    if (!card.retained.isEmpty())
        rows << QStringList{tr("retained name:"), card.retained};
    rows << QStringList{tr("molecular formula:"), card.molecularFormula}
         << QStringList{tr("molar mass:"), tr("%1 g/mol").arg(mass(card.molarMass))};
    if (!card.inchiKey.isEmpty())
        rows << QStringList{tr("InChIKey:"), card.inchiKey};
    QString details;
    for (const QStringList& row : rows)
        details += row[0] + u' ' + row[1] + u'\n';
    QString text = (structureFirst ? condensed : name) + u'\n';
    for (const QString& note : {card.typedNameNote, card.sourceNote})
        if (!note.isEmpty())
            text += indented(note, 2) + u'\n';
    text += indented(details.chopped(1), 2) + u'\n' + indented(tr("steps:"), 2);
    for (const QString& step : card.steps)
        text += u'\n' + indented(step, 4);

    QJsonObject json{{QString::fromLatin1(key), card.query},
                     {QStringLiteral("systematicName"), card.systematic.isEmpty() ? QJsonValue() : QJsonValue(card.systematic)},
                     {QStringLiteral("storedName"), card.storedName.isEmpty() ? QJsonValue() : QJsonValue(card.storedName)},
                     {QStringLiteral("structureFrom"), card.fromTables ? QStringLiteral("tables") : QStringLiteral("rules")},
                     {QStringLiteral("retainedName"), card.retained.isEmpty() ? QJsonValue() : QJsonValue(card.retained)},
                     {QStringLiteral("molecularFormula"), card.molecularFormula},
                     {QStringLiteral("condensedFormula"), card.condensedFormula.isEmpty() ? QJsonValue() : QJsonValue(card.condensedFormula)},
                     {QStringLiteral("molarMass"), std::round(card.molarMass * 100.0) / 100.0},
                     {QStringLiteral("inchiKey"), card.inchiKey.isEmpty() ? QJsonValue() : QJsonValue(card.inchiKey)},
                     {QStringLiteral("steps"), QJsonArray::fromStringList(card.steps)}};
    if (!card.typedNameNote.isEmpty())
        json.insert(QStringLiteral("note"), card.typedNameNote);
    if (!card.sourceNote.isEmpty())
        json.insert(QStringLiteral("source"), card.sourceNote);
    if (!card.beyondRules.isEmpty())
        json.insert(QStringLiteral("beyondRules"), card.beyondRules);
    const DrawingError drawingError = writeDrawing(card);
    if (!drawingError.message.isEmpty()) {
        json.insert(QStringLiteral("error"), QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(drawingError.kind)},
                                                          {QStringLiteral("message"), drawingError.message}});
        return {drawingError.status, drawingError.message, json};
    }
    return {Status::Answered, text, json};
}

} // namespace

Reply iupacOf(const QString& structure, const refdb::ReferenceDb& db)
{
    const namecard::Answer answer = namecard::answer(structure, db);
    return answer.outcome == namecard::Outcome::Answered ? answered(answer, "structure", false) : failed(answer, "structure");
}

Reply structureOf(const QString& name, const refdb::ReferenceDb& db)
{
    const namecard::Answer answer = namecard::answer(name, db);
    return answer.outcome == namecard::Outcome::Answered ? answered(answer, "name", true) : failed(answer, "name");
}

QString setDrawingFiles(const QString& svg, const QString& png)
{
    for (const auto& [path, option] : {std::pair{svg, "--svg"}, std::pair{png, "--png"}}) {
        if (path == QLatin1String("-"))
            //: %1 --svg or --png
            return tr("%1 needs a file name: standard output carries the answer").arg(QLatin1String(option));
    }
    drawingFiles() = DrawingFiles{svg, png, false};
    return {};
}

} // namespace cli
