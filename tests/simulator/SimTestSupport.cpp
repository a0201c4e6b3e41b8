#include "SimTestSupport.h"

#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "project/DisplayPresets.h"
#include "project/SampleMenus.h"

#include <QtTest>

TSimMenu SimMenuFor(const QString& menuText, int presetIndex)
{
    TMenuTree tree;
    const TVisualCheckResult check = VisualCheck(menuText, false, tree);
    TGeneratorOptions options;
    TDisplayFields fields { options.menuLinesCount, options.firstLinePos, options.lineHeight };
    ApplyDisplayPreset(presetIndex, fields);
    options.menuLinesCount = fields.menuLinesCount;
    options.firstLinePos = fields.firstLinePos;
    options.lineHeight = fields.lineHeight;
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
