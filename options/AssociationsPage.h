#pragma once

#include "config/FileAssociations.h"
#include "options/OptionsPage.h"


class QLineEdit;
class QPushButton;
class QTreeWidget;
class TSyntaxModule;

// The languages whose files may open with the program, with check boxes, a
// box of further extensions and "Update", which acts at once.
class TAssociationsPage : public TOptionsPage
{
    Q_OBJECT

public:
    TAssociationsPage(const TSyntaxModule& syntaxModule, QWidget* parent = nullptr);

    void SetChecked(const QString& language, bool checked);
    void CheckAll(Qt::CheckState state);
    void InvertChecks();
    // Applies the choice to the desktop and stores it; reports what failed.
    void Update();
    // The one message about extensions whose types were not taken.
    static QString RefusalText(const QList<TFileAssociations::TRefusal>& refused);

    QTreeWidget* LanguagesList;
    QLineEdit* CustomExtensionsEdit;
    QPushButton* UpdateButton;
};
