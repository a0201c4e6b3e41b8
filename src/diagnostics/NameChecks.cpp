// The C names and literals that menu_items.c, menu_items.h and vq_properties.c get from the
// titles: what avr-gcc would reject, or read differently from what the user typed.
#include "MenuChecks.h"

#include <QHash>

namespace {

TFinding Make(TSeverity severity, const char* code, int itemIndex, const QString& message)
{
    return { severity, QString::fromLatin1(code), itemIndex + 1, message };
}

QString CNameProblem(const TItemFacts& item)
{
    if (item.nameProblem == TNameProblem::LeadingDigit)
        return QStringLiteral("it starts with a digit");
    return QStringLiteral("'%1' cannot stand in a C name").arg(item.badChar);
}

} // namespace

void CheckCNames(const TMenuFacts& items, TFindings& findings)
{
    // Node names end in "_<index>" and string names begin with "str<index>_", so two items
    // never share one of them; a node name can still meet a string name ("STR3" as item 7
    // and "7" as item 3 both give str3_7). Only titles starting with STR need the lookup.
    QHash<QString, int> stringNames;
    bool stringNamesBuilt = false;

    for (int i = 0; i < items.Count(); ++i) {
        const TItemFacts& item = items[i];
        if (item.nameProblem != TNameProblem::None) {
            // The files write a valid name in its place, which the user's callback code would
            // have to use: the title should say what the name is.
            findings << Make(TSeverity::Error, "c-name", i,
                QStringLiteral("\"%1\" gives the C name %2, which avr-gcc rejects: %3. The "
                               "files write %4 in its place. Change the title.")
                    .arg(
                        items.Title(i), items.NodeName(i), CNameProblem(item), items.CNodeName(i)));
        }
        if (item.hasPropertyMarker && !item.knownType) {
            const QString typeWord = items.TypeWord(i);
            findings << Make(TSeverity::Error, "property-type", i,
                QStringLiteral("\"%1\" has the property type %2, which vq_properties.h does not "
                               "declare (_%3): use BYTE, INT, STR, IP or RGB, or * alone for "
                               "on/off.")
                    .arg(items.Title(i), typeWord, typeWord.toLower()));
        }
        if (item.strDigitName) {
            if (!stringNamesBuilt) {
                for (int k = 0; k < items.Count(); ++k)
                    stringNames.insert(items.StringName(k), k);
                stringNamesBuilt = true;
            }
            const QString nodeName = items.NodeName(i);
            const auto other = stringNames.constFind(nodeName);
            if (other != stringNames.constEnd()) {
                findings << Make(TSeverity::Error, "name-clash", i,
                    QStringLiteral("\"%1\" and \"%2\" (line %3) both give the C name %4: "
                                   "menu_items.c will not compile. Change one of the titles.")
                        .arg(items.Title(i), items.Title(*other), QString::number(*other + 1),
                            nodeName));
            }
        }
    }
}

void CheckOptions(const TDiagnosticsOptions& options, TFindings& findings)
{
    const TGeneratorOptions& generator = options.generator;
    if (generator.progmemText.isEmpty()) {
        findings << TFinding { TSeverity::Error, QStringLiteral("progmem"), 0,
            QStringLiteral("\"AVR PROGMEM\" is off, but the engine reads the node table and the "
                           "titles from flash (pgm_read_*): on the chip it reads garbage and "
                           "the firmware crashes at start. Tick \"AVR PROGMEM\".") };
    }
    const QList<QPair<QString, QString>> fields = {
        { QStringLiteral("Menu lines count"), generator.menuLinesCount },
        { QStringLiteral("First line pos"), generator.firstLinePos },
        { QStringLiteral("Line height"), generator.lineHeight },
    };
    for (const auto& [name, value] : fields) {
        bool number = false;
        const int n = value.trimmed().toInt(&number);
        // A blank field becomes "1" when the files are created.
        if (value.trimmed().isEmpty())
            continue;
        if (!number || n < 0 || n > 255) {
            findings << TFinding { TSeverity::Error, QStringLiteral("display-field"), 0,
                QStringLiteral("\"%1\" is \"%2\", which menu_items.h writes into a uint8_t "
                               "computation: enter a number from 0 to 255.")
                    .arg(name, value) };
        } else if (n == 0 && name == fields.front().first) {
            findings << TFinding { TSeverity::Error, QStringLiteral("display-field"), 0,
                QStringLiteral("\"Menu lines count\" is 0: the engine draws no menu line.") };
        }
    }
}
