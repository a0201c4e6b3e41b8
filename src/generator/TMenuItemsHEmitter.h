#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>
#include <QString>

// Writes menu_items.h: the display defines, the sizes, an extern for everything that
// menu_items.c defines and, when the menu has callbacks, the enum of function ids with a
// commented switch to copy.
class TMenuItemsHEmitter
{
public:
    TMenuItemsHEmitter(const QString& menuLinesCount, const QString& firstLinePos,
        const QString& lineHeight, const QString& bannerDate);

    QByteArray Emit(const TMenuModel& model) const;

private:
    QString FMenuLinesCount;
    QString FFirstLinePos;
    QString FLineHeight;
    QString FBannerDate;
};
