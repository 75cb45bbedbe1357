/*
 * Keeps one host for the areas to share and drops figures after a failure.
 */
#include "Session.h"

HostFixture& Session::Site(const QString& name)
{
    if (std::exchange(m_siteName, name) != name) {
        // Assignment alone would make the new host before the old one is gone.
        m_host.reset();
        m_host = std::make_unique<HostFixture>(BesideProgram("sites/" + name + ".json"));
        m_host->UseEnglish();
    }
    return *m_host;
}

void Session::CloseSite()
{
    m_host.reset();
    m_siteName.clear();
}

void Session::Add(const Figure& figure)
{
    if (!QTest::currentTestFailed())
        m_report.Add(figure);
}

QString BesideProgram(const QString& path)
{
    return QCoreApplication::applicationDirPath() + '/' + path;
}
