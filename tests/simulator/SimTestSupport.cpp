#include "SimTestSupport.h"

#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "project/DisplayPresets.h"
#include "project/SampleMenus.h"

#include <QTest>

TSimMenu SimMenuFor(const QString& menuText, int presetIndex)
{
    TGeneratorOptions options;
    TDisplayFields fields { options.menuLinesCount, options.firstLinePos, options.lineHeight };
    ApplyDisplayPreset(presetIndex, fields);
    options.menuLinesCount = fields.menuLinesCount;
    options.firstLinePos = fields.firstLinePos;
    options.lineHeight = fields.lineHeight;
    return SimMenuFor(menuText, options);
}

TSimMenu SimMenuFor(const QString& menuText, const TGeneratorOptions& options)
{
    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(menuText, false, tree);
    TSimMenu menu;
    QString error;
    if (!BuildSimMenu(
            BuildMenuListing(tree, true), options, IsSecondSampleMenu(check.text), &menu, &error))
        qWarning("BuildSimMenu: %s", qPrintable(error));
    return menu;
}

QString Rows(const TSimFrame& frame)
{
    QStringList rows;
    for (const QByteArray& row : frame.rows)
        rows << QString::fromLatin1(row);
    return rows.join(u'|');
}

QString RunnerScreen(const TSimFrame& frame)
{
    QString text;
    if (IsCharacterDisplay(frame.display)) {
        for (const QByteArray& row : frame.rows) {
            for (char c : row) {
                const uchar code = frame.panelOn ? uchar(c) : uchar(' ');
                text += code >= 0x20 && code < 0x7F ? QChar(code) : QChar(u'~');
            }
            text += u'\n';
        }
        return text;
    }
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x)
            text += frame.Pixel(x, y) ? u'#' : u'.';
        text += u'\n';
    }
    return text;
}
