/*
 * Writes the enum entry and the switch case of every callback item (functionIndex of 0 or more),
 * plus the standalone switch statement. The header emitter uses the same two writers, so the enum
 * names and the case labels match.
 */
#include "SwitchSkeleton.h"

#include "TOutputBuffer.h"

void WriteEnumEntry(TOutputBuffer& out, const TItemValues& item)
{
    const TDecimal index(item.functionIndex);
    out << "\tid_" << item.cName << '_' << index << item.Suffix() << '=' << index << ',';
}

void WriteSwitchCase(TOutputBuffer& out, const TItemValues& item)
{
    const TDecimal index(item.functionIndex);
    // A single-digit number gets one leading "0": 7 gives "func 07", while 12 stays "func 12".
    out << "\tcase /* func " << (index.Size() == 1 ? "0" : "") << index << " */ id_" << item.cName
        << '_' << index << item.Suffix() << ":  break;";
}

QByteArray BuildSwitchSkeleton(const TMenuModel& model)
{
    TOutputBuffer out;
    out.Reserve(64 + qsizetype(model.items.size()) * 48);
    out.Line("switch( fun_id ) {");
    for (const TItemValues& item : model.items) {
        if (item.functionIndex >= 0) {
            WriteSwitchCase(out, item);
            out.EndLine();
        }
    }
    out.Line("};");
    return out.Take();
}
