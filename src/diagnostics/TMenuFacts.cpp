/*
 * Derives the compact per-item facts that the checks and the size estimate read. The constructor
 * walks the items once and fills each slot from SetIdentifierFacts, SetTypeFacts and copied counts
 * and flags. It keeps a pointer to the items so that messages can quote their texts.
 */
#include "TMenuFacts.h"

#include "TDisplayModel.h"

void SetIdentifierFacts(QStringView identifier, TItemFacts& facts)
{
    const qsizetype size = identifier.size();
    facts.isExit = identifier == u"exit";
    // Matches identifiers such as "str3", whose node name can equal another item's string name.
    facts.strDigitName = size > 3 && identifier[0] == u's' && identifier[1] == u't'
        && identifier[2] == u'r' && identifier[3].isDigit();
    facts.nameProblem = size > 0 && identifier.front().isDigit() ? TNameProblem::LeadingDigit
                                                                 : TNameProblem::None;
    // A leading digit is found first and stops the scan; otherwise the first character that fails
    // IsCNameChar is kept, so "a-b" gives BadChar '-'.
    for (qsizetype at = 0; at < size && facts.nameProblem == TNameProblem::None; ++at) {
        if (!IsCNameChar(identifier[at])) {
            facts.nameProblem = TNameProblem::BadChar;
            facts.badChar = identifier[at];
        }
    }
}

void SetTypeFacts(QStringView typeWord, TItemFacts& facts)
{
    // Items without a marker have none: their facts are those of the empty word.
    static const int emptyValueChars = PropertyValueChars(QStringView());
    facts.knownType = false;
    facts.ipType = false;
    if (typeWord.isEmpty()) {
        facts.valueChars = static_cast<unsigned char>(emptyValueChars);
        return;
    }
    const TPropertyType type = PropertyTypeOf(typeWord);
    facts.knownType = type != TPropertyType::Unknown;
    facts.ipType = type == TPropertyType::Ip;
    // The widest result is 16, so it fits in the unsigned char.
    facts.valueChars = static_cast<unsigned char>(PropertyValueChars(typeWord));
}

TMenuFacts::TMenuFacts(const std::vector<TItemValues>& items)
    : FValues(&items)
{
    FItems.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TItemValues& item = items[i];
        TItemFacts& facts = FItems[i];
        SetIdentifierFacts(item.identifier, facts);
        SetTypeFacts(item.typeWord, facts);
        facts.isBack = item.isBack;
        facts.isLevelEnd = item.isLevelEnd;
        facts.depth = item.depth;
        facts.childCount = item.childCount;
        facts.hasChildren = item.opensBranch;
        facts.functionIndex = item.functionIndex;
        facts.propertyIndex = item.propertyIndex;
        facts.titleSize = int(item.title.size());
        facts.hasPropertyMarker = item.hasPropertyMarker;
    }
}
