#include "RuleKind.h"

#include <QCoreApplication>

QString KindText(const QMetaObject& shownBy, const char* source)
{
    const QString own = QCoreApplication::translate(shownBy.className(), source);
    return own != QLatin1String(source) ? own : QCoreApplication::translate("RulePages", source);
}

void ApplyClassStyleSheet(QWidget* widget, const QMetaObject& type, const char* folder, const QString& sharedFile)
{
    using namespace Plumwick::CommonFun;
    QString shared;
    if (!sharedFile.isEmpty())
        loadStyleSheet(GetSkinPath(SkinFolder::Rules, sharedFile), shared);
    SetStyleSheet(widget, shared, QLatin1String(type.className()) + QLatin1String(".css"), folder);
}
