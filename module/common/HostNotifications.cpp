#include "kit/KvMessageNotify.h"
#include "shell/HostServiceTable.h"

// The one member of the service table that shows something, so that the table itself links no widget.
void HostServiceTable::AddNotification(const QString& title, const QString& text, int type) const
{
    KvGUI::KvMessageNotify* area = KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance();
    switch (type) {
    case Picture:
        return area->AddPictureNotification(title, text);
    case Record:
        return area->AddRecordNotification(title, text);
    case File:
        return area->AddFileNotification(title, text);
    default:
        return area->AddTextNotification(text);
    }
}
