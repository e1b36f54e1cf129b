#include "lookup/molarmasspage.h"

#include "common/controls.h"

#include <QLineEdit>

namespace lookup {

namespace {
const controls::ControlSpec kPage[] = {
    {"txtSymbol", controls::Kind::TextBox, "", {3120, 2160, 1815, 300}, {}, controls::kNoColour, controls::kNoColour, -1,
     nullptr, -1, "Enter Element Symbol"},
};
} // namespace

MolarMassPage::MolarMassPage(QWidget* frame, services::Dialogs&)
    : QObject(nullptr)
{
    const controls::ControlSet set = controls::build(frame, kPage);
    m_symbol = set.get<QLineEdit>(QStringLiteral("txtSymbol"));
}

MolarMassPage::~MolarMassPage() = default;

} // namespace lookup
