#include "TBuilderPage.h"

#include "FormControls.h"
#include "TAnchorLayout.h"
#include "TMenuTreeEditor.h"
#include "VqAppTools.h"
#include "menu/MenuText.h"
#include "menu/TMenuTree.h"
#include "project/SampleMenus.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using A = TAnchorLayout;

// The page's designed size, which the rectangles below are pixels of.
const QSize kPageDesign(459, 461);
const QColor kEditorColor(255, 255, 244);
// Where a finding about a project file keeps that file's path.
constexpr int kFileRole = Qt::UserRole + 1;

QPlainTextEdit* NewHiddenMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->hide();
    return memo;
}

QIcon SeverityIcon(TSeverity severity)
{
    // Made once: a long list asks for them many times.
    static const QIcon icons[] = {
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation),
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical),
    };
    return icons[std::clamp(int(severity), 0, 2)];
}

// The local menu file a drag carries, or empty when it carries none (or several).
QString DroppedMenuFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
        return QString();
    return QDir::toNativeSeparators(url.toLocalFile());
}

} // namespace

TBuilderPage::TBuilderPage(QTreeWidget* tree, TVqFormSR* store, QWidget* parent)
    : QWidget(parent)
    , FStore(store)
    , FTree(tree)
{
    setObjectName(QStringLiteral("TabSheet1"));
    BuildControls();
    BuildEditor();
    FTreeEditor = new TMenuTreeEditor(FTree, FEditor, this);
    connect(FTreeEditor, &TMenuTreeEditor::Edited, this, &TBuilderPage::TreeEdited);
    connect(FTreeEditor, &TMenuTreeEditor::Refused, this, &TBuilderPage::TreeEditRefused);

    connect(FVisualCheckButton, &QToolButton::clicked, this, &TBuilderPage::VisualCheckClick);
    connect(FOpenButton, &QToolButton::clicked, this, &TBuilderPage::OpenMenu);
    connect(FSaveButton, &QToolButton::clicked, this, &TBuilderPage::SaveMenuAs);
    connect(FFirstSampleButton, &QPushButton::clicked, this,
        [this] { LoadSample(false, FirstSampleMenuText()); });
    connect(FSecondSampleButton, &QPushButton::clicked, this,
        [this] { LoadSample(true, SecondSampleMenuText()); });
    connect(FClearButton, &QPushButton::clicked, this, &TBuilderPage::ClearClick);
    connect(FEditor, &QPlainTextEdit::textChanged, this, &TBuilderPage::EditorChange);
    connect(FProblems, &QTreeWidget::itemClicked, this, &TBuilderPage::ProblemsItemClick);
    FEditor->viewport()->installEventFilter(this);
    BuildRecentFilesMenu();
}

