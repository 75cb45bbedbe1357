#pragma once

#include <QString>

/// Orders names as a person reads them: the numbers within them by their value, the rest without regard to case, so
/// that "North 2" comes before "North 10". Below zero, zero or above, as QString::compare.
int CompareNaturally(const QString& left, const QString& right);

inline bool NaturallyBefore(const QString& left, const QString& right)
{
    return CompareNaturally(left, right) < 0;
}
