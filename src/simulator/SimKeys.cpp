/*
 * Maps the one-letter words of a key script to simulator keys and back, through one table shared
 * by both directions, so a parsed script and KeyLetter agree.
 */
#include "SimKeys.h"

#include <QRegularExpression>

namespace {

struct TKeyName
{
    QChar letter;
    TSimKey key;
};

const TKeyName kKeys[] = {
    { u'p', TSimKey::Press },
    { u'd', TSimKey::Down },
    { u'u', TSimKey::Up },
    { u'b', TSimKey::Back },
    { u't', TSimKey::Timeout },
};

} // namespace

bool ParseKeyScript(const QString& script, QList<TSimKey>* keys, QString* error)
{
    keys->clear();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Any run of whitespace separates words, and empty words are dropped, so an empty or blank
    // script gives no keys and true.
    const QStringList words = script.split(blanks, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        bool found = false;
        for (const TKeyName& k : kKeys) {
            // Only a word of exactly one letter matches, and case counts, so "P" and "pp" are both
            // unknown.
            if (word.size() == 1 && word.at(0) == k.letter) {
                keys->append(k.key);
                found = true;
                break;
            }
        }
        if (!found) {
            *error = QStringLiteral("Unknown key \"%1\" (word %2 of the key script); the keys are "
                                    "p (press), d (next item), u (previous item), b (back) and "
                                    "t (timeout).")
                         .arg(word)
                         .arg(i + 1);
            return false;
        }
    }
    return true;
}

QChar KeyLetter(TSimKey key)
{
    for (const TKeyName& k : kKeys) {
        if (k.key == key)
            return k.letter;
    }
    // A key missing from the table gives '?'.
    return u'?';
}
