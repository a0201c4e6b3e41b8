// The main window's layout, offscreen: at the smallest window and with each splitter dragged
// to its limit, every control lies whole inside the window and no two controls overlap. Also
// the looks that depend on the layout: tab size, link-label captions, the tree's horizontal
// scroll bar, the destination label, the about window's title.
#include "AppTestSupport.h"
#include "TVqElideLabel.h"
#include "TVqImage.h"
#include "TVqLinkLabel.h"
#include "TfrmAboutReg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The main window's sizes as TForm1 sets them: it opens at the 750 x 600 client area the
// layout table in TForm1Layout.cpp is drawn for, and cannot be made narrower than 720.
const QSize kDesignedSize(750, 600);
const QSize kMinimumSize(720, 600);
// A window much larger than designed, as on a full-HD screen, where the anchored controls
// stretch and move furthest.
const QSize kWideSize(1400, 900);

// The controls a user sees and uses: buttons, labels, edit boxes, lists, editors, the tab
// row, the title-bar pictures. Parts of a control (scroll bars, viewports) are not counted
// separately, nor are the title-bar background and the mouse-transparent hover glows, which
// frame their buttons by design.
bool IsControl(QWidget* w)
{
    if (qobject_cast<TVqImage*>(w))
        return w->objectName() != QLatin1String("Image1")
            && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)
        || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QTabBar*>(w);
}

QList<QWidget*> VisibleControls(QWidget* form)
{
    QList<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !w->isVisible() || !IsControl(w))
            continue;
        bool partOfControl = false;
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            partOfControl = partOfControl || IsControl(p);
        if (!partOfControl)
            controls << w;
    }
    return controls;
}

QString Describe(QWidget* w, QWidget* form)
{
    const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
    return QStringLiteral("%1 \"%2\" (%3,%4 %5x%6)")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName())
        .arg(qobject_cast<QLabel*>(w)               ? qobject_cast<QLabel*>(w)->text()
                : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                    : QString())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// What is wrong with the layout as it stands: controls cut by their containers, controls too
// small for their text or content, and pairs of overlapping controls.
QStringList LayoutFaults(QWidget* form)
{
    QStringList faults;
    const QList<QWidget*> controls = VisibleControls(form);
    QList<QRect> rects;
    for (QWidget* w : controls) {
        rects << QRect(w->mapTo(form, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().contains(inParent)) {
                faults << Describe(w, form) + QStringLiteral(" is cut by ") + p->objectName();
                break;
            }
            if (p == form)
                break;
        }
        // Whole: as wide as the control's text needs, and at least one text line high.
        QSize needed(w->minimumSizeHint().width(), w->fontMetrics().height());
        if (auto* label = qobject_cast<QLabel*>(w))
            needed.setWidth(label->sizeHint().width());
        // A label that shortens its text by design may be narrower, when its tooltip gives
        // the whole text.
        if (auto* label = qobject_cast<TVqElideLabel*>(w)) {
            needed.setWidth(label->minimumSizeHint().width());
            if (label->IsElided() && label->toolTip().isEmpty())
                faults << Describe(w, form) + QStringLiteral(" is shortened without a tooltip");
        }
        // A line edit needs its text and, on each side, its frame and text margin (3 pixels).
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            needed.setWidth(w->fontMetrics().horizontalAdvance(edit->text()) + 6);
        // A few words on a few lines still show: the test's own floor, not a designed size.
        if (qobject_cast<QAbstractScrollArea*>(w))
            needed = QSize(60, 40);
        if (qobject_cast<TVqImage*>(w) || qobject_cast<QTabBar*>(w))
            needed = QSize(1, 1);
        if (w->width() < needed.width() || w->height() < needed.height())
            faults << Describe(w, form)
                    + QStringLiteral(" is smaller than %1x%2")
                          .arg(needed.width())
                          .arg(needed.height());
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            if (rects[i].intersects(rects[j]))
                faults << Describe(controls[i], form) + QStringLiteral(" overlaps ")
                        + Describe(controls[j], form);
        }
    }
    return faults;
}

// Drags a splitter's handle with the mouse as far as it goes: towards the start (left or up)
// or towards the end.
void DragSplitter(QSplitter* splitter, bool towardsStart)
{
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const int far = 5000;
    const QPoint to = splitter->orientation() == Qt::Horizontal
        ? from + QPoint(towardsStart ? -far : far, 0)
        : from + QPoint(0, towardsStart ? -far : far);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), handle->mapToGlobal(QPointF(to)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
}

void SettleLayout()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

double RelativeLuminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsWholeAndApart_data();
    void controlsWholeAndApart();
    void tabsHaveDesignedSize();
    void copyLabelsShowWholeCaptionAndConfirm_data();
    void copyLabelsShowWholeCaptionAndConfirm();
    void splitButtonsOpenMenuAtRightEnd_data();
    void splitButtonsOpenMenuAtRightEnd();
    void treeScrollsSideways();
    void destinationLabelReadable();
    void aboutTitleClearOfVersionPlate();

