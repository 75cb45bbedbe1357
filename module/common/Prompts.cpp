#include "Prompts.h"

#include "kit/KvMessageBox.h"
#include "kit/KvMessageNotify.h"

#include <QCoreApplication>
#include <QToolTip>

using KvGUI::KvMessageBox;

namespace {

QString PromptTitle(const QWidget* owner)
{
    const QString title = QCoreApplication::translate(owner->metaObject()->className(), "Prompt");
    return title != QLatin1String("Prompt") ? title : QObject::tr("Prompt");
}

} // namespace

void ShowNotice(QWidget* owner, const QString& text)
{
    KvMessageBox::ShowInformation(owner, PromptTitle(owner), text, KvMessageBox::Yes);
}

bool Confirm(QWidget* owner, const QString& question)
{
    return KvMessageBox::ShowInformation(owner, PromptTitle(owner), question, KvMessageBox::Ok | KvMessageBox::Cancel)
           == KvMessageBox::Ok;
}

void ShowToast(const QString& text)
{
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()->AddTextNotification(text);
}

void ShowFieldTip(QWidget* field, const QString& text)
{
    QToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}
