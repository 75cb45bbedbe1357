#pragma once

#include "KvDialog.h"

namespace KvGUI {

/// Keeps the operator waiting, with a busy bar until a progress value arrives. Only OnStopWaitImmediately() closes it.
class KvWaitDialog : public KvDialog
{
    Q_OBJECT

public:
    explicit KvWaitDialog(QWidget* parent);

public slots:
    void OnStopWaitImmediately();
    void OnWaitRateValue(int percent);
};

} // namespace KvGUI
