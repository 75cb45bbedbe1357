/*
 * Matches search keywords regardless of case and converts card numbers between stored hexadecimal
 * and decimal.
 */
#include "Texts.h"

#include <algorithm>
#include <charconv>

namespace StandIn {

namespace {

constexpr int Hexadecimal = 16;
constexpr int StoredCardDigits = 8;

QString Decoded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

char AsciiLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

bool ContainsKeyword(std::string_view text, std::string_view keyword)
{
    // An event search comes here a million times, so it decodes only when it must.
    if (std::any_of(keyword.begin(), keyword.end(), [](char byte) { return byte & 0x80; }))
        return ContainsKeyword(Decoded(text), Decoded(keyword));

    // In UTF-8 each byte of a character beyond ASCII has its high bit set, so an ASCII keyword
    // cannot match inside one.
    const auto sameLetter = [](char a, char b) { return AsciiLower(a) == AsciiLower(b); };
    return keyword.empty()
           || std::search(text.begin(), text.end(), keyword.begin(), keyword.end(), sameLetter) != text.end();
}

bool ContainsKeyword(const QString& text, const QString& keyword)
{
    return text.contains(keyword, Qt::CaseInsensitive);
}

std::string DecimalCardNumber(std::string_view stored)
{
    uint64_t number = 0;
    const char* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, number, Hexadecimal);
    // The whole text must be one number that fits 64 bits: "0012AB34" gives "1223476", while
    // "12G", an empty text or an overflow comes back unchanged.
    return error == std::errc() && stop == end ? std::to_string(number) : std::string(stored);
}

QString StoredCardNumber(const QString& decimal)
{
    bool isNumber = false;
    const qulonglong number = decimal.toULongLong(&isNumber);
    // Eight digits are a minimum: 1223476 becomes "0012AB34", and longer numbers are not cut.
    return isNumber ? QString::number(number, Hexadecimal).toUpper().rightJustified(StoredCardDigits, '0') : decimal;
}

} // namespace StandIn
