// "sample": prints one of the two built-in sample menus as a menu project file.
#include "CliCommand.h"

#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"

#include <QCommandLineParser>

#include <cstdio>

int RunSample(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints sample menu 1 (\"Test data1\") or 2 (\"Test data2\") as the bytes of a menu\n"
        "project file (Windows-1250, CR LF), ready to be redirected into a .txt file."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("NUMBER"), QStringLiteral("1 or 2."));
    if (const int exitCode
        = ParseCommandArgs(parser, args, 1, QStringLiteral("the sample number 1 or 2"));
        exitCode >= 0)
        return exitCode;
    const QStringList positional = parser.positionalArguments();
    if (positional.at(0) != u'1' && positional.at(0) != u'2') {
        PrintError(
            QStringLiteral("Expected the sample number 1 or 2.\n") + CommandHelpText(parser, args));
        return CliError;
    }

    const QString text = positional.at(0) == u'1' ? FirstSampleMenuText() : SecondSampleMenuText();
    const QByteArray bytes = EncodeMenuProjectText(text);
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
            != std::size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        PrintError(QStringLiteral("Cannot write to standard output."));
        return CliError;
    }
    return CliOk;
}
