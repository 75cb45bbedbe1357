#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace StandIn {

/// How every search matches: anywhere in the text, in either case, and with no character that is special.
bool ContainsKeyword(std::string_view text, std::string_view keyword);
bool ContainsKeyword(const QString& text, const QString& keyword);

// Card numbers are stored in hexadecimal. A text that is no number stays as it is.

std::string DecimalCardNumber(std::string_view stored);
QString StoredCardNumber(const QString& decimal);

} // namespace StandIn
