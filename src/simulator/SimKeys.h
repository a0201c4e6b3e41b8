#pragma once

#include <QList>
#include <QString>

// The inputs of the simulated board, as the encoder library hands them to main.c or to an
// editor: turns, a short press, a long press (back) and the idle time that hides the menu.
enum class TSimKey {
    Up, // turn left: vq_menu_inc, the highlight moves towards the first node
    Down, // turn right: vq_menu_dec
    Press, // short press: vq_menu_click
    Back, // the switch held for the long press: vq_menu_back, or an editor cancels
    Timeout, // the idle time passes: main.c hides the menu, an editor cancels first
};

// A key script: letters separated by blanks, "p" press, "d" next item (turn right), "u"
// previous item (turn left), "b" back, "t" timeout; for example "p d d p u b". On a word
// that is not one of them gives false with the error naming it.
bool ParseKeyScript(const QString& script, QList<TSimKey>* keys, QString* error);

// The script letter of a key.
QChar KeyLetter(TSimKey key);
