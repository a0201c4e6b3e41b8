// "sample": prints one of the two built-in sample menus as a menu project file.
#include "CliArguments.h"
#include "CliCommand.h"

#include "project/MenuProjectFile.h"
#include "project/SampleMenus.h"

#include <cstdio>

namespace {

// Prints the chosen sample as the exact bytes of a project file. It returns CliError when the
// bytes do not all reach standard output.
int RunSample(const TCliArgs& args)
{
    const QString number = args.Positional(0);
    // Only the one-character arguments "1" and "2" pass; "01", "3" or a missing argument give the
    // expectation error.
    if (number != u'1' && number != u'2')
        return args.ExpectationError();

    const QString text = number == u'1' ? FirstSampleMenuText() : SecondSampleMenuText();
    const QByteArray bytes = EncodeMenuProjectText(text);
    // A short write and a failing flush both count as failure, so buffered bytes that never arrive
    // are not reported as CliOk.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
            != std::size_t(bytes.size())
        || std::fflush(stdout) != 0) {
        PrintError(QStringLiteral("Cannot write to standard output."));
        return CliError;
    }
    return CliOk;
}

} // namespace

TCliCommand SampleCommand()
{
    // The last field names what the expectation error asks for when NUMBER is not 1 or 2.
    return {
        QStringLiteral("sample"),
        QStringLiteral("Print sample menu 1 or 2 as a menu project file"),
        QStringLiteral(
            "Prints sample menu 1 (\"Test data1\") or 2 (\"Test data2\") as the bytes of a menu\n"
            "project file (Windows-1250, CR LF), ready to be redirected into a .txt file."),
        { { QStringLiteral("NUMBER"), QStringLiteral("1 or 2.") } },
        {},
        CliSharesNothing,
        RunSample,
        QStringLiteral("the sample number 1 or 2"),
    };
}
