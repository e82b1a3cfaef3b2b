/*
 * Builds the about dialog: a fixed-size white box of labels stacked top to bottom. Two of the
 * labels act as links through the dialog's own event filter. A single-shot timer started in the
 * constructor calls PlaySound after AudioDelayMs, and PlaySound creates the sound effect on first
 * use. Escape, F1 and double clicks are handled by the key and mouse overrides.
 */
#include "ui/AboutForm.h"

#include "config/InterfaceConfig.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHelp.h"
#include "ui/ProgramWeb.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>

const QString TAboutForm::Version = QStringLiteral("2017.2");
const QDate TAboutForm::ReleaseDate(2017, 4, 24);

namespace {
// QSoundEffect volume runs from 0.0 to 1.0, so this is a fifth of full volume.
constexpr float SoundVolume = 0.2f;

// An empty color leaves the label on the dialog's palette. Any other value becomes the label's
// text color through a style sheet.
QLabel* MakeLabel(const QString& name, Qt::Alignment alignment, const QString& color = {})
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(alignment);
    if (!color.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return label;
}
} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , ProgramNameLabel(MakeLabel(QStringLiteral("ProgramNameLabel"), Qt::AlignHCenter))
    , VersionLabel(MakeLabel(QStringLiteral("VersionLabel"), Qt::AlignRight, QStringLiteral("grey")))
    , ReleaseDateLabel(MakeLabel(QStringLiteral("ReleaseDateLabel"), Qt::AlignRight, QStringLiteral("grey")))
    , WebsiteLabel(MakeLabel(QStringLiteral("WebsiteLabel"), Qt::AlignHCenter, QStringLiteral("blue")))
    , EmailLabel(MakeLabel(QStringLiteral("EmailLabel"), Qt::AlignHCenter, QStringLiteral("blue")))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("Tovel Editor - About"));
    // The palette's window color is painted only when auto-fill is on, so this is what makes the
    // white background show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    ProgramNameLabel->setText(QStringLiteral("Tovel Editor"));
    QFont nameFont(QStringLiteral("Verdana"));
    nameFont.setPixelSize(29);
    ProgramNameLabel->setFont(nameFont);
    VersionLabel->setText(tr("version %1").arg(Version));
    // The configured language is turned into a locale name with underscores in place of hyphens.
    // The release date is then written in that locale's long format.
    const QLocale culture(QString(TInterfaceConfig::Values.Language).replace(u'-', u'_'));
    ReleaseDateLabel->setText(culture.toString(ReleaseDate, QLocale::LongFormat));
    WebsiteLabel->setText(TProgramWeb::WebsiteAddress);
    WebsiteLabel->setToolTip(tr("Click here to open the Tovel Editor program website and then close this dialog."));
    EmailLabel->setText(TProgramWeb::SupportEmail);
    EmailLabel->setToolTip(tr("Click here to open your default email program in order to write an email asking for "
                              "Tovel Editor information, support, etc."));
    for (QLabel* link : {WebsiteLabel, EmailLabel}) {
        link->setCursor(Qt::PointingHandCursor);
        // The dialog filters both labels' events, so releases on them reach eventFilter below.
        link->installEventFilter(this);
    }
    auto* rights = MakeLabel(QStringLiteral("RightsLabel"), Qt::AlignHCenter);
    rights->setText(tr("Copyright \u00A9 the Tovel Editor developers. Free to use, copy and share."));
    rights->setWordWrap(true);
    QFont rightsFont(QStringLiteral("Verdana"));
    rightsFont.setPixelSize(11);
    rights->setFont(rightsFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(ProgramNameLabel);
    layout->addWidget(VersionLabel);
    layout->addWidget(ReleaseDateLabel);
    layout->addSpacing(12);
    layout->addWidget(WebsiteLabel);
    layout->addWidget(EmailLabel);
    layout->addSpacing(12);
    layout->addWidget(rights);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This is a one-shot timer started at once, so the tune is due AudioDelayMs after the box is
    // built.
    AudioTimer.setInterval(AudioDelayMs);
    AudioTimer.setSingleShot(true);
    connect(&AudioTimer, &QTimer::timeout, this, &TAboutForm::PlaySound);
    AudioTimer.start();
}

bool TAboutForm::PlaySound()
{
    // Stopping the timer keeps a direct call from being followed by a second play when the timer
    // fires.
    AudioTimer.stop();
    // No output device, no sound: nothing for the user to hear or be told.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    // The effect is built once and reused. Q_INIT_RESOURCE registers the compiled-in resources so
    // the qrc: source can be found.
    if (!FSound) {
        Q_INIT_RESOURCE(TovelSounds);
        FSound = new QSoundEffect(this);
        FSound->setSource(QUrl(QStringLiteral("qrc:/sounds/About.wav")));
        FSound->setVolume(SoundVolume);
    }
    FSound->play();
    return true;
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on one of the two link labels is handled and consumed. Everything
    // else goes to QDialog.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == WebsiteLabel) {
            // The error, if any, was told; the box closes either way.
            TProgramWeb::OpenWeb();
            accept();
            return true;
        }
        if (watched == EmailLabel) {
            // The email label opens a mailto: link in the default mail program and, unlike the
            // website label, leaves the box open.
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + TProgramWeb::SupportEmail));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape rejects the box on key release. F1 opens help, and if that fails and a TI18nModule
    // instance exists, an error is shown.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        if (!TProgramHelp::Open())
            if (TI18nModule* i18n = TI18nModule::Instance())
                i18n->ShowError(tr("Missing program help! Reinstall Tovel Editor!"));
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void TAboutForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, then a double click on the dialog accepts and closes it.
    QDialog::mouseDoubleClickEvent(event);
    accept();
}
