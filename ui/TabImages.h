#pragma once

#include <QIcon>

// The images of the document tabs: a page, and the same page marked as
// modified. Drawn by the program, so they look the same on every desktop.
class TTabImages
{
public:
    TTabImages() = delete;

    static QIcon Document(bool modified);
};
