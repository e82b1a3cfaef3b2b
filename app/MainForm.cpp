#include "app/MainForm.h"

#include "app/AppInstances.h"
#include "app/CommandGuard.h"
#include "app/ManagerModule.h"
#include "app/RecoveryOffer.h"
#include "app/Shortcuts.h"
#include "base/SaveBackup.h"
#include "app/WindowPlacement.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"
#include "plugins/PluginCommands.h"
#include "ui/I18nModule.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {
TMainForm* Singleton = nullptr;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };
} // namespace

TMainForm::TMainForm(const QStringList& commandLine, QWidget* parent)
    : QMainWindow(parent)
    , FCommandLine(commandLine)
    , FInstances(new TAppInstances(InstancesIdentifier(), TGeneralConfig::GetUserConfigDir(), this))
{
    Singleton = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Tovel Editor"));

    FIsSecondCopy = FInstances->ForwardOrRegister(commandLine);
    if (FInstances->OwnerUnreachable())
        TI18nModule::Instance()->MessageDlg(
            tr("Another copy of Tovel Editor is running with this configuration but does not answer. "
               "Start it again once that copy responds."),
            TMessageKind::Warning, QMessageBox::Ok);
    if (!FIsSecondCopy)
        FormCreate();
}

TMainForm::~TMainForm()
{
    delete FManager;
    if (Singleton == this)
        Singleton = nullptr;
}

TMainForm* TMainForm::Instance()
{
    return Singleton;
}

QString TMainForm::InstancesIdentifier()
{
    return QStringLiteral("5D0C9A3E71B24F68A2E4C7D19B3F0E85");
}

void TMainForm::FormCreate()
{
    // Placed before it shows, so the first activation does not move it.
    RestorePlacement();
    setAcceptDrops(true);
    FInstances->SetActive(TBehaviourConfig::Values.ReuseInstance);
    connect(FInstances, &TAppInstances::ReceiveCmdLine, this, &TMainForm::InstancesReceiveCmdLine);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!FActivated)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::ReportUnfinishedSaves()
{
    for (const TSaveBackup::TLeftover& leftover : TSaveBackup::TakeLeftovers())
        TI18nModule::Instance()->ShowWarning(tr("The program ended while saving \"%1\", so that file may be incomplete. "
                                                "Its content from before that save is kept in \"%2\".")
                                                 .arg(leftover.Original, leftover.Copy));
}

void TMainForm::FormActivate()
{
    if (FActivated)
        return;
    FActivated = true;

    RestorePlacement();
    // What an abnormal end of an earlier run left: the plug-in to blame is
    // asked about before the plug-ins load.
    TRecoveryOffer recovery(TGeneralConfig::GetUserConfigDir());
    recovery.OfferPluginDeactivation();
    FManager = new TManagerModule(this);
    TCommandGuard::TScope command(*FManager->CommandGuard());
    // Every commands class has added its actions by now.
    TShortcuts::Load(*FManager->MainActions());
    TShortcuts::WarnClashes(*FManager->MainActions(), FManager->MainMenu());
    // Menu captions, and so their mnemonics, follow the language.
    if (TI18nModule* i18n = TI18nModule::Instance())
        connect(
            i18n, &TI18nModule::LanguageChanged, FManager,
            [manager = FManager] { TShortcuts::WarnClashes(*manager->MainActions(), manager->MainMenu()); },
            Qt::QueuedConnection);
    recovery.OfferDocuments(*FManager);

    if (TBehaviourConfig::Values.FirstRun) {
        FManager->CreateFromFirstRun();
    } else {
        FManager->CreateFromSessionFiles();
        FManager->CreateFromClipboard();
        FManager->CreateFromCommandLine(FCommandLine);
    }
    if (FManager->EditorModules().isEmpty())
        FManager->CreateNewEditor();

    for (const QStringList& parameters : std::exchange(FPendingCommandLines, {}))
        FManager->CreateFromNewInstance(parameters);
    FManager->PluginCommands()->InitializePlugins();
    ReportUnfinishedSaves();
    ReportDamagedSettings();
}

