#pragma once

#include <QString>

// The destination folder of a project write named by the user (the command line's DEST): a
// folder that exists, or a path that does not exist yet and is made, with its parents, once the
// menu is known to be writable. Anything else of that name is refused.
struct TProjectDestination
{
    QString folder; // absolute
    bool exists = false;
    QString error; // why the name cannot be a destination; empty when it can
};

TProjectDestination ReadProjectDestination(const QString& name);

// Makes a destination that does not exist yet, with its parents; false with the error text when
// that fails.
bool MakeProjectDestination(const TProjectDestination& destination, QString* error);