QTreeWidget* TBuilderPage::NewMenuTree(QWidget* treeSide)
{
    auto* layout = new QVBoxLayout(treeSide);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* tree = new QTreeWidget(treeSide);
    tree->setObjectName(QStringLiteral("TreeView1"));
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFont(PixelFont(QStringLiteral("Verdana"), 13));
    tree->setIndentation(19);
    tree->setMouseTracking(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long items keep their whole text (the function numbers at the end): the column is as
    // wide as its widest item and the tree scrolls sideways.
    tree->setTextElideMode(Qt::ElideNone);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The selection stays visible without focus.
    QPalette pal = tree->palette();
    pal.setColor(
        QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
        pal.color(QPalette::Active, QPalette::HighlightedText));
    tree->setPalette(pal);
    layout->addWidget(tree);
    return tree;
}

void TBuilderPage::BuildControls()
{
    FVisualCheckButton = new QToolButton(this);
    FVisualCheckButton->setObjectName(QStringLiteral("AdvGlowButton2"));
    FVisualCheckButton->setText(QStringLiteral("Visual check"));
    FVisualCheckButton->setCursor(Qt::PointingHandCursor);
    FVisualCheckMenu = new QMenu(FVisualCheckButton);
    FVisualCheckMenu->setObjectName(QStringLiteral("PopupMenu1"));
    FEnglishOnlyAction = FVisualCheckMenu->addAction(QStringLiteral("Use only EN alphabet"));
    FEnglishOnlyAction->setObjectName(QStringLiteral("UseonlyENalphabet1"));
    FEnglishOnlyAction->setCheckable(true);
    FEnglishOnlyAction->setChecked(false);
    FVisualCheckButton->setMenu(FVisualCheckMenu);
    FVisualCheckButton->setPopupMode(QToolButton::MenuButtonPopup);
    FVisualCheckButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    FOpenButton = NewIconButton(
        this, "AdvGlowButton4", QStringLiteral("icon_open"), QStringLiteral("Open a menu project"));
    FSaveButton = NewIconButton(this, "AdvGlowButton3", QStringLiteral("icon_save"),
        QStringLiteral("Save the menu project"));
    FFirstSampleButton = NewButton(this, "AdvGlowButton8", QStringLiteral("Test data1"));
    FSecondSampleButton = NewButton(this, "AdvGlowButton1", QStringLiteral("Test data2"));
    FClearButton = NewButton(this, "btnClear", QStringLiteral("clear"));

    FEditorPanel = NewPanel(this, "Panel5", QColor(160, 176, 200), false);
    FEditorPanel->setFrameStyle(QFrame::Box | QFrame::Plain);

    // The open button is wider than designed: its drop-down part offers the recent files.
    Place(new TAnchorLayout(this, kPageDesign),
        {
            { FVisualCheckButton, QRect(3, 3, 113, 25) },
            { FOpenButton, QRect(123, 3, 44, 25) },
            { FSaveButton, QRect(172, 3, 30, 25) },
            { FFirstSampleButton, QRect(264, 4, 67, 25), A::kTopRight },
            { FSecondSampleButton, QRect(334, 4, 67, 25), A::kTopRight },
            { FClearButton, QRect(413, 3, 37, 25), A::kTopRight },
            { FEditorPanel, QRect(0, 35, 459, 426), A::kAll },
        });
}

void TBuilderPage::BuildEditor()
{
    auto* panelLayout = new QVBoxLayout(FEditorPanel);
    panelLayout->setContentsMargins(1, 1, 1, 1);

    FEditor = new QPlainTextEdit(FEditorPanel);
    FEditor->setObjectName(QStringLiteral("Memo"));
    FEditor->setFrameShape(QFrame::NoFrame);
    FEditor->setFont(PixelFont(QStringLiteral("Courier New"), 13));
    FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    FEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FEditor->setPalette(WithColor(FEditor->palette(), QPalette::Base, kEditorColor));
    panelLayout->addWidget(FEditor);

    // The findings of the last check: severity, line, message; hidden while there are none.
    FProblems = new QTreeWidget(FEditorPanel);
    FProblems->setObjectName(QStringLiteral("lvProblems"));
    FProblems->setColumnCount(3);
    FProblems->setHeaderLabels(
        { QStringLiteral("Severity"), QStringLiteral("Line"), QStringLiteral("Message") });
    FProblems->setRootIsDecorated(false);
    FProblems->setUniformRowHeights(true);
    FProblems->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    FProblems->setColumnWidth(0, 80);
    FProblems->setColumnWidth(1, 40);
    FProblems->setMaximumHeight(96);
    FProblems->hide();
    panelLayout->addWidget(FProblems);

    FSecondSampleHolder = NewHiddenMemo(this, "Memo1");
    FFirstSampleHolder = NewHiddenMemo(this, "Memo2");
    FSpareSampleHolder = NewHiddenMemo(this, "Memo1b");
}

QString TBuilderPage::EditorText() const
{
    // toPlainText() already maps no-break spaces and separators; EditorPlainText() is the
    // same rule in the core, which the command line applies to what it reads.
    return EditorPlainText(FEditor->toPlainText());
}

QTextDocument* TBuilderPage::TextDocument() const
{
    return FEditor->document();
}

void TBuilderPage::ReplaceEditorText(const QString& text, bool markSaved)
{
    QTextDocument* document = FEditor->document();
    const bool wasModified = document->isModified();
    // One edit block: one step that Ctrl+Z takes back, with the history before it kept.
    if (FEditor->toPlainText() != text) {
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        cursor.endEditBlock();
        FEditor->moveCursor(QTextCursor::Start);
    }
    // Text derived from saved text (a Visual check of an opened file) loses nothing.
    if (markSaved || !wasModified)
        document->setModified(false);
}

bool TBuilderPage::IsMenuModified() const
{
    return FEditor->document()->isModified();
}

void TBuilderPage::ClearEditor()
{
    const bool wasModified = IsMenuModified();
    ReplaceEditorText(QString(), false);
    if (wasModified || !FMenuFileName.isEmpty())
        FEditor->document()->setModified(true);
}

void TBuilderPage::SetEditorColor(const QColor& color)
{
    // The viewport paints the background; under the window's style sheet it keeps a palette
    // of its own instead of taking the editor's, so both get the colour.
    for (QWidget* w : { static_cast<QWidget*>(FEditor), FEditor->viewport() }) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, color);
        w->setPalette(pal);
    }
}

void TBuilderPage::FocusEditor()
{
    FEditor->setFocus();
}

bool TBuilderPage::EnglishOnly() const
{
    return FEnglishOnlyAction->isChecked();
}

QString TBuilderPage::HeldSample(bool second, const QString& sample)
{
    QPlainTextEdit* holder = second ? FSecondSampleHolder : FFirstSampleHolder;
    holder->setPlainText(sample);
    return holder->toPlainText();
}

