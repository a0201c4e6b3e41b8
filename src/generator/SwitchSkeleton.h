#pragma once

#include <QString>
#include <QStringList>

// One "case" line per enum entry ("\tid_name_N_F=N,"): the enum name and the function
// number, written with two digits at least (00 to 09, 10, ..., 100).
QString SwitchCaseLine(const QString& enumEntry);

// The ready switch( fun_id ) statement for the user's node callback.
QStringList BuildSwitchSkeleton(const QStringList& enumEntries);
