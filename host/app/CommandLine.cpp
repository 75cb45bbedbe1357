#include "CommandLine.h"

#include <QCommandLineParser>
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

/// The arguments for this program's own parser, which would take "-platform" for eight one-letter options.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    static const QRegularExpression pattern("^--?([a-z]+)(=.*)?$");
    QStringList own;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const QRegularExpressionMatch option = pattern.match(*argument);
        const QString name = option.captured(1);
        if (QtOptionsWithValue.contains(name) && option.captured(2).isEmpty() && argument + 1 != arguments.end())
            ++argument;
        else if (!QtFlags.contains(name) && !QtOptionsWithValue.contains(name))
            own << *argument;
    }
    return own;
}

QString SiteFile(const QString& site)
{
    if (site == "demo" || site == "large")
        return QCoreApplication::applicationDirPath() + "/sites/" + site + ".json";
    return site;
}

} // namespace

CommandLine ReadCommandLine()
{
    const QString defaultData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QCommandLineOption data("data", "The data folder. Default: " + defaultData, "DIR", defaultData);
    const QCommandLineOption site("site", "What a new data folder is filled with. Default: demo", "demo|large|FILE",
                                  "demo");
    const QCommandLineOption language("language", "\"none\" shows the source texts. Default: en", "en|none", "en");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the version.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the Ostrel access-control module on simulated controllers.\n"
                                     "Qt's own options, such as -platform, -style and -reverse, go to Qt.");
    parser.addOptions({data, site, language, help, version});

    if (!parser.parse(WithoutQtOptions(QCoreApplication::arguments())))
        Refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        Refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    if (parser.value(language) != "en" && parser.value(language) != "none")
        Refuse("Unknown language '" + parser.value(language) + "'.");
    if (parser.value(data).isEmpty())
        Refuse("The data folder has no name.");

    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {{parser.value(data), config, SiteFile(parser.value(site))}, parser.value(language) == "en"};
}

} // namespace StandIn
