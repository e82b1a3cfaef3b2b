/*
 * Holds the installed responder in one file-level pointer, which it does not own; Install replaces
 * it, installing null removes it, and Current returns it or null.
 */
#include "ui/DialogResponder.h"

namespace {
TDialogResponder* CurrentResponder = nullptr;
}

TDialogResponder* TDialogResponder::Current()
{
    return CurrentResponder;
}

void TDialogResponder::Install(TDialogResponder* responder)
{
    CurrentResponder = responder;
}