void TMainForm::ReportDamagedSettings()
{
    for (const TGeneralConfig::TDamagedFile& damaged : TGeneralConfig::TakeDamagedFiles()) {
        const QString text = damaged.Copy.isEmpty()
            ? tr("The settings file \"%1\" is damaged. What could be read from it is used, and defaults stand "
                 "for the rest. No copy of it could be kept.").arg(damaged.File)
            : tr("The settings file \"%1\" is damaged. What could be read from it is used, and defaults stand "
                 "for the rest. The file as it was is kept in \"%2\".").arg(damaged.File, damaged.Copy);
        TI18nModule::Instance()->ShowWarning(text);
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A close that arrives inside a command (from a question's or a progress
    // loop's events) stops a long open and comes back when the command ends.
    if (FManager && FManager->CommandGuard()->CommandRunning()) {
        event->ignore();
        FManager->SetCancelOpenFiles(true);
        FManager->CommandGuard()->WhenIdle([this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Files that came while the user answered (forwarded by another copy,
    // dropped) were asked for after the close: the program stays for them,
    // with the documents the user let go closed.
    if (FManager && FManager->CommandGuard()->Waiting() > 0) {
        FManager->SetClosingProgram(false);
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::FormCloseQuery()
{
    if (!FManager)
        return true;
    TCommandGuard::TScope command(*FManager->CommandGuard());
    FManager->SetClosingProgram(true);
    const bool closed = FManager->CloseAll();
    if (!closed)
        FManager->SetClosingProgram(false);
    return closed;
}

void TMainForm::FormClose()
{
    delete std::exchange(FManager, nullptr);
}

void TMainForm::RestorePlacement()
{
    // Without stored bounds the window takes the default ones, not whatever
    // size its contents happen to ask for.
    const bool stored = TInterfaceConfig::Values.LoadMainFormPos;
    const TInterfaceConfig::TValues defaults;
    const TInterfaceConfig::TValues& values = stored ? TInterfaceConfig::Values : defaults;
    // The bounds are the client area's, as stored: the frame is the window
    // manager's, and its size may not be known yet. Far-out values are bad
    // ones; bounded, they cannot overflow.
    const auto bounded = [](int value) { return std::clamp(value, -1'000'000, 1'000'000); };
    const QRect bounds(bounded(values.Left), bounded(values.Top), bounded(values.Width), bounded(values.Height));
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect fitted = TWindowPlacement::FitToScreens(bounds.marginsAdded(frame), TWindowPlacement::AvailableAreas());
    setGeometry(fitted.marginsRemoved(frame));
    // A window minimised at exit comes back normal.
    if (stored && TInterfaceConfig::Values.WindowState == wsMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::StorePlacement(bool inFullScreen) const
{
    if (!TInterfaceConfig::Values.LoadMainFormPos)
        return;
    const Qt::WindowStates state = windowState();
    // Maximised and full-screen windows keep the last normal bounds.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !inFullScreen) {
        const QRect bounds = geometry();
        TInterfaceConfig::Values.Top = bounds.y();
        TInterfaceConfig::Values.Left = bounds.x();
        TInterfaceConfig::Values.Width = bounds.width();
        TInterfaceConfig::Values.Height = bounds.height();
    }
    if (inFullScreen || (state & Qt::WindowFullScreen))
        TInterfaceConfig::Values.WindowState = wsNormal;
    else if (state & Qt::WindowMinimized)
        TInterfaceConfig::Values.WindowState = wsMinimized;
    else if (state & Qt::WindowMaximized)
        TInterfaceConfig::Values.WindowState = wsMaximized;
    else
        TInterfaceConfig::Values.WindowState = wsNormal;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (FManager && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    if (!FManager)
        return;
    event->acceptProposedAction();
    FManager->OpenDropped(*event->mimeData());
}

void TMainForm::InstancesReceiveCmdLine(const QStringList& parameters)
{
    BringToFront();
    if (FManager)
        FManager->CommandGuard()->WhenIdle(
            [manager = FManager, parameters] { manager->CreateFromNewInstance(parameters); });
    else
        FPendingCommandLines.append(parameters);
}

void TMainForm::BringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
