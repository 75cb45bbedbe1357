#pragma once

#include <QJsonDocument>
#include <QProcess>

using Sheet = QList<QStringList>;

/// The rows of an .xlsx file as openpyxl reads them; none when it cannot, or when a cell holds anything but a text.
inline Sheet ReadSheet(const QString& path)
{
    constexpr auto Script = R"(
import json, sys, openpyxl
def text(cell):
    assert cell.value is None or cell.data_type == "s", cell
    return cell.value or ""
for row in openpyxl.load_workbook(sys.argv[1], read_only=True).active.rows:
    print(json.dumps([text(cell) for cell in row]))
)";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own interpreter, which is the one that sees Debian's openpyxl.
    python.start("/usr/bin/python3", {"-c", Script, path});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return {};

    Sheet sheet;
    while (python.canReadLine())
        sheet << QJsonDocument::fromJson(python.readLine()).toVariant().toStringList();
    return sheet;
}
