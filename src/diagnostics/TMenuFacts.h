#pragma once

#include "generator/TItemValues.h"

#include <QString>
#include <QStringView>

#include <vector>

class TMenuTree;

// Why a generated C name is no C identifier.
enum class TNameProblem : unsigned char { None, LeadingDigit, BadChar };

// What the checks and the size estimate read of one item: numbers and flags only, packed, for a
// long menu has many. The texts a message quotes are built on demand by TMenuFacts, for the
// items that get a finding.
struct TItemFacts
{
    // The node's text when the facts were read from the tree: the title and the identifier are
    // made from its first titleSize characters.
    const QString* text = nullptr;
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

// The items of a menu as the checks see them, read either from per-item values that a generator
// run derived, or straight from the tree in one pass over its nodes.
class TMenuFacts
{
public:
    TMenuFacts() = default;
    explicit TMenuFacts(const std::vector<TItemValues>& items);

    // The facts of the tree that Visual check left, read from the node texts without the
    // numbered listing. False when a node holds text that this reading does not cover (the
    // caller then derives the items from the listing).
    bool ReadTree(const TMenuTree& tree);

    int Count() const { return int(FItems.size()); }
    const TItemFacts& operator[](int i) const { return FItems[std::size_t(i)]; }

    QString Title(int i) const;
    void AppendTitle(QString& out, int i) const;
    QString Identifier(int i) const;
    QString NodeName(int i) const;
    QString StringName(int i) const;
    QString TypeWord(int i) const;

private:
    std::vector<TItemFacts> FItems;
    const std::vector<TItemValues>* FValues = nullptr;
};

// Sets the flags that follow from an item's identifier or its property type word.
void SetIdentifierFacts(QStringView identifier, TItemFacts& facts);
void SetTypeFacts(QStringView typeWord, TItemFacts& facts);
