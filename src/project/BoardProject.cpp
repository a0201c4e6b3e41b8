/*
 * Builds the board files of a written project for a chosen menu and display, and reads the display
 * kind and size back from kept files. The Makefile and the character-display config are edited as
 * bytes: only the display line, the PROJECT_DISPLAY value and the VZ_COLS/VZ_ROWS digits change.
 * The callback file is decoded from Windows-1250 and its sample includes, handler comment and
 * switch are replaced in turn; it is then encoded back. The helpers in the unnamed namespaces work
 * on plain byte or text matches, with no parsing of C or make syntax.
 */
#include "BoardProject.h"

#include "DisplayPresets.h"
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

// The property editors of the board files, in place of the sample's own editors.
const QString kEditorInclude = QStringLiteral("#include \"../VQ_EDIT/vq_edit.h\"\r\n");
// A case of a node with a property: the enum name ends in _FP (a callback alone: _F).
const QString kPropertyCaseEnd = QStringLiteral("_FP:  break;");
const QString kEditorCall
    = QStringLiteral("_FP:  vq_edit_property( prop_id, get_actual_cursor_y() );  break;");

// The comment over execute_node: in the stored file it tells the user to put the generated
// switch in; here that is done.
const QString kHandlerComment = QStringLiteral(
    "// Obsługa węzłów z funkcją tego menu: instrukcja switch wygenerowana przez\r\n"
    "// Zelmora.EXE, jeden case na węzeł. Węzły z właściwością otwierają jej edytor\r\n"
    "// (VQ_EDIT); w pozostałe wpisz kod aplikacji.\r\n");

// Always writes error and returns false, so error must not be null; callers return its result at
// once, which leaves source unwritten.
bool Missing(const QString& piece, QString* error)
{
    *error = QStringLiteral("The stored vq_menu_exe.c has no \"%1\".").arg(piece.trimmed());
    return false;
}

} // namespace

const QStringList& BoardLibraryFolders()
{
    // Built once on first call; callers get a reference to the same list each time.
    static const QStringList folders = { QStringLiteral("VA_RIZU"), QStringLiteral("VU_ZIZ"),
        QStringLiteral("DU_ZARAZUV2"), QStringLiteral("VQ_EDIT") };
    return folders;
}

bool IsCharacterDisplayLineHeight(const QString& lineHeightField)
{
    const QString value = TrimLowChars(lineHeightField);
    return value.isEmpty() || value == QStringLiteral("1");
}

QByteArray MakefileForDisplay(const QByteArray& storedMakefile, int displayPreset)
{
    const QList<TDisplayPreset>& presets = DisplayPresets();
    const TDisplayPreset& preset
        = presets.at(displayPreset > 0 && displayPreset < presets.size() ? displayPreset
                                                                         : kDefaultDisplayPreset);
    QByteArray line = "# Display: " + preset.name.toLatin1();
    line += preset.character
        ? " (HD44780 through VU_ZIZ; its size is set in VU_ZIZ/vu_ziz_config.h)\n"
        : " (SSD1306 on I2C through VA_RIZU)\n";
    QByteArray makefile = storedMakefile;
    // The display line is matched only after a newline. The span from just after that newline
    // through the line's own newline is replaced by line, which brings its own "\n"; for OLED
    // 128x32 it reads "# Display: OLED 128x32 (SSD1306 on I2C through VA_RIZU)".
    const qsizetype start = makefile.indexOf("\n# Display: ");
    if (start >= 0) {
        const qsizetype end = makefile.indexOf('\n', start + 1);
        makefile.replace(start + 1, end + 1 - (start + 1), line);
    }
    // Only graphic presets touch PROJECT_DISPLAY; a character preset keeps the stored value.
    if (!preset.character)
        makefile.replace("\nPROJECT_DISPLAY := lcd\n", "\nPROJECT_DISPLAY := oled\n");
    return makefile;
}

namespace {

// The number after "#define NAME" up to the line end, blanks and tabs around it; -1 when there
// is none.
int DefinedNumber(const QByteArray& text, const QByteArray& name, qsizetype* start = nullptr,
    qsizetype* end = nullptr)
{
    const QByteArray key = "#define " + name;
    // An occurrence where the name is only the start of a longer one, such as VZ_COLS in
    // VZ_COLS_MAX, is skipped. A match needs a blank, a tab or the end of the text right after the
    // name.
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        qsizetype i = at + key.size();
        if (i < text.size() && text.at(i) != ' ' && text.at(i) != '\t')
            continue;
        while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
        qsizetype j = i;
        while (j < text.size() && text.at(j) >= '0' && text.at(j) <= '9')
            ++j;
        // The first whole-name define decides: when no digits follow it, the result is -1 even if
        // a later define of the same name holds a number.
        if (j == i)
            return -1;
        if (start)
            *start = i;
        if (end)
            *end = j;
        return text.mid(i, j - i).toInt();
    }
    return -1;
}

void SetDefinedNumber(QByteArray& text, const QByteArray& name, int value)
{
    qsizetype start = 0;
    qsizetype end = 0;
    // Only the digits are replaced, so the spacing before them and anything after them on the line
    // stay: "#define VZ_COLS  16" set to 20 becomes "#define VZ_COLS  20". A define without digits
    // is left alone.
    if (DefinedNumber(text, name, &start, &end) >= 0)
        text.replace(start, end - start, QByteArray::number(value));
}

