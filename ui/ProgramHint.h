#pragma once

#include <QLabel>
#include <QTimer>

// The program's hint window, in place of the platform's tool tips: it follows
// the interface settings (hints on or off, how long they stay), wraps its text
// at 300 pixels with a 10 pixel border, and shows a little below and to the
// right of where a tool tip would.
class TProgramHint : public QLabel
{
    Q_OBJECT

public:
    static constexpr int MaxWidth = 300;
    static constexpr int Border = 10;
    static constexpr int Enlargement = 20;

    // Takes over the tool tips of the whole application while it lives.
    TProgramHint();
    ~TProgramHint() override;

    static TProgramHint* Instance();

    // Shows `text` near `globalPos` for the configured time; nothing when
    // hints are off or the text is empty.
    void ActivateHint(const QPoint& globalPos, const QString& text);
    void HideHint();
    int HideTimeoutMs() const { return FHideTimer.interval(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer FHideTimer;
};
