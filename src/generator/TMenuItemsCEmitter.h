#pragma once

#include "TItemValues.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// Writes menu_items.c: the head, one C string per title (all BACK items share the first
// one's), and one TNODE constant per item, linked into the menu tree and laid out with the
// comments in column 35.
class TMenuItemsCEmitter
{
public:
    TMenuItemsCEmitter(const QString& progmemText, const QDateTime& createdOn);

    void WriteHead(const QString& mainMenuName);
    void AddItem(const TItemValues& item);
    // Links and lays out the node table; gives the whole text.
    QStringList Finish();

    // One entry per item: its finished TNODE constant, lines joined by CR LF.
    QStringList NodeRecords() const;

private:
    struct TNodeRecord
    {
        int depth = 0;
        bool opensBranch = false;
        bool isLevelEnd = false;
        QString nodeName;
        QString values[8]; // in TNODE field order
    };

    QStringList RecordLines(const TNodeRecord& record) const;

    QString FProgmemText;
    QDateTime FCreatedOn;
    QStringList FText;
    std::vector<TNodeRecord> FRecords;
    qsizetype FPreviousIndent = 0;
    bool FBackSeen = false;
    QString FBackStringName;
};
