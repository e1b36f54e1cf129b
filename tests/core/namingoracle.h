#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The compound tables as an oracle for the naming rules: every row with its
// SMILES, InChIKey, PubChem's IUPAC name and synonyms, and the normalisation
// that turns PubChem's machine forms into the forms the rules write.
namespace namingoracle {

struct Row {
    QString file;
    QString smiles;
    QString key;
    QString pubchemName;
    QStringList synonyms;
};

std::vector<Row> rows(const QString& sourceDir);

// chloranyl → chloro, oxidanyl → hydroxy, azanyl → amino, oxidanylidene → oxo,
// bis(x) → dix, parentheses and hyphens between letters dropped,
// "-en-1-yl" → "-enyl", "pentoxy" → "pentyloxy", "prop-2-enoxy" → "prop-2-enyloxy",
// "sodium;acetate" → "sodium acetate".
QString normalised(QString name);

} // namespace namingoracle
