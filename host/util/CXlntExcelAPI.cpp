/*
 * Writes one spreadsheet at a time with libxlsxwriter. OpenExcel starts a workbook, the two
 * property setters choose the format of the cells written after them, and Save finishes the
 * workbook and lets go of it. Without an open workbook the setters do nothing and Save answers
 * false. A cell that fails is not reported at once but makes Save fail.
 */
#include "CXlntExcelAPI.h"

#include "DiskWrites.h"
#include "WorkbookCheck.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

constexpr double ColumnWidth = 22;
constexpr lxw_color_t HeaderColour = 0xD9E1EC;
// The xlsx format's limit for the text of one cell, in characters.
constexpr size_t MaxCellLength = 32767;
constexpr qint64 CopyChunkSize = 1 << 16;

bool NeedsCleaning(const std::string& text)
{
    const auto isNulOrNotAscii = [](unsigned char byte) { return byte == 0 || byte > 0x7F; };
    // The length here is in bytes, so this may send a text to Cleaned that turns out to fit. Plain
    // ASCII within the limit skips the conversion.
    return text.size() > MaxCellLength || std::any_of(text.begin(), text.end(), isNulOrNotAscii);
}

/// The library copies whatever it is given into the XML, where one bad byte makes the whole file unreadable.
std::string Cleaned(const std::string& text)
{
    QString cleaned = QString::fromStdString(text);
    for (QChar& character : cleaned) {
        // The conversion has already replaced invalid UTF-8. What remains is NUL, which would end
        // the C string early, and U+FFFE and U+FFFF, which XML forbids.
        if (character.isNull() || character.unicode() > QChar::ReplacementCharacter)
            character = QChar::ReplacementCharacter;
    }
    cleaned.truncate(MaxCellLength);
    return cleaned.toStdString();
}

bool Copy(const QString& sourcePath, QIODevice& target)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(CopyChunkSize);
        // An empty chunk before the end of the file means a read error, without which check the
        // loop would not end.
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

} // namespace

/// The library writes a draft in the temporary folder. Only a draft that has been read back replaces the target.
class CXlntExcelAPI::Workbook
{
public:
    explicit Workbook(const QString& path)
        : m_target(path)
    {
    }
    // The book is closed in the destructor's body because the draft file, a member, is destroyed
    // after it.
    ~Workbook() { Close(); }
    Q_DISABLE_COPY_MOVE(Workbook)

    bool Open();
    void UseHeaderFormat(bool header) { m_format = header ? m_headerFormat : m_contentFormat; }
    void Write(int row, int column, const std::string& text);
    bool Commit();

private:
    // workbook_close frees the book even when it fails, so the pointer is cleared first and a
    // second call does nothing. With no book the answer is false.
    bool Close() { return m_book && workbook_close(std::exchange(m_book, nullptr)) == LXW_NO_ERROR; }
    void AddFormats();

    QSaveFile m_target;
    QTemporaryFile m_draft;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_headerFormat = nullptr;
    lxw_format* m_contentFormat = nullptr;
    lxw_format* m_format = nullptr;
    int m_columnCount = 0;
    bool m_cellLost = false;
};

bool CXlntExcelAPI::Workbook::Open()
{
    // Opening the target first reveals a place that cannot be written before any row is produced.
    // The target keeps its old content until the commit.
    if (!m_target.open(QIODevice::WriteOnly) || !m_draft.open())
        return false;

    QByteArray temporaryFolder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    // Finished rows go to a temporary file instead of staying in memory, so cells must be written
    // row by row, downwards.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = temporaryFolder.data();
    m_book = workbook_new_opt(QFile::encodeName(m_draft.fileName()).constData(), &options);
    m_sheet = m_book ? workbook_add_worksheet(m_book, nullptr) : nullptr;
    if (!m_sheet)
        return false;

    AddFormats();
    return true;
}

void CXlntExcelAPI::Workbook::AddFormats()
{
    m_headerFormat = workbook_add_format(m_book);
    format_set_bold(m_headerFormat);
    format_set_bg_color(m_headerFormat, HeaderColour);

    // The text format keeps a card number's leading zeros when somebody edits its cell.
    m_contentFormat = workbook_add_format(m_book);
    format_set_num_format(m_contentFormat, "@");
    m_format = m_contentFormat;
}

void CXlntExcelAPI::Workbook::Write(int row, int column, const std::string& text)
{
    const auto write = [&](const std::string& value) {
        // Callers count from 1 and the library from 0: row 1, column 1 is cell A1.
        return worksheet_write_string(m_sheet, row - 1, column - 1, value.c_str(), m_format);
    };
    if ((NeedsCleaning(text) ? write(Cleaned(text)) : write(text)) != LXW_NO_ERROR)
        m_cellLost = true;
    m_columnCount = std::max(m_columnCount, column);
}

bool CXlntExcelAPI::Workbook::Commit()
{
    if (m_columnCount > 0)
        worksheet_set_column(m_sheet, 0, m_columnCount - 1, ColumnWidth, nullptr);

    // The library never asks whether its own temporary files, this one of the rows among them, could be written.
    FILE* rows = m_sheet->optimize_tmpfile;
    if (m_cellLost || fflush(rows) != 0 || ferror(rows) != 0)
        return false;

    // The size must be taken before Close, which frees the sheet along with its row file.
    const qint64 rowBytes = ftell(rows);
    // The order is essential: closing completes the draft, which is then checked, copied and
    // committed. The first failure stops the chain with the target untouched.
    return Close() && IsWorkbookWhole(m_draft.fileName(), rowBytes) && Copy(m_draft.fileName(), m_target)
           && DiskWrites::Commit(m_target);
}

// Defined here, where Workbook is a complete type, as the smart pointer to it requires.
CXlntExcelAPI::CXlntExcelAPI() = default;

CXlntExcelAPI::~CXlntExcelAPI() = default;

bool CXlntExcelAPI::OpenExcel(const std::string& path, bool replace)
{
    const QString fileName = QString::fromStdString(path);
    // A workbook that is still open is dropped here without being saved.
    m_workbook = std::make_unique<Workbook>(fileName);
    if ((!replace && QFile::exists(fileName)) || !m_workbook->Open())
        Reset();
    return m_workbook != nullptr;
}

void CXlntExcelAPI::SetCellHeaderProperty()
{
    if (m_workbook)
        m_workbook->UseHeaderFormat(true);
}

void CXlntExcelAPI::SetCellContextProperty()
{
    if (m_workbook)
        m_workbook->UseHeaderFormat(false);
}

void CXlntExcelAPI::SetCellValue(int row, int column, const std::string& text)
{
    if (m_workbook)
        m_workbook->Write(row, column, text);
}

bool CXlntExcelAPI::Save()
{
    // Moving the workbook out ends it whatever the outcome, so a second Save answers false.
    const std::unique_ptr<Workbook> workbook = std::move(m_workbook);
    return workbook && workbook->Commit();
}

void CXlntExcelAPI::Reset()
{
    m_workbook.reset();
}
