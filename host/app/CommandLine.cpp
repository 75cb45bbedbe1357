#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <stdexcept>

namespace StandIn {
namespace {

[[noreturn]] void Refuse(const QString& reason)
{
    throw std::runtime_error((reason + " Try --help.").toStdString());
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
    parser.setApplicationDescription("Runs the Ostrel access-control module on simulated controllers.");
    parser.addOptions({data, site, language, help, version});

    if (!parser.parse(QCoreApplication::arguments()))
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
