#pragma once

#include "core/compounds/referencedb.h"

#include <QJsonObject>
#include <QString>

// The command line's answers: each sub-command asks the same core functions
// as the window that shows the same thing, and writes the outcome twice, as
// text for people and as a JSON object for scripts.
namespace cli {

// How an answer ended; the program's exit status is the worst of its answers.
enum class Status {
    Answered = 0,
    NotFound = 1,      // the reference data hold no answer (an unknown compound, an element without a mass)
    BadInput = 2,      // the text cannot be read, or has no answer of any kind (an equation that cannot be balanced)
    ReferenceFile = 3, // a reference file is missing or cannot be read
    NotWritten = 4,    // a file asked for (a drawing) could not be written
};

struct Reply {
    Status status = Status::Answered;
    QString text;     // for people: the answer, or (not answered) what is wrong
    QJsonObject json; // for scripts: the query and its answer, or the query and an "error" object
};

// A query without an answer: `key` names the query in the JSON object, as it
// does in the answered object.
Reply failure(Status status, const char* key, const QString& query, const QString& windowMessage);

Reply massOf(const QString& formula, const refdb::ReferenceDb& db);
Reply balanced(const QString& equation);
Reply nameOf(const QString& formula, const refdb::ReferenceDb& db);
Reply formulaOf(const QString& name, const refdb::ReferenceDb& db);
Reply element(const QString& query);

} // namespace cli

namespace elements {
struct ElementRecord;
}

namespace cli {

// An element by its symbol (letter case aside), its atomic number or its English name; nullptr when none.
const elements::ElementRecord* findElement(const QString& query);

// A coefficient as a JSON number while it has at most 15 digits, as every
// number of the JSON output; else as its decimal digits.
QJsonValue coefficientValue(const QString& digits);

} // namespace cli
