/*
 * Plays a WAVE file through a QSoundEffect that is made on first use and reused when the same file
 * is played again.
 */
#include "syntax/CorrectionSound.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

TCorrectionSound::TCorrectionSound(QObject* parent)
    : QObject(parent)
{
}

bool TCorrectionSound::Play(const QString& path)
{
    QFile file(path);
    // No file means nothing to play, which is not an error.
    if (!QFileInfo(path).isFile())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    // The first 12 bytes must hold "RIFF" and, at offset 8, "WAVE".
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return false;
    // Made on first use: without audio, making it costs only a warning.
    if (!FEffect)
        FEffect = new QSoundEffect(this);
    const QUrl source = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (FEffect->source() != source)
        FEffect->setSource(source);
    FEffect->play();
    return true;
}
