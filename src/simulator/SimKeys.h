#pragma once

#include <QList>
#include <QString>

// The inputs of the simulated board: the encoder's turn and press as main.c feeds them to the
// engine, and the two the application adds around it (leave the level, menu timeout).
enum class TSimKey {
    Up, // turn left: vq_menu_inc, the highlight moves towards the first node
    Down, // turn right: vq_menu_dec
    Press, // short press: vq_menu_click
    Back, // vq_menu_back
    Timeout, // the menu timeout ran out: vq_menu_hide
};

// A key script: letters separated by blanks, "p" press, "d" next item (turn right), "u"
// previous item (turn left), "b" back, "t" timeout; for example "p d d p u b". On a word
// that is not one of them gives false with the error naming it.
bool ParseKeyScript(const QString& script, QList<TSimKey>* keys, QString* error);

// The script letter of a key.
QChar KeyLetter(TSimKey key);
