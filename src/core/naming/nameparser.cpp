#include "core/naming/naming.h"

#include <QCoreApplication>

namespace naming {

std::variant<ParsedName, Unreadable, BeyondScope> parseName(QStringView)
{
    return Unreadable{0, QCoreApplication::translate("naming", "No name is read here yet.")};
}

} // namespace naming
