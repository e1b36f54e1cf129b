#include "naming/namedrawwindow.h"

#include "common/controls.h"
#include "core/files/filewriter.h"
#include "core/text/bookform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace namedraw {
namespace {

using controls::ControlSpec;
using controls::Kind;

constexpr int kWrong = 0xB00000; // dark red
constexpr fonts::FontSpec kFrameFont = fonts::arial(9).withBold();
constexpr fonts::FontSpec kTextFont = fonts::arial(9);
constexpr fonts::FontSpec kValueFont = fonts::arial(9).withBold();

// The table's texts are translated in the window's context (see retranslateTable()).

// In reading order, which is also the order the Tab key follows. The value
// labels are named when they are filled (caption and plain value).
const ControlSpec kControls[] = {
    {.name = "lblInput", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Formula, SMILES or name:"), .rect = {120, 165, 2400, 255}, .font = kTextFont},
    {.name = "txtInput", .kind = Kind::TextBox, .rect = {2520, 120, 5400, 345}, .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Formula, SMILES or name")},
    {.name = "cmdAnswer", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Name and Draw"), .rect = {8040, 105, 2040, 375}},
    {.name = "lblMessage", .kind = Kind::Label, .rect = {120, 540, 9960, 480}, .font = kTextFont},
    {.name = "fraNames", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Names"), .rect = {120, 1080, 5400, 1260}, .font = kFrameFont},
    {.name = "lblSystematicCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Systematic:"), .rect = {120, 360, 1320, 255}, .font = kTextFont, .parent = "fraNames"},
    {.name = "lblSystematic", .kind = Kind::Label, .rect = {1440, 360, 2880, 255}, .font = kValueFont, .parent = "fraNames"},
    {.name = "cmdCopySystematic", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy"), .rect = {4380, 300, 900, 345}, .parent = "fraNames",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy the systematic name")},
    {.name = "lblRetainedCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Retained:"), .rect = {120, 780, 1320, 255}, .font = kTextFont, .parent = "fraNames"},
    {.name = "lblRetained", .kind = Kind::Label, .rect = {1440, 780, 2880, 255}, .font = kValueFont, .parent = "fraNames"},
    {.name = "cmdCopyRetained", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy"), .rect = {4380, 720, 900, 345}, .parent = "fraNames",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy the retained name")},
    {.name = "fraFormulas", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Formulas"), .rect = {120, 2460, 5400, 2160}, .font = kFrameFont},
    {.name = "lblMolecularCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Molecular:"), .rect = {120, 360, 1320, 255}, .font = kTextFont, .parent = "fraFormulas"},
    {.name = "lblMolecular", .kind = Kind::Label, .rect = {1440, 330, 2880, 315}, .font = kValueFont, .parent = "fraFormulas"},
    {.name = "cmdCopyMolecular", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy"), .rect = {4380, 300, 900, 345}, .parent = "fraFormulas",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy the molecular formula")},
    {.name = "lblCondensedCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Condensed:"), .rect = {120, 780, 1320, 255}, .font = kTextFont, .parent = "fraFormulas"},
    {.name = "lblCondensed", .kind = Kind::Label, .rect = {1440, 750, 2880, 315}, .font = kValueFont, .parent = "fraFormulas"},
    {.name = "cmdCopyCondensed", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy"), .rect = {4380, 720, 900, 345}, .parent = "fraFormulas",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy the condensed formula")},
    {.name = "lblMassCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Molar mass:"), .rect = {120, 1200, 1320, 255}, .font = kTextFont, .parent = "fraFormulas"},
    {.name = "lblMass", .kind = Kind::Label, .rect = {1440, 1200, 2880, 255}, .font = kValueFont, .parent = "fraFormulas"},
    {.name = "lblInChIKeyCaption", .kind = Kind::Label, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "InChIKey:"), .rect = {120, 1620, 1320, 255}, .font = kTextFont, .parent = "fraFormulas"},
    {.name = "lblInChIKey", .kind = Kind::Label, .rect = {1200, 1620, 3150, 255}, .font = fonts::arial(8), .parent = "fraFormulas"},
    {.name = "cmdCopyInChIKey", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy"), .rect = {4380, 1560, 900, 345}, .parent = "fraFormulas",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy the InChIKey")},
    {.name = "fraDrawing", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Drawing"), .rect = {5640, 1080, 4440, 3540}, .font = kFrameFont},
    {.name = "lblDrawing", .kind = Kind::Label, .rect = {120, 300, 4200, 2640}, .parent = "fraDrawing"},
    {.name = "cmdSaveSvg", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Save SVG…"), .rect = {2160, 3030, 1080, 375}, .parent = "fraDrawing"},
    {.name = "cmdSavePng", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Save PNG…"), .rect = {3300, 3030, 1020, 375}, .parent = "fraDrawing"},
    {.name = "fraSteps", .kind = Kind::Frame, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Steps"), .rect = {120, 4740, 9960, 3120}, .font = kFrameFont},
    {.name = "txtSteps", .kind = Kind::MultiLineBox, .rect = {120, 300, 9720, 2700}, .font = kTextFont, .parent = "fraSteps",
     .accessibleName = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Steps"), .maxLength = 20000},
    {.name = "cmdCopySteps", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Copy steps"), .rect = {120, 7980, 1800, 375}},
    {.name = "cmdClose", .kind = Kind::Button, .text = QT_TRANSLATE_NOOP("namedraw::NameDrawWindow", "Close"), .rect = {8400, 7980, 1680, 375}},
};

// The drawing's place: its label's size in pixels.
constexpr QSize kPictureSize{280, 176};

QString translated(const char* text)
{
    return QCoreApplication::translate("namedraw::NameDrawWindow", text);
}

// The table's captions and accessible names through the translations.
void retranslateTable(const controls::ControlSet& set)
{
    for (const ControlSpec& row : kControls) {
        QWidget* widget = set.widget(QString::fromLatin1(row.name));
        if (*row.text) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(translated(row.text));
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                button->setText(translated(row.text));
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                frame->setTitle(translated(row.text));
        }
        if (row.accessibleName)
            widget->setAccessibleName(translated(row.accessibleName));
        else if (*row.text)
            widget->setAccessibleName(translated(row.text).remove(u'…'));
    }
}

// The width and height an SVG document states for itself, in pixels.
QSizeF svgSize(const QByteArray& svg)
{
    static const QRegularExpression size(QStringLiteral("width='([0-9.]+)px' height='([0-9.]+)px'"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(svg.left(1000)));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString defaultSavePath(QWidget* owner, const QString& suggested, const QString& filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QFileDialog::getSaveFileName(owner, NameDrawWindow::tr("Save drawing"), QDir(folder).filePath(suggested), filter);
}

} // namespace

NameDrawWindow::NameDrawWindow(SavePath savePath, QWidget* parent)
    : QWidget(parent)
    , m_savePath(savePath ? std::move(savePath) : SavePath(&defaultSavePath))
{
    m_set = controls::build(this, kControls, "namedraw::NameDrawWindow");
    const controls::ControlSet& set = m_set;
    m_input = set.get<QLineEdit>(QStringLiteral("txtInput"));
    m_message = set.get<QLabel>(QStringLiteral("lblMessage"));
    m_systematic = set.get<QLabel>(QStringLiteral("lblSystematic"));
    m_retained = set.get<QLabel>(QStringLiteral("lblRetained"));
    m_molecular = set.get<QLabel>(QStringLiteral("lblMolecular"));
    m_condensed = set.get<QLabel>(QStringLiteral("lblCondensed"));
    m_mass = set.get<QLabel>(QStringLiteral("lblMass"));
    m_inchiKey = set.get<QLabel>(QStringLiteral("lblInChIKey"));
    m_picture = set.get<QLabel>(QStringLiteral("lblDrawing"));
    m_steps = set.get<QPlainTextEdit>(QStringLiteral("txtSteps"));
    m_steps->setReadOnly(true);
    m_picture->setAlignment(Qt::AlignCenter);
    for (QLabel* value : {m_systematic, m_retained, m_molecular, m_condensed, m_mass, m_inchiKey}) {
        value->setWordWrap(false);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // The locants beside the chain's atoms, as the steps number them.
    QWidget* drawingFrame = set.widget(QStringLiteral("fraDrawing"));
    m_locants = new QCheckBox(drawingFrame);
    m_locants->setObjectName(QStringLiteral("chkLocants"));
    m_locants->setFont(kTextFont.toQFont());
    m_locants->setChecked(true);
    m_locants->setGeometry(geometry::pixels(geometry::Twips{120, 3075, 2040, 285}));
    // In the Tab order after the picture, before the save buttons.
    setTabOrder(m_locants, set.widget(QStringLiteral("cmdSaveSvg")));

    connect(set.get<QPushButton>(QStringLiteral("cmdAnswer")), &QPushButton::clicked, this, &NameDrawWindow::answerClicked);
    connect(m_input, &QLineEdit::returnPressed, this, &NameDrawWindow::answerClicked);
    connect(m_locants, &QCheckBox::toggled, this, &NameDrawWindow::redraw);
    const auto copy = [&](const char* button, auto text) {
        auto* b = set.get<QPushButton>(QString::fromLatin1(button));
        m_answerButtons << b;
        connect(b, &QPushButton::clicked, this, [text] { QGuiApplication::clipboard()->setText(text()); });
    };
    copy("cmdCopySystematic", [this] { return m_answer.card.systematic.isEmpty() ? m_answer.card.storedName : m_answer.card.systematic; });
    copy("cmdCopyRetained", [this] { return m_answer.card.retained; });
    copy("cmdCopyMolecular", [this] { return m_answer.card.molecularFormula; });
    copy("cmdCopyCondensed", [this] { return m_answer.card.condensedFormula; });
    copy("cmdCopyInChIKey", [this] { return m_answer.card.inchiKey; });
    copy("cmdCopySteps", [this] { return m_answer.card.steps.join(u'\n'); });
    for (const bool png : {false, true}) {
        auto* b = set.get<QPushButton>(QString::fromLatin1(png ? "cmdSavePng" : "cmdSaveSvg"));
        m_answerButtons << b;
        connect(b, &QPushButton::clicked, this, [this, png] { saveDrawing(png); });
    }
    connect(set.get<QPushButton>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, [this] { window()->hide(); });
    retranslate();
    m_input->setFocus();
}

void NameDrawWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void NameDrawWindow::retranslate()
{
    retranslateTable(m_set);
    m_locants->setText(tr("Number the chain"));
    m_locants->setAccessibleName(m_locants->text());
    // The names are the namer's, in English whatever the language.
    controls::noteEnglishCompoundNames(m_set.widget(QStringLiteral("fraNames")));
    const std::optional<SaveReport> report = m_saveReport;
    if (m_asked)
        showAnswer(namecard::answer(*m_asked, refdb::ReferenceDb(refdb::ReferenceDb::programFolder())), false);
    else
        clearAnswer();
    m_saveReport = report;
    if (m_saveReport)
        showSaveReport();
}

NameDrawWindow::~NameDrawWindow() = default;

void NameDrawWindow::ask(const QString& text)
{
    m_input->setText(text);
    answerClicked();
}

void NameDrawWindow::answerClicked()
{
    m_asked = m_input->text();
    showAnswer(namecard::answer(*m_asked, refdb::ReferenceDb(refdb::ReferenceDb::programFolder())));
}

void NameDrawWindow::clearAnswer()
{
    m_answer = {};
    m_drawing = {};
    for (QLabel* value : {m_systematic, m_retained, m_molecular, m_condensed, m_mass, m_inchiKey})
        value->clear();
    setValue(m_systematic, tr("Systematic name"), {}, false);
    setValue(m_retained, tr("Retained name"), {}, false);
    setValue(m_molecular, tr("Molecular formula"), {}, true);
    setValue(m_condensed, tr("Condensed formula"), {}, true);
    setValue(m_mass, tr("Molar mass"), {}, false);
    setValue(m_inchiKey, tr("InChIKey"), {}, false);
    m_picture->clear();
    m_picture->setAccessibleName(tr("Drawing"));
    m_picture->setAccessibleDescription(tr("No structure drawn"));
    m_steps->clear();
    for (QPushButton* button : m_answerButtons)
        button->setEnabled(false);
}

// A value label shows the book form; its accessible name holds its caption
// and the plain text, which is also what its copy button copies.
void NameDrawWindow::setValue(QLabel* label, const QString& caption, const QString& plain, bool formula)
{
    if (formula) {
        label->setTextFormat(Qt::RichText);
        label->setText(bookform::richFormula(plain));
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(plain);
    }
    label->setToolTip(plain);
    label->setAccessibleName(plain.isEmpty() ? caption : caption + QStringLiteral(": ") + plain);
}

void NameDrawWindow::showAnswer(const namecard::Answer& answer, bool typed)
{
    clearAnswer();
    m_saveReport.reset();
    m_message->clear();
    m_message->setAccessibleName(QString());
    m_answer = answer;
    if (answer.outcome != namecard::Outcome::Answered) {
        QString message = answer.message;
        if (answer.outcome == namecard::Outcome::Unreadable && answer.position >= 0 && !answer.card.query.isEmpty())
            //: %1 the reason, %2 the column (1 = first character) where reading stopped
            message = tr("%1 (reading stopped at character %2)").arg(answer.message).arg(answer.position + 1);
        m_message->setText(message);
        m_message->setAccessibleName(message);
        controls::setForeground(m_message, kWrong);
        if (typed && answer.outcome == namecard::Outcome::Unreadable && answer.position >= 0) {
            m_input->setFocus();
            m_input->setCursorPosition(answer.position);
        }
        return;
    }
    const namecard::NameCard& card = answer.card;
    // A typed name the rules find fault with is red; where the answer comes from is said plainly.
    const QString note = QStringList{card.typedNameNote, card.sourceNote}.join(u' ').trimmed();
    m_message->setText(note);
    m_message->setAccessibleName(note.isEmpty() ? tr("Message") : note);
    controls::setForeground(m_message, card.typedNameNote.isEmpty() ? controls::kNoColour : kWrong);
    setValue(m_systematic, tr("Systematic name"), shownName(), false);
    setValue(m_retained, tr("Retained name"), card.retained.isEmpty() ? tr("none") : card.retained, false);
    setValue(m_molecular, tr("Molecular formula"), card.molecularFormula, true);
    setValue(m_condensed, tr("Condensed formula"), card.condensedFormula, true);
    //: molar mass in grams per mole
    setValue(m_mass, tr("Molar mass"), tr("%1 g/mol").arg(card.molarMass, 0, 'f', 2), false);
    setValue(m_inchiKey, tr("InChIKey"), card.inchiKey, false);
    m_steps->setPlainText(card.steps.join(u'\n'));
    for (QPushButton* button : m_answerButtons)
        button->setEnabled(true);
    findChild<QPushButton*>(QStringLiteral("cmdCopyRetained"))->setEnabled(!card.retained.isEmpty());
    findChild<QPushButton*>(QStringLiteral("cmdCopyCondensed"))->setEnabled(!card.condensedFormula.isEmpty());
    findChild<QPushButton*>(QStringLiteral("cmdCopyInChIKey"))->setEnabled(!card.inchiKey.isEmpty());
    redraw();
}

QString NameDrawWindow::shownName() const
{
    const namecard::NameCard& card = m_answer.card;
    if (!card.systematic.isEmpty() || card.storedName.isEmpty())
        return card.systematic;
    //: in the systematic name's place, for a compound the naming rules do not name; %1 the compound tables' name
    return tr("%1 (PubChem's name; beyond the naming rules)").arg(card.storedName);
}

void NameDrawWindow::redraw()
{
    const namecard::NameCard& card = m_answer.card;
    if (m_answer.outcome != namecard::Outcome::Answered || card.smiles.isEmpty())
        return;
    m_drawing = drawing::drawSmiles(card.smiles, m_locants->isChecked() ? card.locants : QList<int>{});
    const bool drawn = m_drawing.ok();
    findChild<QPushButton*>(QStringLiteral("cmdSaveSvg"))->setEnabled(drawn);
    findChild<QPushButton*>(QStringLiteral("cmdSavePng"))->setEnabled(drawn);
    if (!drawn) {
        m_picture->setText(m_drawing.error);
        m_picture->setAccessibleName(tr("Drawing"));
        m_picture->setAccessibleDescription(m_drawing.error);
        return;
    }
    // Rendered at the screen's pixel ratio, so the picture stays crisp.
    const QSizeF own = svgSize(m_drawing.svg);
    const qreal ratio = devicePixelRatioF();
    const qreal fit = own.isEmpty() ? 1.0 : std::min({kPictureSize.width() / own.width(), kPictureSize.height() / own.height(), 1.5});
    QPixmap pixmap;
    pixmap.loadFromData(drawing::pngFromSvg(m_drawing.svg, fit * ratio), "PNG");
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
    // The text alternative: the name and the condensed formula.
    const QString alternative = card.condensedFormula.isEmpty() ? shownName() : shownName() + QStringLiteral(", ") + card.condensedFormula;
    //: %1 the compound's name and condensed formula
    m_picture->setAccessibleName(tr("Drawing of %1").arg(alternative));
    m_picture->setAccessibleDescription(alternative);
    m_picture->setToolTip(alternative);
}

void NameDrawWindow::saveDrawing(bool png)
{
    if (!m_drawing.ok())
        return;
    QString stem = m_answer.card.systematic.isEmpty() ? m_answer.card.storedName : m_answer.card.systematic;
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9,()-]+")), QStringLiteral("-"));
    const QString path = m_savePath(this, stem + (png ? QStringLiteral(".png") : QStringLiteral(".svg")),
                                    png ? tr("PNG images (*.png)") : tr("SVG drawings (*.svg)"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = png ? drawing::pngFromSvg(m_drawing.svg, 2.0) : m_drawing.svg;
    const QString reason = bytes.isEmpty() ? tr("the drawing could not be made") : files::write(path, bytes);
    m_saveReport = SaveReport{reason.isEmpty(), path, reason};
    showSaveReport();
}

void NameDrawWindow::showSaveReport()
{
    const QString path = QDir::toNativeSeparators(m_saveReport->path);
    const QString report = m_saveReport->written ? tr("The drawing was saved to %1.").arg(path)
                                                 //: %1 the file, %2 the reason ("No space left on device")
                                                 : tr("The drawing could not be saved to %1: %2.").arg(path, m_saveReport->reason);
    m_message->setText(report);
    m_message->setAccessibleName(report);
    controls::setForeground(m_message, m_saveReport->written ? controls::kNoColour : kWrong);
}

QWidget* createNameDrawWindow()
{
    return new NameDrawWindow();
}

} // namespace namedraw
