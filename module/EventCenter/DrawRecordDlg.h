#pragma once

#include "kit/KvDialog.h"

#include <memory>

namespace Ui {
class DrawRecordDlg;
}

/// Asks which controllers to pull records from, and for which time.
class DrawRecordDlg : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    explicit DrawRecordDlg(QWidget* parent);
    ~DrawRecordDlg() override;

    /// Appends the checked access controllers that are online at this moment.
    void GetSelection(QDateTime& start, QDateTime& end, QVector<int64_t>& deviceIds) const;
    /// The names of the checked access controllers that GetSelection() leaves out, since they are offline.
    QStringList OfflineChoices() const;

private slots:
    void OnClickOKBtn();
    void OnClickCancelBtn();

private:
    std::unique_ptr<Ui::DrawRecordDlg> m_ui;
};
