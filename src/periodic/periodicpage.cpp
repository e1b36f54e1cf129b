#include "periodic/periodicpage.h"

namespace periodic {

PeriodicPage::PeriodicPage(QWidget* /*frame*/, QLineEdit* symbolBox)
    : QObject(nullptr)
    , m_symbolBox(symbolBox)
{
}

PeriodicPage::~PeriodicPage() = default;

} // namespace periodic