private:
    QTemporaryDir* FStore = nullptr;
};

void TestLayout::init()
{
    FStore = new QTemporaryDir;
    QVERIFY(FStore->isValid());
    UseStoreFolder(FStore->path());
}

void TestLayout::cleanup()
{
    UseStoreFolder(QString());
    delete FStore;
    FStore = nullptr;
}

void TestLayout::controlsWholeAndApart_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("splitter"); // the splitter dragged, or empty
    QTest::addColumn<bool>("towardsStart");
    for (int page : { 0, 1, 2 }) {
        const QByteArray name = page == 0 ? "builder" : page == 1 ? "generator" : "simulator";
        QTest::newRow(name + ", designed size") << page << kDesignedSize << QString() << false;
        QTest::newRow(name + ", minimum size") << page << kMinimumSize << QString() << false;
        QTest::newRow(name + ", wide") << page << kWideSize << QString() << false;
        QTest::newRow(name + ", Splitter1 left") << page << kMinimumSize << "Splitter1" << true;
        QTest::newRow(name + ", Splitter1 right") << page << kMinimumSize << "Splitter1" << false;
        QTest::newRow(name + ", Splitter1 right, wide")
            << page << kWideSize << "Splitter1" << false;
    }
    QTest::newRow("generator, Splitter2 up") << 1 << kMinimumSize << "Splitter2" << true;
    QTest::newRow("generator, Splitter2 down") << 1 << kMinimumSize << "Splitter2" << false;
    QTest::newRow("generator, Splitter2 up, tree narrow")
        << 1 << kMinimumSize << "Splitter2+1" << true;
}

void TestLayout::controlsWholeAndApart()
{
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFETCH(QString, splitter);
    QFETCH(bool, towardsStart);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    // Menus in the editor and the tree, generated code in the viewers: real content.
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    form->resize(size);
    // The window cannot become smaller than its minimum.
    QCOMPARE(form->size(), size.expandedTo(kMinimumSize));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(page);
    SettleLayout();
    if (page == 1)
        ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    if (splitter == QLatin1String("Splitter2+1"))
        DragSplitter(Control<QSplitter>(form, "Splitter1"), false);
    if (!splitter.isEmpty())
        DragSplitter(Control<QSplitter>(form, qPrintable(splitter.left(9))), towardsStart);
    SettleLayout();
    const QStringList faults = LayoutFaults(form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The drag did move the split to a limit: the splitter has no room left that way.
    if (!splitter.isEmpty()) {
        auto* s = Control<QSplitter>(form, qPrintable(splitter.left(9)));
        QWidget* shrunk = s->widget(towardsStart ? 0 : 1);
        const int extent = s->orientation() == Qt::Horizontal ? shrunk->width() : shrunk->height();
        const int limit
            = s->orientation() == Qt::Horizontal ? shrunk->minimumWidth() : shrunk->minimumHeight();
        QCOMPARE(extent, limit);
    }
}

void TestLayout::tabsHaveDesignedSize()
{
    TZelmoraWindows w = StartWindows(true);
    auto* tabs = Control<QTabWidget>(w.Form1.get(), "PageControl1");
    // The two pages with a caption have the designed tab; the simulator's shows its picture
    // only, on a tab as high as the others.
    // From the tab rule of the window's style sheet (TForm1Layout.cpp): 134 wide plus 6 padding
    // and 1 border each side and a 2 margin to the next tab; 37 high plus the top border (a
    // tab has no bottom border, it opens onto its page).
    const QSize designedTab(134 + 2 * 6 + 2 * 1 + 2, 37 + 1);
    QCOMPARE(tabs->count(), 3);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(tabs->tabBar()->tabRect(i).size(), designedTab);
    QCOMPARE(tabs->tabBar()->tabRect(2).height(), designedTab.height());
    QVERIFY(tabs->tabText(2).isEmpty());
    QCOMPARE(tabs->iconSize(), QSize(24, 24)); // as PageControl1 is set up in TForm1Layout.cpp
}

void TestLayout::copyLabelsShowWholeCaptionAndConfirm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hoverCaption");
    QTest::newRow("Label1") << "Label1"
                            << "copy menu_items.c";
    QTest::newRow("Label2") << "Label2"
                            << "copy menu_items.h";
    QTest::newRow("Label6") << "Label6"
                            << "copy switch() source";
}

void TestLayout::copyLabelsShowWholeCaptionAndConfirm()
{
    QFETCH(QString, label);
    QFETCH(QString, hoverCaption);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    form->resize(kMinimumSize);
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    ClickMiddle(Control<QPushButton>(form, "btnCgen"));
    auto* link = Control<TVqLinkLabel>(form, qPrintable(label));
    QVERIFY(link);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(link, &enter);
    SettleLayout();
    QCOMPARE(link->text(), hoverCaption);
    // The whole caption shows: the label is as wide as its text and its panel holds it.
    QVERIFY2(link->width() >= link->sizeHint().width(), qPrintable(QString::number(link->width())));
    const QRect inPanel(link->mapTo(link->parentWidget(), QPoint(0, 0)), link->size());
    QVERIFY(link->parentWidget()->rect().contains(inPanel));

    QGuiApplication::clipboard()->clear();
    ClickMiddle(link);
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QCOMPARE(link->text(), QStringLiteral("copied"));
    // Briefly: then the caption comes back (the mouse is still over the label).
    QTRY_COMPARE_WITH_TIMEOUT(link->text(), hoverCaption, 3000);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->text(), link->Caption());
}

