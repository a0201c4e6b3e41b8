#pragma once

#include "model/TMenuModel.h"

#include <QByteArray>
#include <QString>

// Writes menu_items.c: the head, one C string per title (all BACK items share the first
// one's), and one TNODE constant per item, linked into the menu tree and laid out with the
// comments in column 35.
class TMenuItemsCEmitter
{
public:
    TMenuItemsCEmitter(
        const QString& progmemText, const QString& mainMenuName, const QString& bannerDate);

    // The whole file.
    QByteArray Emit(const TMenuModel& model) const;

private:
    QString FProgmemText;
    QString FMainMenuName;
    QString FBannerDate;
};
