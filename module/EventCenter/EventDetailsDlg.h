#pragma once

#include "EventDetailInfo.h"
#include "kit/CFloatDialog.h"
#include "kit/KvDialog.h"

#include <QPointer>

#include <memory>

namespace Ui {
class EventDetailsDlg;
}

/// The details of one event. The dialog itself never appears: it runs a panel that slides in over the page.
class EventDetailsDlg : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    explicit EventDetailsDlg(QWidget* page);
    ~EventDetailsDlg() override;

    void SetInfo(const EventDetailInfo_t& detail);
    /// Returns when the panel has slid out again.
    int exec() override;
    void ClosePanel() { OnBtnCancelClicked(); }

signals:
    /// False when the panel opens, true when it has gone.
    void signalEnableControl(bool bOperate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnAnimationFinished();
    void OnBtnCancelClicked();

private:
    enum Result { Open = -1, Closed = 0 };

    QPointer<Plumwick::CFloatDialog> m_pFloatDlg; ///< Owned, although it is the page's child.
    std::unique_ptr<Ui::EventDetailsDlg> m_ui;
    Result m_nResult = Closed;
};
