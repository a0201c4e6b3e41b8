#pragma once

#include "SimKeys.h"
#include "TSimFrame.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TSimMenu;
struct TSimSetup;

// A walk through a menu on the simulated board: the frame after the start and the frame after
// each key, with what is needed to play it again.
struct TSimWalk
{
    TSimDisplay display = TSimDisplay::Oled128x64;
    // The options the menu was simulated with, one command line argument each ("--no-asterisk",
    // "--preset=OLED 128x64"); kept in a recording so that it is played the same way again.
    QStringList options;
    QList<TSimKey> keys;
    QList<TSimFrame> frames; // the start's frame, then one after each key
};

// Loads the menu onto a new simulated board and plays the keys. On a failure the walk holds
// the frames up to it and error says why. As any new TSimulator, it stops one that runs.
bool PlayWalk(const TSimMenu& menu, const TSimSetup& setup, const QList<TSimKey>& keys,
    TSimWalk* walk, QString* error);

// A recording is a folder: the index file naming the display, the options and the keys, and
// one file per frame. Character displays give text files (the frame's box of rows, UTF-8),
// the OLED PNG pictures at zoom 2.
inline const QString kRecordingIndexName = QStringLiteral("screens.txt");
QString FrameFileName(TSimDisplay display, int frame);

// The files of a recording, the index first: names inside the folder and their bytes.
QList<QPair<QString, QByteArray>> RecordingFiles(const TSimWalk& walk);

// Writes the recording into folder (made with its parents when missing); frame and difference
// files of an earlier recording there are removed first.
bool WriteRecording(const QString& folder, const TSimWalk& walk, QString* error);

// The index of a recording as read back.
struct TSimRecording
{
    TSimDisplay display = TSimDisplay::Oled128x64;
    QStringList options;
    QList<TSimKey> keys;
};

// Reads the index of the recording in folder; false, with the reason, for a folder that holds
// no readable recording.
bool ReadRecording(const QString& folder, TSimRecording* recording, QString* error);

// The outcome of holding a walk against a recording.
struct TSimComparison
{
    enum TResult { Equal, Differs, BadRecording };
    TResult result = Equal;
    int frame = -1; // the first frame that differs, or the one a bad recording fails on
    QString message; // what differs or what is wrong, for the user
    // The difference of that frame: a picture (PNG) for the OLED, a text for a character display,
    // with the name it is written under in the recording's folder (diff-NNN.png, diff-NNN.txt).
    QString differenceName;
    QByteArray difference;
};

// Compares the walk frame by frame with the frame files of the recording in folder.
TSimComparison CompareWithRecording(const QString& folder, const TSimWalk& walk);

// The walk as an animated GIF that loops: each frame as TSimPicture draws it at the zoom, held
// long enough to be read. Empty, with the reason, on a failure.
QByteArray WalkGif(const TSimWalk& walk, int zoom, QString* error);

// WalkGif at zoom 2 written into a file. With WriteRecording, the call that saves a walk.
bool SaveWalkGif(const QString& path, const TSimWalk& walk, QString* error);
