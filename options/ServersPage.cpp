/*
 * Edits the stored FTP host records on top of the record-list page. ShowRecord loads a host from
 * TRemoteConfig into the boxes, Boxes gathers them back into a TRemoteData, and SaveRecord and
 * DeleteRecord hand the work to TRemoteConfig. Typing in the host or user name reruns
 * UpdateButtons, which ties the connection-test button to Save's state. ConnectionTest runs
 * TRemoteConnectionTest with the boxes' current values, saved or not, while the page is disabled
 * and FTesting is set.
 */
#include "options/ServersPage.h"

#include "remote/RemoteConnectionTest.h"
#include "ui/I18nModule.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

namespace {
// The port the spin box starts at and returns to in ClearBoxes.
const int DefaultPort = 21;
} // namespace

TServersPage::TServersPage(TCommandGuard* guard, QWidget* parent)
    : TRecordListPage(tr("FTP servers"), tr("FTP server"), parent)
    , HostNameEdit(new QLineEdit(BoxesArea))
    , HostPortEdit(new QSpinBox(BoxesArea))
    , UserNameEdit(new QLineEdit(BoxesArea))
    , UserPassEdit(new QLineEdit(BoxesArea))
    , ShowPassCheckBox(new QCheckBox(tr("Show"), BoxesArea))
    , InitDirEdit(new QLineEdit(BoxesArea))
    , ConnectionTestButton(new QPushButton(tr("Connection test"), RecordGroup))
    , FGuard(guard)
{
    setObjectName(QStringLiteral("ServersPage"));
    RecordsList->setObjectName(QStringLiteral("ServersList"));
    HostNameEdit->setObjectName(QStringLiteral("HostNameEdit"));
    HostNameEdit->setPlaceholderText(QStringLiteral("ftp.example.com"));
    HostPortEdit->setObjectName(QStringLiteral("HostPortEdit"));
    // Any port the control connection can use.
    HostPortEdit->setRange(0, 65535);
    HostPortEdit->setValue(DefaultPort);
    UserNameEdit->setObjectName(QStringLiteral("UserNameEdit"));
    UserNameEdit->setPlaceholderText(tr("Your user name"));
    UserPassEdit->setObjectName(QStringLiteral("UserPassEdit"));
    UserPassEdit->setPlaceholderText(tr("Your user password"));
    UserPassEdit->setEchoMode(QLineEdit::Password);
    UserPassEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    ShowPassCheckBox->setObjectName(QStringLiteral("ShowPassCheckBox"));
    InitDirEdit->setObjectName(QStringLiteral("InitDirEdit"));
    InitDirEdit->setPlaceholderText(QStringLiteral("/"));
    ConnectionTestButton->setObjectName(QStringLiteral("ConnectionTestButton"));
    // AddButton places the test button before New in the shared button row.
    AddButton(ConnectionTestButton);

    auto* password = new QHBoxLayout;
    password->addWidget(UserPassEdit, 1);
    password->addWidget(ShowPassCheckBox);
    auto* boxes = new QFormLayout(BoxesArea);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addRow(tr("Host name"), HostNameEdit);
    boxes->addRow(tr("Host port"), HostPortEdit);
    boxes->addRow(tr("User name"), UserNameEdit);
    boxes->addRow(tr("User password"), password);
    boxes->addRow(tr("Initial directory"), InitDirEdit);

    // Switching the echo mode also puts the focus back in the password box, so typing goes on
    // there.
    connect(ShowPassCheckBox, &QCheckBox::toggled, this, [this](bool show) {
        UserPassEdit->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
        UserPassEdit->setFocus();
    });
    // Only the two fields CanSave checks are watched; the port, password and directory do not
    // affect the buttons.
    connect(HostNameEdit, &QLineEdit::textChanged, this, &TServersPage::UpdateButtons);
    connect(UserNameEdit, &QLineEdit::textChanged, this, &TServersPage::UpdateButtons);
    connect(ConnectionTestButton, &QPushButton::clicked, this, &TServersPage::ConnectionTest);
    // Fill comes last, after the boxes and connections exist, because it calls this class's
    // ClearBoxes, ShowRecord and UpdateButtons.
    Fill(TRemoteConfig::GetAllHostIDs());
}

TRecordListPage::TTexts TServersPage::Texts() const
{
    return {tr("Tovel Editor - Remote hosts"), tr("Write the new remote host name"),
            tr("A remote host with the name \"%1\" already exists"),
            tr("Confirm you want to delete the \"%1\" remote host?")};
}

TRemoteData TServersPage::Boxes() const
{
    TRemoteData host;
    host.InitDir = InitDirEdit->text();
    host.UserName = UserNameEdit->text();
    host.UserPass = UserPassEdit->text();
    host.HostName = HostNameEdit->text();
    host.HostPort = HostPortEdit->value();
    return host;
}

void TServersPage::ShowRecord(const QString& id)
{
    const TRemoteData host = TRemoteConfig::GetDataByHostID(id);
    HostNameEdit->setText(host.HostName);
    HostPortEdit->setValue(host.HostPort);
    UserNameEdit->setText(host.UserName);
    UserPassEdit->setText(host.UserPass);
    InitDirEdit->setText(host.InitDir);
}

void TServersPage::ClearBoxes()
{
    HostNameEdit->clear();
    HostPortEdit->setValue(DefaultPort);
    UserNameEdit->clear();
    UserPassEdit->clear();
    InitDirEdit->clear();
}

bool TServersPage::CanSave() const
{
    // Names of spaces only count as empty; for example, a host name of "  " keeps Save disabled.
    return !HostNameEdit->text().trimmed().isEmpty() && !UserNameEdit->text().trimmed().isEmpty();
}

void TServersPage::UpdateButtons()
{
    TRecordListPage::UpdateButtons();
    // The test is enabled exactly when Save is: a name is selected and the host and user name are
    // filled.
    ConnectionTestButton->setEnabled(SaveButton->isEnabled());
}

bool TServersPage::SaveRecord(const QString& id)
{
    return TRemoteConfig::SaveHostData(id, Boxes());
}

bool TServersPage::DeleteRecord(const QString& id)
{
    return TRemoteConfig::DeleteHostByID(id);
}

QWidget* TServersPage::FirstBox() const
{
    return HostNameEdit;
}

void TServersPage::ConnectionTest()
{
    // FTesting refuses a call that arrives while Run lets events through; a missing selection or
    // missing fields also end it.
    if (FTesting || SelectedID().isEmpty() || !CanSave())
        return;
    // A blank initial directory is filled before the test with what
    // TRemoteConnectionTest::InitialDirectory gives for these values, so the box shows it and a
    // later Save keeps it.
    if (InitDirEdit->text().trimmed().isEmpty())
        InitDirEdit->setText(TRemoteConnectionTest::InitialDirectory(Boxes()));
    // The test lets events run: a second test, a delete or a change of the
    // boxes would pull the host from under it.
    QString message;
    bool connected = false;
    {
        FTesting = true;
        setEnabled(false);
        // The guard enables the page again and clears FTesting when the block ends, also when Run
        // leaves by an exception.
        const auto done = qScopeGuard([this] {
            setEnabled(true);
            FTesting = false;
        });
        // Boxes() is read after the directory was filled in, so the test uses it.
        connected = TRemoteConnectionTest::Run(Boxes(), &message, FGuard);
    }
    if (connected)
        TI18nModule::Instance()->ShowInformation(message);
    else
        TI18nModule::Instance()->ShowError(message);
}
