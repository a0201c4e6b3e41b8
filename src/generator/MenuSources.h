#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Inputs of one generator run: the texts of the option fields as the user left them.
struct TGeneratorOptions
{
    QString progmemText = QStringLiteral("PROGMEM"); // empty when "AVR PROGMEM" is off
    QString menuLinesCount = QStringLiteral("1"); // edMLC
    QString firstLinePos = QStringLiteral("1"); // edFLP
    QString lineHeight = QStringLiteral("1"); // edLH
    QString mainMenuName = QStringLiteral("MENU"); // edMMN
    // Banner date and time: the time of the run (the command line takes SOURCE_DATE_EPOCH).
    QDateTime createdOn;
};

// Outputs of one run. Each text is a list of lines; written out, every line (the last one
// too) is followed by CR LF.
struct TGeneratorResult
{
    QStringList source; // menu_items.c
    QStringList header; // menu_items.h
    QStringList properties; // vq_properties.c
    QStringList switchList; // the switch( fun_id ) skeleton
    QStringList nodes; // depth code + "," + node name, one per item
    QStringList nodesStringList; // one node record per item: node name and its 8 TNODE values

    // The option fields after the blank-to-default corrections, for the window to show.
    // A field that is blank (nothing but characters up to U+0020) gets its default ("1",
    // or "MENU" for the name); any other text is used as it stands, blanks included.
    QString menuLinesCount;
    QString firstLinePos;
    QString lineHeight;
    QString mainMenuName;
};

// Lines joined with CR LF after every line, the last included.
QString LinesToText(const QStringList& lines);

// One generator run over the numbered listing of the menu item tree (BuildMenuListing with
// numbering on): reads it line by line, derives each item's values and writes the four texts.
// Validates nothing: what the menu holds goes into the C output as it is.
TGeneratorResult GenerateMenuSources(
    const QString& numberedListing, const TGeneratorOptions& options);
