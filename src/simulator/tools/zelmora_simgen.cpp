// Build-time helper of the simulator: writes the sources that a project folder would hold
// in place of the stored items, made from those items by the project's own rules.
//   zelmora-simgen TEMPLATES_DIR OUTPUT_DIR
// OUTPUT_DIR/a0 and a1: VQ_MENU_USER_FILES/vq_properties.h with USE_ASTERISK_DEFAULTS set
// as the project folder writer sets it; OUTPUT_DIR/ids: the callback ids of the second sample
// menu from the generator's own header; OUTPUT_DIR/common: the parts of menu_items.h and
// vq_properties.c that every menu shares, as the generator writes them.
#include "simulator/SimCallbackIds.h"
#include "simulator/firmware/SimHost.h"

#include "generator/FixedSourceParts.h"
#include "generator/MenuSources.h"
#include "menu/MenuListing.h"
#include "menu/MenuParser.h"
#include "menu/TMenuTree.h"
#include "project/ProjectFolderWriter.h"
#include "project/SampleMenus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool Fail(const QString& message)
{
    std::fprintf(stderr, "zelmora-simgen: %s\n", qPrintable(message));
    return false;
}

bool ReadAll(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(path));
    *bytes = file.readAll();
    return true;
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    old.close();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush())
        return Fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// menu_items.h of a menu without items, its display defines reading the loaded menu's
// geometry and its sizes the upper bounds the simulator's tables are made for; and the three
// functions of vq_properties.c that move the property tables.
bool GenerateFixedParts(const QDir& out)
{
    const QByteArray header
        = MenuItemsHeaderFixedParts(QStringLiteral("(sim_geometry.menuLinesCount)"),
            QStringLiteral("(sim_geometry.firstLinePos)"),
            QStringLiteral("(sim_geometry.lineHeight)"), SIM_MAX_PROPERTIES, SIM_MAX_LEVEL_NODES);
    const QByteArray functions = PropertyFunctionsSource();
    if (functions.isEmpty())
        return Fail(QStringLiteral("the generator's vq_properties.c has no property functions"));
    const QByteArray note = "/* Written at build time by zelmora-simgen from the generator. */\r\n";
    return WriteIfChanged(out.filePath(QStringLiteral("common/menu_items_fixed.h")), note + header)
        && WriteIfChanged(
            out.filePath(QStringLiteral("common/property_functions.inc")), note + functions);
}

bool Generate(const QDir& templates, const QDir& out)
{
    if (!GenerateFixedParts(out))
        return false;

    QByteArray properties;
    if (!ReadAll(templates.filePath(QStringLiteral("vq_properties.h.txt")), &properties))
        return false;
    for (const bool asterisk : { false, true }) {
        QByteArray rewritten;
        if (!SetAsteriskDefaultsLine(properties, asterisk, &rewritten))
            return Fail(QStringLiteral("vq_properties.h.txt has no USE_ASTERISK_DEFAULTS line"));
        const QString path = out.filePath(
            QStringLiteral("a%1/VQ_MENU_USER_FILES/vq_properties.h").arg(asterisk ? 1 : 0));
        if (!WriteIfChanged(path, rewritten))
            return false;
    }

    TMenuTree tree;
    VisualCheck(SecondSampleMenuText(), false, tree);
    const TGeneratorResult generated
        = GenerateMenuSources(BuildMenuListing(tree, true), TGeneratorOptions());
    const QStringList ids = CallbackIdEnum(GeneratedLines(generated.header));
    if (ids.isEmpty())
        return Fail(QStringLiteral("the second sample menu gave no callback ids"));
    const QByteArray header
        = "/* Written at build time by zelmora-simgen. */\n" + ids.join(u'\n').toLatin1() + '\n';
    return WriteIfChanged(out.filePath(QStringLiteral("ids/sim_sample_ids.h")), header);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zelmora-simgen TEMPLATES_DIR OUTPUT_DIR\n");
        return 2;
    }
    return Generate(QDir(args.at(1)), QDir(args.at(2))) ? 0 : 1;
}
