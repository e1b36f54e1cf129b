#include "core/text/counted.h"

#include <QCoreApplication>

namespace counted {

QString text(const char* context, const char* many, const char* englishOne, int count)
{
    const QString shown = QCoreApplication::translate(context, many, nullptr, count);
    // Without a translation the English plural comes back with the count put in.
    if (count == 1 && shown == QString::fromUtf8(many).replace(QLatin1String("%n"), QLatin1String("1")))
        return QString::fromUtf8(englishOne).replace(QLatin1String("%n"), QLatin1String("1"));
    return shown;
}

} // namespace counted
