/*
 * Holds the client's single QSystem, created on first use.
 */
#include "QSystem.h"

QSystem* QSystem::GetInstance()
{
    static QSystem system;
    return &system;
}

QString QGetPictureDirPath()
{
    return QSystem::GetInstance()->GetBaseDir() + QLatin1String("/Pictures/");
}
