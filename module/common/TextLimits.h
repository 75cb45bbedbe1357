#pragma once

#include <QtGlobal>

#include <string>

class QFontMetrics;
class QLineEdit;
class QString;
class QObject;
class QTextEdit;
class QValidator;

/// Cuts the field's text to a budget of UTF-8 bytes and leaves the cursor where it was. For a text-changed slot.
void CutToBytes(QLineEdit* field, int maxBytes);
void CutToBytes(QTextEdit* field, int maxBytes);

/// Of a name that is too long for the field, it shows the beginning and not the end.
void ShowName(QLineEdit* field, const std::string& name);

/// A department's path as it fits the width: whole; else as much of its end as fits, from a separator on, after an
/// ellipsis; else its last name, cut short. The end names the department.
QString PathEnd(const QFontMetrics& metrics, const QString& path, int width);

enum class NameRule {
    NoApostrophe, ///< None of \ / : * ? " < > | and no apostrophe: templates, holidays, user groups.
    NoSemicolon,  ///< None of \ / : * ? " < > | and no semicolon: rules, new departments.
    DeviceText,   ///< No control character and none of " # $ * /: doors, renamed departments.
};

const char* NamePattern(NameRule rule);
QValidator* MakeNameValidator(NameRule rule, QObject* parent);