void TBuilderPage::ShowTree(
    const TMenuTree& tree, const std::vector<int>& nodeLines, int selectLine, bool keepSelection)
{
    FTreeEditor->ShowTree(tree, nodeLines, selectLine, keepSelection);
}

void TBuilderPage::RevealTree()
{
    FTree->expandAll();
    if (QTreeWidgetItem* current = FTree->currentItem())
        FTree->scrollToItem(current);
}

void TBuilderPage::ShowProblems(const TFindings& findings)
{
    // The same findings again (the text changed within a line): the list and the underlines,
    // which move with the text, stay.
    if (findings == FShownFindings)
        return;
    FShownFindings = findings;
    FProblems->setUpdatesEnabled(false);
    // The rows are reused: a long list that changes a little changes only those rows.
    if (findings.isEmpty())
        FProblems->clear();
    while (FProblems->topLevelItemCount() > findings.size())
        delete FProblems->takeTopLevelItem(FProblems->topLevelItemCount() - 1);
    FLineProblems.clear();
    QList<QTextEdit::ExtraSelection> underlines;
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const TFinding& f = findings.at(i);
        const QTextBlock block = FEditor->document()->findBlockByNumber(f.line - 1);
        if (f.file.isEmpty() && f.line > 0 && block.isValid()) {
            // A wavy line under the item: red for an error, orange for a warning.
            QTextEdit::ExtraSelection underline;
            underline.cursor = QTextCursor(block);
            underline.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            underline.format.setUnderlineColor(f.severity == TSeverity::Error ? QColor(220, 0, 0)
                    : f.severity == TSeverity::Warning                        ? QColor(230, 140, 0)
                                                       : QColor(0, 120, 215));
            underlines << underline;
            FLineProblems[f.line - 1]
                << SeverityName(f.severity) + QStringLiteral(": ") + f.message;
        }
        QTreeWidgetItem* item = i < FProblems->topLevelItemCount() ? FProblems->topLevelItem(int(i))
                                                                   : new QTreeWidgetItem(FProblems);
        const QString message
            = f.file.isEmpty() ? f.message : f.file + QStringLiteral(": ") + f.message;
        if (item->text(0) == SeverityName(f.severity) && item->text(2) == message
            && item->data(0, kFileRole).toString() == f.file
            && item->data(0, Qt::UserRole).toInt() == (f.file.isEmpty() ? f.line : 0))
            continue;
        item->setIcon(0, SeverityIcon(f.severity));
        item->setText(0, SeverityName(f.severity));
        item->setText(1, f.line > 0 ? QString::number(f.line) : QString());
        item->setText(2, message);
        item->setToolTip(2,
            item->text(2)
                + (f.file.isEmpty() ? QString() : QStringLiteral("\n(click to open the file)")));
        item->setData(0, Qt::UserRole, f.file.isEmpty() ? f.line : 0);
        item->setData(0, kFileRole, f.file);
    }
    FProblems->setVisible(!findings.isEmpty());
    FProblems->setUpdatesEnabled(true);
    FEditor->setExtraSelections(underlines);
}

QString TBuilderPage::ProblemsOfLine(int line) const
{
    return FLineProblems.value(line).join(u'\n');
}

void TBuilderPage::ProblemsItemClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A finding about a file of the project (a kept user file) opens that file.
    const QString file = item->data(0, kFileRole).toString();
    if (!file.isEmpty()) {
        if (QFileInfo(file).isFile())
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    const int line = item->data(0, Qt::UserRole).toInt();
    const QTextBlock block = FEditor->document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    FEditor->setTextCursor(cursor);
    FEditor->setFocus();
}

void TBuilderPage::BuildRecentFilesMenu()
{
    // The open button's drop-down part offers the last files.
    FRecentMenu = new QMenu(FOpenButton);
    FRecentMenu->setObjectName(QStringLiteral("RecentFilesMenu"));
    FOpenButton->setMenu(FRecentMenu);
    FOpenButton->setPopupMode(QToolButton::MenuButtonPopup);
    // The style's rules for split buttons go by the popup mode: apply them again.
    FOpenButton->style()->unpolish(FOpenButton);
    FOpenButton->style()->polish(FOpenButton);
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TBuilderPage::FillRecentMenu);
    FillRecentMenu();
}

bool TBuilderPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEditor->viewport() && EditorEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TBuilderPage::EditorEvent(QEvent* event)
{
    // Resting on a line with findings shows them.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ProblemsOfLine(FEditor->cursorForPosition(help->pos()).blockNumber());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, FEditor->viewport());
        return true;
    }
    // A menu file dragged onto the editor opens (text dragged within it still moves text).
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedMenuFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedMenuFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Opened once the drop has finished: the question may need a modal window.
        QMetaObject::invokeMethod(
            this, [this, path] { OpenMenuFile(path); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}
