#pragma once

#include <QWidget>

namespace OstrelUI {

/// A strip with a small animation, for the bottom of a table that is still loading.
class CLoadWait : public QWidget
{
    Q_OBJECT

public:
    explicit CLoadWait(QWidget* parent = nullptr);
};

} // namespace OstrelUI
