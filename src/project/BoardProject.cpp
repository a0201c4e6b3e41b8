#include "BoardProject.h"

#include "TTemplateStore.h"

#include "menu/VqTools.h"
#include "menu/Win1250.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Pieces of the stored vq_menu_exe.c that belong to the second sample menu.
const QStringList kSampleIncludes = {
    QStringLiteral("#include \"change_prop_template.h\"\r\n"),
    QStringLiteral("#if USE_GLCD == 1\r\n#include \"change_ip.h\"\r\n#endif\r\n"),
};
const QString kHandlerStart
    = QStringLiteral("void execute_node( uint8_t fun_id, uint8_t prop_id, TNODE * this_node ) {");
const QString kUnusedNode = QStringLiteral("\t(void)this_node;\r\n");
const QString kSwitchStart = QStringLiteral("\tswitch( fun_id ) {\r\n");
const QString kSwitchEnd = QStringLiteral("\r\n\t};\r\n");

// The comment over execute_node: in the stored file it tells the user to put the generated
// switch in; here that is done.
const QString kHandlerComment = QStringLiteral(
    "// Obsługa węzłów z funkcją tego menu: instrukcja switch wygenerowana przez\r\n"
    "// Zelmora.EXE, jeden case na węzeł. Wpisz w nie kod aplikacji.\r\n");

bool Missing(const QString& piece, QString* error)
{
    *error = QStringLiteral("The stored vq_menu_exe.c has no \"%1\".").arg(piece.trimmed());
    return false;
}

} // namespace

const QStringList& BoardLibraryFolders()
{
    static const QStringList folders
        = { QStringLiteral("VA_RIZU"), QStringLiteral("VU_ZIZ"), QStringLiteral("DU_ZARAZUV2") };
    return folders;
}

bool IsCharacterDisplayLineHeight(const QString& lineHeightField)
{
    const QString value = TrimLowChars(lineHeightField);
    return value.isEmpty() || value == QStringLiteral("1");
}

QByteArray MakefileForDisplay(const QByteArray& storedMakefile, bool characterDisplay)
{
    if (!characterDisplay)
        return storedMakefile;
    QByteArray makefile = storedMakefile;
    makefile.replace("\nDISPLAY    ?= oled\n", "\nDISPLAY    ?= lcd\n");
    return makefile;
}

bool MenuCallbackSource(const QByteArray& storedCallbackFile, const QStringList& switchLines,
    QByteArray* source, QString* error)
{
    QString text = DecodeWin1250(storedCallbackFile);
    for (const QString& include : kSampleIncludes) {
        if (!text.contains(include))
            return Missing(include, error);
        text.remove(include);
    }

    const qsizetype handler = text.indexOf(kHandlerStart);
    if (handler < 0)
        return Missing(kHandlerStart, error);
    // The sample's comment block directly above the handler.
    qsizetype commentStart = handler;
    while (commentStart > 0) {
        const qsizetype lineStart = text.lastIndexOf(u'\n', commentStart - 2) + 1;
        if (!text.mid(lineStart).startsWith(QStringLiteral("//")))
            break;
        commentStart = lineStart;
    }
    text.replace(commentStart, handler - commentStart, kHandlerComment);

    const qsizetype body = text.indexOf(kHandlerStart) + kHandlerStart.size();
    const qsizetype unused = text.indexOf(kUnusedNode, body);
    if (unused < 0)
        return Missing(kUnusedNode, error);
    text.insert(unused + kUnusedNode.size(), QStringLiteral("\t(void)prop_id;\r\n"));

    const qsizetype switchStart = text.indexOf(kSwitchStart, body);
    if (switchStart < 0)
        return Missing(kSwitchStart, error);
    const qsizetype switchEnd = text.indexOf(kSwitchEnd, switchStart);
    if (switchEnd < 0)
        return Missing(kSwitchEnd, error);
    QString generated;
    for (const QString& line : switchLines)
        generated += u'\t' + line + kCrLf;
    text.replace(switchStart, switchEnd + kSwitchEnd.size() - switchStart, generated);

    *source = EncodeWin1250(text);
    return true;
}

bool SecondSampleLayout(const QList<TPropertyLayoutEntry>& menuLayout,
    QList<TPropertyLayoutEntry>* layout, QString* error)
{
    QByteArray table;
    if (!TTemplateStore::Find(QStringLiteral("vq_properties.c.txt"), &table, error))
        return false;
    *layout = PropertyLayoutOfTable(DecodeWin1250(table));
    if (menuLayout.size() == layout->size()) {
        for (qsizetype i = 0; i < layout->size(); ++i)
            (*layout)[i].name = menuLayout.at(i).name;
    }
    return true;
}
