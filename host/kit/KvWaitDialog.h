#pragma once

#include "KvDialog.h"

class QLabel;
class QProgressBar;

namespace KvGUI {

/// Keeps the operator waiting, with a busy bar until a progress value arrives. Only OnStopWaitImmediately() closes it.
class KvWaitDialog : public KvDialog
{
    Q_OBJECT

public:
    explicit KvWaitDialog(QWidget* parent);

    /// What the wait is for, in place of the general text.
    void SetText(const QString& text);

    /// Returns at once when the wait is already over.
    int exec() override;
    void done(int result) override;

public slots:
    void OnStopWaitImmediately();
    void OnWaitRateValue(int percent);

private:
    void FitText();

    QProgressBar* m_bar;
    QLabel* m_text;
    QLabel* m_percent;
    bool m_stopped = false;
};

} // namespace KvGUI
