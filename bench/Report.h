#pragma once

#include <QString>

/// The most that a figure may come to.
struct Target
{
    enum Kind { TimesFloor, AboveFloor, Absolute };

    Kind kind;
    double value;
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
};

/// The table on standard output. It grows line by line, as a run takes minutes.
class Report
{
public:
    void Add(const Figure& figure);
    void PrintSummary() const;
    bool AreAllMet() const { return m_missed == 0; }

private:
    int m_count = 0;
    int m_missed = 0;
};
