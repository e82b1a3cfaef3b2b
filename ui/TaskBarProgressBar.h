#pragma once

#include <QDBusConnection>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// The taskbar states a style shows, with their taskbar-list values.
enum class TTaskBarProgressStyle {
    None = 0,
    Indeterminate = 1,
    Normal = 2,
    Error = 4,
    Paused = 8,
};

// Mirrors a progress bar on the program's launcher entry (the Unity launcher
// API that docks and task managers read over D-Bus). Without a launcher, or
// without a window, it only records its values.
class TTaskBarProgressBar
{
public:
    // Receives the launcher entry's properties: "progress" (0..1),
    // "progress-visible" and "urgent".
    using TLauncher = std::function<void(const QVariantMap& properties)>;

    static const QString ApplicationUri; // "application://" and the desktop entry's file name
    static const QString LauncherInterface;
    static QString LauncherObjectPath();
    // Sends the launcher entry's Update signal on `bus`; empty when the bus is not connected.
    static TLauncher BusLauncher(const QDBusConnection& bus);
    // On the session bus when there is one.
    static TLauncher SessionLauncher();

    explicit TTaskBarProgressBar(QWidget* window, TLauncher launcher = SessionLauncher());
    ~TTaskBarProgressBar();
    TTaskBarProgressBar(const TTaskBarProgressBar&) = delete;
    TTaskBarProgressBar& operator=(const TTaskBarProgressBar&) = delete;

    bool HasLauncher() const { return bool(FLauncher); }

    int Min() const { return FMin; }
    void SetMin(int value) { FMin = value; }
    int Max() const { return FMax; }
    // Re-applies the position, which may have been set before the maximum was known.
    void SetMax(int value);
    int Progress() const { return FValue; }
    // Shown as a fraction of Max, except while the marquee runs.
    void SetProgress(int value);
    bool Marquee() const { return FMarquee; }
    void SetMarquee(bool value);
    TTaskBarProgressStyle Style() const { return FStyle; }
    void SetStyle(TTaskBarProgressStyle value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

private:
    void Send();

    QPointer<QWidget> FWindow;
    TLauncher FLauncher;
    int FMin = 0;
    int FMax = 100;
    int FValue = 10;
    TTaskBarProgressStyle FStyle = TTaskBarProgressStyle::None; // not yet visible
    bool FVisible = false;
    bool FMarquee = false;
    // What the launcher was last told; a state change re-sends the last fraction.
    double FShownProgress = 0.0;
    TTaskBarProgressStyle FShownStyle = TTaskBarProgressStyle::None;
};
