#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// Reads and switches Caps Lock and Num Lock. Only an X11 display tells and
// changes them (through XKB); elsewhere (Wayland, offscreen) the state is
// unknown and the reason says why, so callers never show a guess.
class TKeyboardLocks
{
    Q_DECLARE_TR_FUNCTIONS(TKeyboardLocks)

public:
    enum TKey { CapsLock, NumLock };

    TKeyboardLocks();

    bool IsAvailable(TKey key) const;
    // Empty when the key is available.
    QString UnavailableReason(TKey key) const;

    // True when the lock is on and its key is not held down, as a key held
    // down has not finished toggling yet; empty when it cannot be read.
    std::optional<bool> IsOn(TKey key) const;
    // Switches the lock; false when it cannot be switched.
    bool Toggle(TKey key);

private:
    unsigned ModifierMask(TKey key) const;

    // The X display (Display*), kept opaque so X11's macros stay in the .cpp.
    void* FDisplay = nullptr;
    unsigned FNumLockMask = 0;
    QString FReason;
};
