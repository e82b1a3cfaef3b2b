#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// The sound after an auto-correction, played without waiting for it. A
// machine without an audio output stays silent; only a file that is not a
// sound is reported.
class TCorrectionSound : public QObject
{
    Q_OBJECT

public:
    explicit TCorrectionSound(QObject* parent = nullptr);

    // Plays `path` when it names a file; false when it is not a WAVE sound.
    bool Play(const QString& path);

private:
    QSoundEffect* FEffect = nullptr;
};
