/*
 * Wraps JSON values in nodes that also carry the file's path and a dotted place such as
 * controllers[2].name, so that a failed check can say where it failed. Load makes the root;
 * operator[] and Elements make the nodes below it and extend the place. The getters test type and
 * range through Demand, and a failure ends in Fail, which throws. An absent member is not an error
 * by itself: it becomes an undefined value, and the getter that is asked for it decides.
 */
#include "JsonNode.h"

#include "util/FileReads.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace StandIn {

JsonNode::JsonNode(QJsonValue value, QString file, QString place)
    : m_value(std::move(value))
    , m_file(std::move(file))
    , m_place(std::move(place))
{
}

JsonNode JsonNode::Load(const QString& path, int64_t maxBytes)
{
    const FileReads::Content file = FileReads::ReadWhole(path, maxBytes);
    if (!file.IsRead())
        JsonNode({}, path, {}).Fail(file.problem.isEmpty() ? "it cannot be read" : file.problem);

    const QByteArray& text = file.bytes;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = text.left(error.offset - 1).count('\n') + 1;
        JsonNode({}, path, QString("line %1").arg(line)).Fail(error.errorString());
    }
    return {document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), path, {}};
}

void JsonNode::AllowOnly(const QStringList& keys) const
{
    Demand(m_value.isObject(), "an object");
    for (const QString& key : m_value.toObject().keys()) {
        // Fails at the place of the unknown member, not at that of the object around it.
        if (!keys.contains(key))
            (*this)[key].Fail("unknown member; known are " + keys.join(", "));
    }
}

JsonNode JsonNode::operator[](const QString& key) const
{
    // A value that is no object counts as an empty one here, so the lookup gives an absent node
    // and does not throw.
    return {m_value.toObject().value(key), m_file, m_place.isEmpty() ? key : m_place + '.' + key};
}

std::vector<JsonNode> JsonNode::Elements(int minCount, int maxCount) const
{
    // A JSON null is present and no list, so it is refused, while an absent member passes as an
    // empty list.
    Demand(!IsPresent() || m_value.isArray(), "a list");
    const QJsonArray array = m_value.toArray();
    Demand(array.size() >= minCount, QString("a list of at least %1").arg(minCount));
    Demand(array.size() <= maxCount, QString("a list of at most %1").arg(maxCount));

    std::vector<JsonNode> elements;
    elements.reserve(array.size());
    for (int i = 0; i < array.size(); ++i)
        elements.push_back({array[i], m_file, m_place + QString("[%1]").arg(i)});
    return elements;
}

QString JsonNode::Text() const
{
    // Whatever is not a string turns into an empty text, so one check catches an absent value, a
    // wrong type and "".
    const QString text = m_value.toString();
    Demand(!text.isEmpty(), "a text that is not empty");
    // The store and the screens end a text at its first NUL.
    if (text.contains(QChar::Null))
        Fail("a text may not hold the character NUL");
    return text;
}

int JsonNode::Number(int min, int max) const
{
    const double number = m_value.toDouble();
    // The range is checked before the cast, which would be undefined for a double that an int
    // cannot hold. The floor refuses 2.5 but takes 2.0.
    Demand(m_value.isDouble() && number == std::floor(number) && number >= min && number <= max,
           QString("a whole number from %1 to %2").arg(min).arg(max));
    return static_cast<int>(number);
}

bool JsonNode::Flag(bool fallback) const
{
    Demand(!IsPresent() || m_value.isBool(), "true or false");
    return m_value.toBool(fallback);
}

int JsonNode::Choice(const QStringList& choices) const
{
    // A value that is not a string is looked up as an empty text, so it gives -1 unless the
    // choices hold one.
    const int index = IsPresent() ? choices.indexOf(m_value.toString()) : 0;
    Demand(index >= 0, "one of " + choices.join(", "));
    return index;
}

void JsonNode::Demand(bool fits, const QString& expected) const
{
    if (!fits)
        Fail((IsPresent() ? "expected " : "missing; expected ") + expected);
}

void JsonNode::Fail(const QString& problem) const
{
    const QString place = m_place.isEmpty() ? QString() : ", at " + m_place;
    // All three go in by one call to arg, so a "%1" inside a path or a problem is not taken for a
    // placeholder. Line breaks become spaces, which keeps the message on one line.
    throw std::runtime_error(QString("Site file %1%2: %3").arg(m_file, place, problem).simplified().toStdString());
}

} // namespace StandIn
