#pragma once

#include "kit/KvDialog.h"

class QLabel;

/// The explanation behind a rule page's help button. It has room for about 250 characters.
class HelpWidget : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    explicit HelpWidget(QWidget* parent);

    void SetText(const QString& text);

private:
    QLabel* m_label;
};
