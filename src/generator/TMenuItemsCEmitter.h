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
    void Reserve(qsizetype itemCount);
    void AddItem(const TItemValues& item);
    // Links and lays out the node table; gives the whole text. Called once, after the last item.
    QStringList Finish();

    // One record per item after Finish: node name and the eight TNODE values, linked,
    // separated by ",".
    const QStringList& NodeRecords() const { return FNodeRecords; }

private:
    struct TNodeRecord
    {
        int depth = 0;
        bool opensBranch = false;
        bool isLevelEnd = false;
        QString nodeName;
        QString values[4]; // node idx, node string, function, property
        int links[4] = { -1, -1, -1, -1 }; // branch next, branch prev, node next, node prev
    };

    // The node constant between two empty lines, its links resolved.
    void AppendRecord(const TNodeRecord& record, QStringList& text) const;
    QString RecordText(const TNodeRecord& record) const;

    QString FProgmemText;
    QDateTime FCreatedOn;
    QStringList FText;
    std::vector<TNodeRecord> FRecords;
    qsizetype FPreviousIndent = 0;
    bool FBackSeen = false;
    QString FBackStringName;
    QStringList FNodeRecords;
};
