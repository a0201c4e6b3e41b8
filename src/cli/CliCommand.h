#pragma once

#include <QString>
#include <QStringList>

// Exit codes shared by every command.
enum TCliExit : int {
    CliOk = 0,
    CliEmptyMenu = 1, // the menu text holds no item
    CliError = 2, // unreadable input, unwritable output, bad arguments
    CliFindingErrors = 3, // the menu has errors (or warnings with --werror)
};

// The commands, one table each in its own Cmd*.cpp; main.cpp lists them in the order of the
// overview.
struct TCliCommand;
TCliCommand CheckCommand();
TCliCommand ListingCommand();
TCliCommand GenerateCommand();
TCliCommand ProjectCommand();
TCliCommand SampleCommand();
TCliCommand SimulateCommand();
TCliCommand SizeCommand();
TCliCommand ExportLcdCommand();
TCliCommand ExportOledCommand();

// Helpers shared by the commands.
void PrintError(const QString& message);
void PrintOut(const QString& text); // UTF-8 on standard output, unchanged

// Reads a menu project file, or standard input for "-".
bool ReadMenuInput(const QString& path, QString* text, QString* error);
