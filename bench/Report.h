#pragma once

#include <QString>

/// The most that a figure may come to.
struct Target
{
    enum Kind { TimesFloor, AboveFloor, Absolute };

    Kind kind;
    double value;
    /// Where --check draws the line, when it is more lenient than the target: a figure between the two is missed,
    /// but not failed.
    double tolerated = 0;
};

/// What we measured, and what that is held against.
struct Reading
{
    double ours = 0;
    double floor = 0;
};

struct Figure
{
    QString name;
    QString unit;
    Reading reading;
    Target target;

    bool IsMet() const;
    bool IsTolerated() const;
};

/// The table on standard output. It grows line by line, as a run takes minutes.
class Report
{
public:
    void Add(const Figure& figure);
    void PrintSummary() const;
    /// Whether --check passes.
    bool AreAllTolerated() const { return m_failed == 0; }

private:
    int m_count = 0;
    int m_missed = 0;
    int m_failed = 0;
};
