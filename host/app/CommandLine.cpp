/*
 * Turns the application's arguments into the host's options and a separate list for Qt. Split
 * first takes out what Qt understands, then the parser reads the rest, and the checks after it
 * refuse what parses but makes no sense. A QCoreApplication must exist by then, as the arguments
 * and the program's folder come from it.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <stdexcept>

namespace StandIn {
namespace {

[[noreturn]] void Refuse(const QString& reason)
{
    throw std::runtime_error((reason + " Try --help.").toStdString());
}

/// The options that QGuiApplication and QApplication take for themselves, as every Qt program does. They are written
/// with one dash or two; those with a value take it as the next argument, or after '='.
const QSet<QString> QtOptionsWithValue{"platform",        "platformpluginpath", "platformtheme", "plugin",
                                       "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                       "style",           "stylesheet",         "display",       "geometry"};
const QSet<QString> QtFlags{"reverse", "widgetcount"};

/// The arguments split between this program's own parser and Qt. Qt takes an option's value only as the next argument
/// (but for -style), so "-platform=offscreen" goes to it as "-platform offscreen".
struct SplitArguments
{
    QStringList own;
    QStringList qt;
    QMap<QString, QString> qtValues;
};

// For example, "--platform=offscreen --site large" leaves "--site large" in own and puts
// "-platform offscreen" in qt. Both lists begin with the program's name, which the parser and
// QApplication each skip.
SplitArguments Split(const QStringList& arguments)
{
    static const QRegularExpression pattern("^--?([a-z]+)(=(.*))?$");
    SplitArguments split;
    split.own << arguments.value(0);
    split.qt << arguments.value(0);
    for (auto argument = arguments.begin() + 1; argument < arguments.end(); ++argument) {
        const QRegularExpressionMatch option = pattern.match(*argument);
        const QString name = option.captured(1);
        if (QtOptionsWithValue.contains(name)) {
            // Group 2 includes the '=', so "-style=" counts as joined with an empty value and does
            // not swallow the next argument.
            const bool joined = !option.captured(2).isEmpty();
            if (!joined && argument + 1 == arguments.end())
                Refuse("The option " + *argument + " needs a value.");
            // Stepping the iterator here keeps the loop from reading the value as an argument of
            // its own.
            const QString value = joined ? option.captured(3) : *++argument;
            split.qt << '-' + name << value;
            // When an option is repeated, the last value stays here, while qt keeps each of them
            // in order.
            split.qtValues[name] = value;
        } else if (QtFlags.contains(name) && option.captured(2).isEmpty()) {
            // A flag with a value, such as "-reverse=1", is not taken here; it falls through to
            // the parser, which does not know it.
            split.qt << '-' + name;
        } else {
            split.own << *argument;
        }
    }
    return split;
}

// Only the two built-in names lead to files beside the program. Other text is taken as a path and
// is not checked here.
QString SiteFile(const QString& site)
{
    if (site == "demo" || site == "large")
        return QCoreApplication::applicationDirPath() + "/sites/" + site + ".json";
    return site;
}

} // namespace

CommandLine ReadCommandLine()
{
    // The default folder contains the application's name, so that has to be set before this is
    // called.
    const QString defaultData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption data("data", "The data folder. Default: " + defaultData, "DIR", defaultData);
    const QCommandLineOption site("site", "What a new data folder is filled with. Default: demo", "demo|large|FILE",
                                  "demo");
    const QCommandLineOption language("language", "\"none\" shows the source texts. Default: en", "en|none", "en");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the version.");

    QCommandLineParser parser;
    // So that "-colour" is one unknown option rather than six.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("Runs the Ostrel access-control module on simulated controllers.\n"
                                     "Qt's own options, such as -platform, -style and -reverse, go to Qt.");
    parser.addOptions({data, site, language, help, version});

    const SplitArguments arguments = Split(QCoreApplication::arguments());
    // parse() only reports an error, where process() would print it and exit. It also leaves
    // --help and --version to be answered below.
    if (!parser.parse(arguments.own))
        Refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    if (parser.value(language) != "en" && parser.value(language) != "none")
        Refuse("Unknown language '" + parser.value(language) + "'.");
    // Reached by "--data=", since leaving the option out gives the default.
    if (parser.value(data).isEmpty())
        Refuse("The data folder has no name.");

    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {{parser.value(data), config, SiteFile(parser.value(site))},
            parser.value(language) == "en",
            arguments.qt,
            arguments.qtValues.value("platform"),
            arguments.qtValues.value("style")};
}

} // namespace StandIn