void TestLayout::splitButtonsOpenMenuAtRightEnd_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Visual check") << "AdvGlowButton2";
    QTest::newRow("open, recent files") << "AdvGlowButton4";
}

void TestLayout::splitButtonsOpenMenuAtRightEnd()
{
    QFETCH(QString, button);
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    ClickMiddle(Control<QPushButton>(form, "AdvGlowButton1"));
    auto* tool = Control<QToolButton>(form, qPrintable(button));
    QVERIFY(tool->menu());
    // Whatever pops up is noted and closed (a menu's own loop would wait for the user).
    QWidget* popped = nullptr;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&popped] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popped = popup;
            popup->close();
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    poll.start();
    // The middle is the button itself: its command, no menu.
    ClickMiddle(tool);
    QCoreApplication::processEvents();
    QCOMPARE(popped, nullptr);
    // The arrow part at the right end opens the menu.
    QTest::mouseClick(
        tool, Qt::LeftButton, Qt::NoModifier, QPoint(tool->width() - 5, tool->height() / 2));
    QTRY_COMPARE(popped, static_cast<QWidget*>(tool->menu()));
}

void TestLayout::treeScrollsSideways()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    auto* memo = Control<QPlainTextEdit>(form, "Memo");
    const QString longItem = QStringLiteral("A VERY LONG MENU ITEM THAT NEEDS MUCH MORE ROOM");
    memo->setPlainText(QStringLiteral("%1\n-%1 TWO [2]\n-%1 THREE [2]").arg(longItem));
    ClickMiddle(Control<QToolButton>(form, "AdvGlowButton2"));
    auto* tree = Control<QTreeWidget>(form, "TreeView1");
    SettleLayout();
    QCOMPARE(tree->textElideMode(), Qt::ElideNone);
    // The deepest item's whole text is reachable by scrolling sideways.
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(0)->child(0);
    QVERIFY(item);
    QVERIFY(item->text(0).endsWith(QStringLiteral("[2]")) || item->text(0).contains(u'('));
    const int textWidth = QFontMetrics(tree->font()).horizontalAdvance(item->text(0));
    QVERIFY(tree->columnWidth(0) >= textWidth);
    QScrollBar* bar = tree->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QVERIFY(bar->isVisible());
}

void TestLayout::destinationLabelReadable()
{
    TZelmoraWindows w = StartWindows(true);
    TForm1* form = w.Form1.get();
    Control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
    SettleLayout();
    auto* label = Control<QLabel>(form, "lbCHfiles");
#ifdef Q_OS_WIN
    QCOMPARE(label->text(), QStringLiteral("c:\\*.*"));
#else
    // No drive letters here: "c:\" would be a folder name, not "no folder".
    QCOMPARE(label->text(), QStringLiteral("(no folder chosen)"));
#endif
    // The text colour against what is really painted behind it, at least 4.5:1.
    const QImage shot = label->grab().toImage();
    const QColor background = shot.pixelColor(shot.width() - 1, shot.height() - 1);
    const QColor text = label->palette().color(QPalette::WindowText);
    const double ratio = ContrastRatio(text, background);
    QVERIFY2(ratio >= 4.5,
        qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(ratio)));
}

void TestLayout::aboutTitleClearOfVersionPlate()
{
    TZelmoraWindows w = StartWindows(false);
    TfrmAboutReg* about = w.frmAboutReg.get();
    QTRY_VERIFY(about->isVisible());
    auto* title = Control<QLabel>(about, "Label1");
    auto* version = Control<QLabel>(about, "lbVer");
    const QRect plate = TfrmAboutReg::VersionPlate();
    // The plate is where the header picture draws it, and the version sits on it.
    const QImage shot = about->grab().toImage();
    QCOMPARE(shot.pixelColor(plate.left() + 3, plate.center().y()), QColor(0xea, 0xf3, 0xff));
    QVERIFY(plate.contains(version->geometry()));
    QVERIFY(QFontMetrics(version->font()).horizontalAdvance(version->text()) <= version->width());
    // The title's drawn text, with whatever font the system gave, ends before the plate.
    const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
    const QRect drawn(title->pos(), QSize(textWidth, title->height()));
    QVERIFY2(drawn.right() < plate.left(),
        qPrintable(QStringLiteral("title ends at %1, plate starts at %2")
                       .arg(drawn.right())
                       .arg(plate.left())));
    QVERIFY(title->width() >= textWidth);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