bool HasIncludeLine(const QByteArray& bytes, const QByteArray& include)
{
    // The include counts only at the start of the text or right after a newline, so an indented or
    // commented-out include does not match.
    return bytes.startsWith(include) || bytes.contains(QByteArray("\n" + include));
}

} // namespace

QByteArray LcdConfigForDisplay(const QByteArray& storedConfig, int columns, int rows)
{
    QByteArray config = storedConfig;
    SetDefinedNumber(config, "VZ_COLS", columns);
    SetDefinedNumber(config, "VZ_ROWS", rows);
    return config;
}

bool LcdConfigSize(const QByteArray& config, int* columns, int* rows)
{
    *columns = DefinedNumber(config, "VZ_COLS");
    *rows = DefinedNumber(config, "VZ_ROWS");
    // Both outputs are written even when false; a define without digits gives -1, and 0 also fails
    // the check.
    return *columns > 0 && *rows > 0;
}

TDisplayKind DisplayKindOfBoardFile(const QString& name, const QByteArray& bytes)
{
    if (name == kBoardMakefile) {
        // The current form is matched after a newline; the earlier DISPLAY form must have the
        // exact spacing and end its line.
        if (bytes.contains("\nPROJECT_DISPLAY := lcd") || bytes.contains("\nDISPLAY    ?= lcd\n"))
            return TDisplayKind::Character;
        if (bytes.contains("\nPROJECT_DISPLAY := oled") || bytes.contains("\nDISPLAY    ?= oled\n"))
            return TDisplayKind::Graphic;
        return TDisplayKind::Unknown;
    }
    // main.c includes "VU_ZIZ/...", the display callbacks "../VU_ZIZ/..."; a commented-out
    // include does not count.
    const bool lcd = HasIncludeLine(bytes, "#include \"VU_ZIZ/vu_ziz44780.h\"")
        || HasIncludeLine(bytes, "#include \"../VU_ZIZ/vu_ziz44780.h\"");
    const bool oled = HasIncludeLine(bytes, "#include \"VA_RIZU/va_rizu_base.h\"")
        || HasIncludeLine(bytes, "#include \"../VA_RIZU/va_rizu_base.h\"");
    // A file that includes both libraries, or neither, tells nothing and is Unknown.
    if (lcd == oled)
        return TDisplayKind::Unknown;
    return lcd ? TDisplayKind::Character : TDisplayKind::Graphic;
}

bool MenuCallbackSource(const QByteArray& storedCallbackFile, const QStringList& switchLines,
    QByteArray* source, QString* error)
{
    // Both sample includes must be present before anything changes. The first becomes the VQ_EDIT
    // include; the second is removed together with its USE_GLCD guard.
    QString text = DecodeWin1250(storedCallbackFile);
    for (const QString& include : kSampleIncludes) {
        if (!text.contains(include))
            return Missing(include, error);
    }
    text.replace(kSampleIncludes.at(0), kEditorInclude);
    text.remove(kSampleIncludes.at(1));

    const qsizetype handler = text.indexOf(kHandlerStart);
    if (handler < 0)
        return Missing(kHandlerStart, error);
    // The sample's comment block directly above the handler.
    qsizetype commentStart = handler;
    // Walk up one line at a time from the handler. With CR LF endings, commentStart - 2 is the CR
    // that ends the line above, so the newline found before it marks where that line starts (0
    // when there is none). Each line starting with "//" directly above joins the replaced block;
    // with none, the new comment is only inserted.
    while (commentStart > 0) {
        const qsizetype lineStart = text.lastIndexOf(u'\n', commentStart - 2) + 1;
        if (!text.mid(lineStart).startsWith(QStringLiteral("//")))
            break;
        commentStart = lineStart;
    }
    text.replace(commentStart, handler - commentStart, kHandlerComment);

    // The handler is found again because the comment replacement shifted the text after it.
    const qsizetype body = text.indexOf(kHandlerStart) + kHandlerStart.size();
    const qsizetype unused = text.indexOf(kUnusedNode, body);
    if (unused < 0)
        return Missing(kUnusedNode, error);
    // prop_id is marked unused right after this_node's marker, found from the handler's body
    // onward.
    text.insert(unused + kUnusedNode.size(), QStringLiteral("\t(void)prop_id;\r\n"));

    const qsizetype switchStart = text.indexOf(kSwitchStart, body);
    if (switchStart < 0)
        return Missing(kSwitchStart, error);
    // The replaced range runs from the switch's opening line through its closing "};" line, so
    // switchLines must carry the switch head and close themselves. Each line gets a leading tab
    // and CR LF.
    const qsizetype switchEnd = text.indexOf(kSwitchEnd, switchStart);
    if (switchEnd < 0)
        return Missing(kSwitchEnd, error);
    QString generated;
    for (const QString& line : switchLines) {
        QString own = line;
        // A line ending in "NAME_FP:  break;" ends in "NAME_FP:  vq_edit_property( prop_id,
        // get_actual_cursor_y() );  break;" afterwards. Lines with other endings, such as
        // callback-only cases, are kept as given.
        if (own.endsWith(kPropertyCaseEnd))
            own.replace(own.size() - kPropertyCaseEnd.size(), kPropertyCaseEnd.size(), kEditorCall);
        generated += u'\t' + own + kCrLf;
    }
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
    // Names are copied by position and only when both lists have the same count; otherwise the
    // stored table keeps its own names next to its types.
    if (menuLayout.size() == layout->size()) {
        for (qsizetype i = 0; i < layout->size(); ++i)
            (*layout)[i].name = menuLayout.at(i).name;
    }
    return true;
}
