#pragma once

#include <QString>

/// Reads an .xlsx file back, because libxlsxwriter packs up parts that a full disk has cut short and calls that a
/// success. True when each XML part ends by closing its root, and one has room for the rows that were written.
bool IsWorkbookWhole(const QString& path, qint64 rowBytes);
