#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace KvGUI {

/// The one object of a class that the application has. It is made on first use and goes with the application.
template<class T>
class KvSingleton
{
public:
    static T* Instance()
    {
        // The search makes the program and its plugins agree, although each has its own copy of this variable.
        static QPointer<T> instance;
        if (!instance)
            instance = qApp->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
        if (!instance)
            instance = new T(qApp);
        return instance;
    }
};

} // namespace KvGUI
