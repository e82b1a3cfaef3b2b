#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TPluginsModule;

// One plug-in's name, author, description and contact links, and the way to
// its own options dialog. Closes with Accepted when the user asks for the
// options, Rejected otherwise.
class TPluginAboutForm : public QDialog
{
    Q_OBJECT

public:
    TPluginAboutForm(TPluginsModule* plugins, QWidget* parent = nullptr);

    // Fills the dialog for plug-in `pluginId`; false when there is none.
    bool SetPluginID(int pluginId);
    int PluginID() const { return FPluginID; }

    // Shows plug-in `pluginId`'s dialog and, when the user asked for its
    // options and it still has them, tells it to show them. A missing
    // plug-in is reported.
    static void Execute(TPluginsModule* plugins, int pluginId, QWidget* parent = nullptr);

    QLabel* PluginNameLabel;
    QLabel* AuthorName;
    QLabel* PluginDescriptionLabel;
    QLabel* WebsiteLabel;
    QLabel* EmailLabel;
    QPushButton* OptionsButton;
    QPushButton* CloseButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenLink(const QString& target);
    void ElideLabels();

    TPluginsModule* FPlugins;
    int FPluginID = 0;
    // The full texts of the labels that may show them cut.
    QString FName;
    QString FAuthor;
    QString FWebsite;
    QString FEmail;
};
