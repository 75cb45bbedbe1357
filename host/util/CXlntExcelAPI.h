#pragma once

#include <memory>
#include <string>

/// Writes .xlsx files of one worksheet, one after another, in constant memory. Rows must come in ascending order.
/// Every cell is a text, so none is ever taken for a formula or a number. Paths and texts are UTF-8.
class CXlntExcelAPI
{
public:
    CXlntExcelAPI();
    ~CXlntExcelAPI();

    /// Begins a workbook, and leaves the path untouched until Save(). False when the path cannot be written, or when
    /// a file is there that may not be replaced.
    [[nodiscard]] bool OpenExcel(const std::string& path, bool replace);

    /// The cells that follow are headers.
    void SetCellHeaderProperty();
    /// The cells that follow are content, as they are at first.
    void SetCellContextProperty();
    /// Rows and columns count from 1. What a spreadsheet cannot hold becomes U+FFFD. A failure shows in Save().
    void SetCellValue(int row, int column, const std::string& text);

    /// Ends the workbook. Either all of it is on disk, or the result is false and the path is as it was.
    [[nodiscard]] bool Save();
    /// Drops a workbook that has not been saved.
    void Reset();

private:
    class Workbook;
    std::unique_ptr<Workbook> m_workbook;
};
