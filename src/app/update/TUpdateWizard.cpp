/*
 * Runs one update as a state machine on FStep. Showing the dialog starts the control file fetch,
 * and CheckFinished moves to NoUpdate, Available or Failed. The Update button starts the download,
 * DownloadFinished moves to Ready, and Restart starts the package and quits. Every state change
 * goes through ShowStep, which sets the status text and which buttons and bar are shown. Each
 * click handler checks the step first, so a stale click does nothing, and errors go through
 * ShowError, which logs, shows and emits them.
 */
#include "TUpdateWizard.h"

#include "TControlFileFetch.h"
#include "TPackageDownload.h"
#include "UpdateLog.h"
#include "UpdateVersion.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The progress bar's range; 1000 steps give tenths of a percent.
constexpr int kProgressSteps = 1000;

// The picture on the left of the wizard, drawn here so that it scales with no file.
QPixmap PaintBillboard(const QSize& size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x10, 0x20, 0x60));
    gradient.setColorAt(1, QColor(0x22, 0x44, 0xff));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);

    // A downward arrow into a tray: "download and install".
    const int cx = size.width() / 2;
    // The arrow and tray are placed a third of the way down at fixed pixel offsets from the
    // horizontal centre, so they stay centred at any width.
    const int top = size.height() / 3;
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(cx, top, cx, top + 50);
    painter.drawPolyline(
        QPolygon({ QPoint(cx - 18, top + 32), QPoint(cx, top + 50), QPoint(cx + 18, top + 32) }));
    painter.drawPolyline(QPolygon({ QPoint(cx - 34, top + 54), QPoint(cx - 34, top + 70),
        QPoint(cx + 34, top + 70), QPoint(cx + 34, top + 54) }));

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRect(0, top + 90, size.width(), 60), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("Vo ZIDO\nZazidaruv"));
    return pixmap;
}

} // namespace

TUpdateWizard::TUpdateWizard(const TUpdateSettings& settings, QWidget* parent)
    : QDialog(parent)
    , FSettings(settings)
    , FFetch(new TControlFileFetch(this))
    , FDownload(new TPackageDownload(this))
    , lblStatus(new QLabel(this))
    , lblCurrentVersion(new QLabel(this))
    , lblNewVersion(new QLabel(this))
    , progressBar(new QProgressBar(this))
    , btnUpdate(new QPushButton(QStringLiteral("&Update"), this))
    , btnRestart(new QPushButton(QStringLiteral("&Restart"), this))
    , btnClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmUpdateWizard"));
    setWindowTitle(QStringLiteral("VoZIDO Zazidaruv update"));
    setModal(true);

    auto* billboard = new QLabel(this);
    billboard->setObjectName(QStringLiteral("imgBillboard"));
    billboard->setPixmap(PaintBillboard(QSize(140, 260)));

    auto* heading = new QLabel(QStringLiteral("Update of Vo ZIDO Zazidaruv"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPixelSize(15);
    heading->setFont(headingFont);

    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    // Plain text, so error texts from the network or the download are never read as markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setMinimumWidth(320);
    lblCurrentVersion->setObjectName(QStringLiteral("lblCurrentVersion"));
    lblNewVersion->setObjectName(QStringLiteral("lblNewVersion"));
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, kProgressSteps);
    progressBar->setValue(0);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnRestart->setObjectName(QStringLiteral("btnRestart"));
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnRestart);
    buttons->addWidget(btnClose);

    auto* page = new QVBoxLayout;
    page->addWidget(heading);
    page->addSpacing(8);
    page->addWidget(lblCurrentVersion);
    page->addWidget(lblNewVersion);
    page->addSpacing(8);
    page->addWidget(lblStatus);
    page->addWidget(progressBar);
    page->addStretch();
    page->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(billboard, 0, Qt::AlignTop);
    layout->addLayout(page, 1);

    connect(btnUpdate, &QPushButton::clicked, this, &TUpdateWizard::btnUpdateClick);
    connect(btnRestart, &QPushButton::clicked, this, &TUpdateWizard::btnRestartClick);
    connect(btnClose, &QPushButton::clicked, this, &TUpdateWizard::reject);
    connect(FFetch, &TControlFileFetch::Finished, this, &TUpdateWizard::CheckFinished);
    connect(FDownload, &TPackageDownload::Progress, this, &TUpdateWizard::DownloadProgress);
    connect(FDownload, &TPackageDownload::Finished, this, &TUpdateWizard::DownloadFinished);

    lblCurrentVersion->setText(QStringLiteral("Current version: ") + CurrentVersionText(FSettings));
    lblNewVersion->setText(QStringLiteral("New version: -"));
    // The first step only sets up the page; the fetch waits for showEvent.
    ShowStep(TStep::Checking, QStringLiteral("Checking for a new version..."));
}

TUpdateWizard::~TUpdateWizard() = default;

void TUpdateWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FStarted limits the check to the first show, so hiding and showing the dialog again does not
    // fetch a second time.
    if (!FStarted) {
        FStarted = true;
        StartCheck();
    }
}

void TUpdateWizard::StartCheck()
{
    AppendUpdateLog(FSettings.logFileName,
        QStringLiteral("Wizard: checking ") + FSettings.controlFileUrl.toDisplayString());
    FFetch->Start(FSettings.controlFileUrl, FSettings.checkTimeoutMs, FSettings.signingPublicKey);
}

