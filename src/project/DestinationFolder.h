#pragma once

#include <QString>

#include <functional>

// The value the settings keep for the destination folder (eclipse_path) while none has been
// chosen. Compared exactly, letter case included. Only the settings' side of the destination
// knows it: elsewhere no destination is an empty path.
inline const QString kNoDestinationFolder = QStringLiteral("c:\\");

// The name shown after the destination folder in the destination label.
inline const QString kDestinationMask = QStringLiteral("*.*");

// True when a destination has been chosen: neither empty nor the "none chosen" value.
bool IsDestinationChosen(const QString& folder);

// The folder the destination dialog gave, as it is remembered: empty (nothing changes) when the
// dialog was cancelled or gave the "none chosen" value, else ending with a separator.
QString AcceptChosenDestination(const QString& selected);

// The destination at start from the value the settings keep: that folder when it still
// exists, else empty (none chosen), so that auto save stays idle.
QString StartDestination(const QString& stored);

// A folder path that ends with a path separator ('/' or '\'); one '/' is appended when it
// does not. An empty path stays empty.
QString WithTrailingSeparator(const QString& folder);

// The folder part of a chosen file's path, absolute and ending with a separator: what the
// dialogs remember for their next use.
QString FolderPartWithSeparator(const QString& filePath);

// Shortens a path text such as "c:\a\b\c\*.*" until measure(text) <= maxWidth, one step at
// a time: the first remaining folder name becomes "..." and later folder names go one by one
// (c:\...\b\c\*.*, c:\...\c\*.*, c:\...\*.*), then the drive goes (...\*.*), then the whole
// folder part (*.*). Returns the first text that fits, or "*.*"'s equivalent when none does.
QString ShortenDestinationText(
    const QString& text, int maxWidth, const std::function<int(const QString&)>& measure);

// The destination label while none is chosen, where paths have no drive letters.
inline const QString kNoFolderChosenText = QStringLiteral("(no folder chosen)");

// The text of the destination label: the folder followed by "*.*", shortened to maxWidth.
// While no folder is chosen (empty), kNoFolderChosenText where paths have no drive letters,
// else the settings' "none chosen" drive.
QString DestinationLabelText(
    const QString& folder, int maxWidth, const std::function<int(const QString&)>& measure);
