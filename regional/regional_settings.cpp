#include "regional_settings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace portcalc::regional {
namespace {

QByteArray NumericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QByteArrayLiteral("C");
}

}  // namespace

calc::DecimalSeparator ReadDecimalSeparator()
{
    const QLocale locale(QString::fromLatin1(NumericLocaleName()));
    const QList<uint> point = locale.decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : static_cast<calc::DecimalSeparator>(point.front());
}

}  // namespace portcalc::regional
