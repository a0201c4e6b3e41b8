#pragma once

#include "outline/TOutlineEdit.h"

#include <QString>
#include <QStringList>

#include <array>

// The kinds a tree edit can set, by the names the tests write.
inline const std::array<std::pair<const char*, TOutlineKind>, 8> kKindNames = { {
    { "plain", TOutlineKind::Plain },
    { "callback", TOutlineKind::Callback },
    { "bool", TOutlineKind::PropertyBool },
    { "byte", TOutlineKind::PropertyByte },
    { "int", TOutlineKind::PropertyInt },
    { "str", TOutlineKind::PropertyStr },
    { "ip", TOutlineKind::PropertyIp },
    { "rgb", TOutlineKind::PropertyRgb },
} };

// Runs one tree edit written as a short command: "rename <line> <title>", "after <line>
// <title>", "child <line> <title>", "delete <line>", "up <line>", "down <line>", "indent
// <line>", "outdent <line>", "move <line> <parent line> <position>", "kind <line> <kind>".
inline TOutlineChange RunOutlineOperation(const TOutlineEdit& edit, const QString& operation)
{
    const QString name = operation.section(u' ', 0, 0);
    const int line = operation.section(u' ', 1, 1).toInt();
    const QString rest = operation.section(u' ', 2);
    if (name == u"rename")
        return edit.Rename(line, rest);
    if (name == u"after")
        return edit.InsertAfter(line, rest);
    if (name == u"child")
        return edit.InsertChild(line, rest);
    if (name == u"delete")
        return edit.Delete(line);
    if (name == u"up")
        return edit.MoveUp(line);
    if (name == u"down")
        return edit.MoveDown(line);
    if (name == u"indent")
        return edit.Indent(line);
    if (name == u"outdent")
        return edit.Outdent(line);
    if (name == u"move")
        return edit.Move(line, rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1, 1).toInt());
    for (const auto& [kindName, kind] : kKindNames) {
        if (name == u"kind" && rest == QLatin1String(kindName))
            return edit.SetKind(line, kind);
    }
    TOutlineChange unknown;
    unknown.error = QStringLiteral("unknown operation ") + operation;
    return unknown;
}
