#pragma once

#include <QDate>
#include <QDialog>
#include <QTimer>

class QLabel;
class QSoundEffect;

// The about box: the program's name, version, release date, web site and
// support address. Left open long enough, it plays a short tune once.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    static const QString Version;
    static const QDate ReleaseDate;
    static constexpr int AudioDelayMs = 44000;

    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* ProgramNameLabel;
    QLabel* VersionLabel;
    QLabel* ReleaseDateLabel;
    QLabel* WebsiteLabel;
    QLabel* EmailLabel;
    QTimer AudioTimer;

    // Plays the tune; true when it could start. Without an audio output
    // the box stays silent.
    bool PlaySound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSoundEffect* FSound = nullptr;
};
