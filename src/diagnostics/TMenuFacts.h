#pragma once

#include "model/TItemValues.h"

#include <QString>
#include <QStringView>

#include <vector>

// Why a generated C name is no C identifier.
enum class TNameProblem : unsigned char { None, LeadingDigit, BadChar };

// What the checks and the size estimate read of one item: numbers and flags only, packed, for a
// long menu has many. The texts a message quotes come from the item's values.
struct TItemFacts
{
    int depth = 0;
    int childCount = 0; // the child count text read as a number (0 when it is none)
    int functionIndex = -1;
    int propertyIndex = -1;
    int titleSize = 0;
    QChar badChar; // the first character of the identifier that no C name may hold
    TNameProblem nameProblem = TNameProblem::None;
    unsigned char valueChars = 0; // PropertyValueChars of the type word
    bool hasChildren : 1 = false; // the child count text is not "0"
    bool isBack : 1 = false;
    bool isLevelEnd : 1 = false;
    bool isExit : 1 = false; // identifier "exit"
    bool hasPropertyMarker : 1 = false;
    bool knownType : 1 = false; // a property type that vq_properties.h declares
    bool ipType : 1 = false;
    bool strDigitName : 1 = false; // "str" and a digit: may meet another item's string name
};

// The items of a menu as the checks see them: the facts of each item of the menu model, with
// the texts of its values for the messages.
class TMenuFacts
{
public:
    // The items must outlive the facts.
    explicit TMenuFacts(const std::vector<TItemValues>& items);

    int Count() const { return int(FItems.size()); }
    const TItemFacts& operator[](int i) const { return FItems[std::size_t(i)]; }

    const QString& Title(int i) const { return Values(i).title; }
    void AppendTitle(QString& out, int i) const { out += Values(i).title; }
    const QString& Identifier(int i) const { return Values(i).identifier; }
    QString NodeName(int i) const { return Values(i).NodeName(); }
    QString CNodeName(int i) const { return Values(i).CNodeName(); }
    QString StringName(int i) const { return Values(i).StringName(); }
    const QString& TypeWord(int i) const { return Values(i).typeWord; }

private:
    const TItemValues& Values(int i) const { return (*FValues)[std::size_t(i)]; }

    std::vector<TItemFacts> FItems;
    const std::vector<TItemValues>* FValues;
};

// Sets the flags that follow from an item's identifier or its property type word.
void SetIdentifierFacts(QStringView identifier, TItemFacts& facts);
void SetTypeFacts(QStringView typeWord, TItemFacts& facts);