void TUpdateWizard::CheckFinished(bool ok, const TUpdateInfo& info, const QString& error)
{
    if (!ok) {
        ShowError(QStringLiteral("The update could not be checked. ") + error);
        return;
    }
    FInfo = info;
    lblNewVersion->setText(QStringLiteral("New version: ") + info.versionText);
    // IsNewerVersion decides; a published version that is equal or older ends at NoUpdate, with
    // its number still shown.
    if (!IsNewerVersion(info.version, CurrentVersionText(FSettings))) {
        AppendUpdateLog(FSettings.logFileName,
            QStringLiteral("Wizard: published version %1 is not newer").arg(info.versionText));
        ShowStep(TStep::NoUpdate,
            QStringLiteral("You have the current version; there is nothing to update."));
        return;
    }
    AppendUpdateLog(FSettings.logFileName,
        QStringLiteral("Wizard: version %1 is available").arg(info.versionText));
    ShowStep(TStep::Available,
        QStringLiteral("Version %1 is available (%2). Press \"Update\" to download and install it.")
            .arg(info.versionText, QLocale(QLocale::English).formattedDataSize(info.packageSize)));
}

void TUpdateWizard::btnUpdateClick()
{
    // Works only from Available: a second click during the download, or a click after a failure,
    // is ignored.
    if (FStep != TStep::Available)
        return;
    progressBar->setValue(0);
    ShowStep(TStep::Downloading, QStringLiteral("Downloading the update..."));
    AppendUpdateLog(FSettings.logFileName,
        QStringLiteral("Wizard: downloading ") + FInfo.packageUrl.toDisplayString());
    FDownload->Start(
        FInfo, FSettings.downloadFolder, FSettings.transferTimeoutMs, FSettings.downloadTimeoutMs);
}

void TUpdateWizard::DownloadProgress(qint64 received, qint64 total)
{
    // received is multiplied in 64 bits before the division, so for example 921600 of 1843200
    // bytes gives 500; a total of zero or less leaves the bar as it is.
    if (total > 0)
        progressBar->setValue(int(received * kProgressSteps / total));
}

void TUpdateWizard::DownloadFinished(bool ok, const QString& packagePath, const QString& error)
{
    if (!ok) {
        // A download that failed because the user closed the wizard is only logged; the dialog is
        // already closing, so no error is shown or emitted.
        if (FCancelling)
            AppendUpdateLog(FSettings.logFileName, QStringLiteral("Wizard: ") + error);
        else
            ShowError(error);
        return;
    }
    // FPackagePath is what Restart starts and what PackagePath() returns.
    FPackagePath = packagePath;
    progressBar->setValue(kProgressSteps);
    AppendUpdateLog(FSettings.logFileName,
        QStringLiteral("Wizard: package verified: ") + QDir::toNativeSeparators(packagePath));
    ShowStep(TStep::Ready,
        QStringLiteral("The update was downloaded and verified. Press \"Restart\" to close the "
                       "program and install it."));
}

void TUpdateWizard::btnRestartClick()
{
    if (FStep != TStep::Ready)
        return;
    // A refusal keeps the step at Ready and changes only the text, so the user can press Restart
    // again later.
    if (FSettings.restartQuery && !FSettings.restartQuery()) {
        AppendUpdateLog(FSettings.logFileName, QStringLiteral("Wizard: restart not allowed"));
        lblStatus->setText(QStringLiteral("The program cannot be closed now, so the update was not "
                                          "started. Press \"Restart\" to try again."));
        return;
    }
    QString error;
    // A missing starter counts as a failed start; its error text is used when it gave one, and a
    // generic text otherwise.
    if (!FSettings.packageStarter || !FSettings.packageStarter(FPackagePath, &error)) {
        ShowError(
            error.isEmpty() ? QStringLiteral("The update package could not be started.") : error);
        return;
    }
    AppendUpdateLog(FSettings.logFileName,
        QStringLiteral("Wizard: package started, the program ends: ")
            + QDir::toNativeSeparators(FPackagePath));
    // The dialog is accepted before the quitter runs, so its modal loop is left before the program
    // is asked to end.
    accept();
    if (FSettings.quitter)
        FSettings.quitter();
}

void TUpdateWizard::reject()
{
    // FCancelling is set before Cancel, so a Finished signal that reports the cancellation, even
    // one sent at once, is only logged.
    if (FDownload->IsRunning()) {
        FCancelling = true;
        FDownload->Cancel();
    }
    QDialog::reject();
}

void TUpdateWizard::ShowError(const QString& error)
{
    AppendUpdateLog(FSettings.logFileName, QStringLiteral("Wizard: ") + error);
    ShowStep(TStep::Failed, error);
    emit UpdateError(error);
}

void TUpdateWizard::ShowStep(TStep step, const QString& status)
{
    FStep = step;
    lblStatus->setText(status);
    QPalette palette = lblStatus->palette();
    // The palette is set on every step, so leaving Failed brings back the window's own text colour
    // instead of keeping the red.
    palette.setColor(QPalette::WindowText,
        step == TStep::Failed ? QColor(0xc0, 0x00, 0x00)
                              : this->palette().color(QPalette::WindowText));
    lblStatus->setPalette(palette);

    // Update stays visible but disabled during the download, Restart appears only at Ready, and
    // the bar is shown from the download onward.
    btnUpdate->setVisible(step == TStep::Available || step == TStep::Downloading);
    btnUpdate->setEnabled(step == TStep::Available);
    btnRestart->setVisible(step == TStep::Ready);
    progressBar->setVisible(step == TStep::Downloading || step == TStep::Ready);
    // While work is pending the close button reads Cancel; it leads to reject, which also stops a
    // running download.
    const bool busy
        = step == TStep::Checking || step == TStep::Available || step == TStep::Downloading;
    btnClose->setText(busy ? QStringLiteral("Cancel") : QStringLiteral("Close"));
    // At the two steps that have a next action, Enter triggers that action's button.
    if (step == TStep::Available)
        btnUpdate->setDefault(true);
    else if (step == TStep::Ready)
        btnRestart->setDefault(true);
}
