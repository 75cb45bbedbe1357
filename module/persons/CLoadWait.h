#pragma once

#include <QWidget>

class QMovie;

namespace OstrelUI {

/// A strip with a small animation, for the bottom of a table that is still loading. It moves only on show.
class CLoadWait : public QWidget
{
    Q_OBJECT

public:
    explicit CLoadWait(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_movie;
};

} // namespace OstrelUI
