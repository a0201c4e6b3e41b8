/*
 * Holds the two built-in sample menus as fixed line lists and derives from them the editor text
 * and the test that recognises the second sample. Each list is built once, on the first call of
 * its function, and is then handed out by reference. The text functions and IsSecondSampleMenu all
 * read those same lists, so a change to a list changes what is loaded into the editor and what is
 * recognised, both at once.
 */
#include "SampleMenus.h"

#include "menu/MenuText.h"

const QStringList& FirstSampleMenuLines()
{
    // A function-local static is built on the first call and lives to the end of the program, so
    // the returned reference stays valid for every caller.
    static const QStringList lines = {
        QStringLiteral("zegarek"),
        QStringLiteral("-ustaw czas [1]"),
        QStringLiteral("-ustaw date [1]"),
        QStringLiteral("LCD kolor"),
        QStringLiteral("-balans bieli [1]"),
        QStringLiteral("-korekta RGB [1]"),
        QStringLiteral("-szyna danych [1]"),
        QStringLiteral("siec"),
        QStringLiteral("-nr IP [1]"),
        QStringLiteral("-DHCP [1]"),
        QStringLiteral("-Brama Domyslna [1]"),
    };
    return lines;
}

const QStringList& SecondSampleMenuLines()
{
    // IsSecondSampleMenu compares against this exact list, so any edit here, even one space,
    // changes which editor texts count as the second sample.
    static const QStringList lines = {
        QStringLiteral("SCK OUT"),
        QStringLiteral("-PIN NR *BYTE [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("RTC"),
        QStringLiteral("-TIME"),
        QStringLiteral("--NTP SYNC * [1]"),
        QStringLiteral("--PC SYNC * [1]"),
        QStringLiteral("--SAVE [2]"),
        QStringLiteral("--BACK"),
        QStringLiteral("-DATE * [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("MODBUS"),
        QStringLiteral("-ENABLED * [1]"),
        QStringLiteral("-REG ADR *BYTE [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("NETWORK"),
        QStringLiteral("-IP *IP [1]"),
        QStringLiteral("-MASK *IP [1]"),
        QStringLiteral("-GATE *IP [1]"),
        QStringLiteral("-HOST *STR [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("SELF TEST"),
        QStringLiteral("-START [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("BUZZER"),
        QStringLiteral("-ENABLED * [1]"),
        QStringLiteral("-PIN *BYTE [1]"),
        QStringLiteral("-AUTO MODE"),
        QStringLiteral("--ON/OFF * [1]"),
        QStringLiteral("--NIGHT MODE * [1]"),
        QStringLiteral("--SAVE [2]"),
        QStringLiteral("--BACK"),
        QStringLiteral("-VOLUME *BYTE [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("LCD"),
        QStringLiteral("-ROWS *BYTE [1]"),
        QStringLiteral("-COLUMNS *BYTE [1]"),
        QStringLiteral("-ENABLED * [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("UART"),
        QStringLiteral("-ENABLED * [1]"),
        QStringLiteral("-BITS * [1]"),
        QStringLiteral("-SAVE [2]"),
        QStringLiteral("-BACK"),
        QStringLiteral("EXIT"),
    };
    return lines;
}

QString FirstSampleMenuText()
{
    // The lines are joined with no break after the last one, so the text holds one CR LF fewer
    // than it has lines.
    return JoinCrLf(FirstSampleMenuLines());
}

QString SecondSampleMenuText()
{
    return JoinCrLf(SecondSampleMenuLines());
}

bool IsSecondSampleMenu(const QString& editorText)
{
    // QStringList equality goes element by element. One extra, missing or reordered line, or a
    // changed character, therefore makes this false. How line breaks are split off and whether a
    // trailing one is dropped rest on SplitEditorLines.
    return SplitEditorLines(editorText) == SecondSampleMenuLines();
}
