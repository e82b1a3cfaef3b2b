/*
 * Decides once, in the constructor, whether Caps Lock and Num Lock can be handled. Under X11 with
 * the XKB extension it keeps the display and the modifier bit that Num Lock is mapped to; on any
 * other display it keeps a translated reason instead. IsOn and Toggle then check IsAvailable
 * before they read or change XKB's locked modifiers.
 */
#include "ui/KeyboardLocks.h"

#include <QGuiApplication>

#ifdef TOVEL_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// X11's headers define macros (None, Bool, Status) that clash with Qt's names,
// so they come last.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

TKeyboardLocks::TKeyboardLocks()
{
    const QString platform = QGuiApplication::platformName();
#if defined(TOVEL_HAVE_X11) && QT_CONFIG(xcb)
    // qGuiApp can be null, and the native interface is null when the platform is not xcb.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may answer too, without a display.
    if (Display* display = x11 ? x11->display() : nullptr) {
        int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
            FDisplay = display;
            // Zero when the keymap binds no modifier to Num Lock, which leaves Caps Lock usable
            // but makes Num Lock unavailable.
            FNumLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
        } else {
            FReason = tr("The X server offers no keyboard extension to read the keyboard locks.");
        }
        // Returns whether or not XKB answered, so the messages below apply only when there is no X
        // display.
        return;
    }
#endif
    if (platform.startsWith(QLatin1String("wayland")))
        FReason = tr("Wayland does not let programs read or switch the keyboard locks.");
    else
        FReason = tr("The keyboard locks cannot be read on this display (%1).").arg(platform);
}

unsigned TKeyboardLocks::ModifierMask(TKey key) const
{
#ifdef TOVEL_HAVE_X11
    // Caps Lock always uses the core Lock modifier, while Num Lock uses the bit looked up in the
    // keymap.
    return key == CapsLock ? LockMask : FNumLockMask;
#else
    Q_UNUSED(key);
    return 0;
#endif
}

bool TKeyboardLocks::IsAvailable(TKey key) const
{
    return FDisplay && ModifierMask(key) != 0;
}

QString TKeyboardLocks::UnavailableReason(TKey key) const
{
    if (IsAvailable(key))
        return QString();
    // With a display, only Num Lock can fail, because LockMask is never zero.
    if (FDisplay)
        return tr("The keyboard map has no Num Lock modifier.");
    return FReason;
}

std::optional<bool> TKeyboardLocks::IsOn(TKey key) const
{
    if (!IsAvailable(key))
        return std::nullopt;
#ifdef TOVEL_HAVE_X11
    auto* display = static_cast<Display*>(FDisplay);
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    const bool locked = state.locked_mods & ModifierMask(key);
    const KeyCode code = XKeysymToKeycode(display, key == CapsLock ? XK_Caps_Lock : XK_Num_Lock);
    char keys[32] = {};
    XQueryKeymap(display, keys);
    // XQueryKeymap returns one bit per keycode, so keycode 66 is read from byte 8, bit 2. A
    // keycode of 0 means the keysym is unmapped and counts as not held.
    const bool held = code && (keys[code / 8] & (1 << (code % 8)));
    return locked && !held;
#else
    return std::nullopt;
#endif
}

bool TKeyboardLocks::Toggle(TKey key)
{
    if (!IsAvailable(key))
        return false;
#ifdef TOVEL_HAVE_X11
    auto* display = static_cast<Display*>(FDisplay);
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    const unsigned mask = ModifierMask(key);
    const bool locked = state.locked_mods & mask;
    // Only the bits in mask are affected: they are cleared when the lock is on and set when it is
    // off.
    if (!XkbLockModifiers(display, XkbUseCoreKbd, mask, locked ? 0 : mask))
        return false;
    // Nothing here waits for a reply, so the request is flushed to make it take effect at once.
    XFlush(display);
    return true;
#else
    return false;
#endif
}
