#include "util/DPrintLog.h"
#include "util/QCommon.h"

#include <QTemporaryDir>
#include <QTest>

class UtilTest : public QObject
{
    Q_OBJECT

private slots:
    void aByteBudgetNeverSplitsACharacter()
    {
        const QString text = "aü北😀"; // 1, 2, 3 and 4 bytes.
        const QStringList kept{"", "a", "a", "aü", "aü", "aü", "aü北", "aü北", "aü北", "aü北", text, text};
        for (int budget = 0; budget < kept.size(); ++budget)
            QCOMPARE(QCommon::GetValidByteLenStringEx(text, budget), kept[budget]);
    }

    void theLogKeepsWhatIsNotable()
    {
        const QTemporaryDir folder;
        kvl::DPrintLog log;
        log.Open(folder.filePath("log"));
        log.Log("Door.cpp", 12, "Open", "", kvl::DPrintLog::Notable, "door %d stuck", 7);
        log.Log("Door.cpp", 13, "Open", "", kvl::DPrintLog::Trace, "a trace");

        QFile file(folder.filePath("log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count('\n'), 1);
        QVERIFY(lines.contains("door 7 stuck"));
    }
};

QTEST_GUILESS_MAIN(UtilTest)
#include "UtilTest.moc"
