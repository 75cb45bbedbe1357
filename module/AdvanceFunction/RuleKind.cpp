#include "RuleKind.h"

#include <QCoreApplication>

QString KindText(const QMetaObject& shownBy, const char* source)
{
    const QString own = QCoreApplication::translate(shownBy.className(), source);
    return own != QLatin1String(source) ? own : QCoreApplication::translate("RulePages", source);
}

void ApplyClassStyleSheet(QWidget* widget, const QMetaObject& type, const char* folder)
{
    ApplyStyleSheet(widget, QLatin1String(type.className()) + QLatin1String(".css"), folder);
}
