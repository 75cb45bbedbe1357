#pragma once

#include "Report.h"
#include "support/HostFixture.h"

/// What the areas of one run share.
class Session
{
public:
    explicit Session(Report& report)
        : m_report(report)
    {
    }

    /// The host on "demo" or "large". It stays until the other is asked for, as the large site takes long to make.
    HostFixture& Site(const QString& name);
    /// Ends the host of the site, for an area that makes hosts of its own: there is one host at a time.
    void CloseSite();
    /// Leaves the figure out once a gesture or a check has failed: it may not be of the work that it names.
    void Add(const Figure& figure);

private:
    Report& m_report;
    QString m_siteName;
    std::unique_ptr<HostFixture> m_host;
};

QString BesideProgram(const QString& path);
