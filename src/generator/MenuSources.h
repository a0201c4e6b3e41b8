#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Inputs of one generator run: the texts of the option fields as the user left them.
struct TGeneratorOptions
{
    QString progmemText = QStringLiteral("PROGMEM"); // empty when "AVR PROGMEM" is off
    QString menuLinesCount = QStringLiteral("1");    // edMLC
    QString firstLinePos = QStringLiteral("1");      // edFLP
    QString lineHeight = QStringLiteral("1");        // edLH
    QString mainMenuName = QStringLiteral("MENU");   // edMMN
    QDateTime createdOn;                             // banner date and time (local)
};

// Outputs of one run. Each text is a list of lines; written out, every line (the last one
// too) is followed by CR LF.
struct TGeneratorResult
{
    QStringList source;     // menu_items.c
    QStringList header;     // menu_items.h
    QStringList properties; // vq_properties.c
    QStringList switchList; // the switch( fun_id ) skeleton
    QStringList nodes;      // depth code + "," + node name, one per item
    QStringList nodesStringList; // one node record per item

    // The option fields after the blank-to-default corrections, for the window to show.
    QString menuLinesCount;
    QString firstLinePos;
    QString lineHeight;
    QString mainMenuName;
};

// Lines joined with CR LF after every line, the last included.
QString LinesToText(const QStringList& lines);

// One generator run over the numbered listing of the menu item tree.
TGeneratorResult GenerateMenuSources(const QString& numberedListing, const TGeneratorOptions& options);
