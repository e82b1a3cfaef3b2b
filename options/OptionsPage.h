#pragma once

#include <QWidget>

// One page of the options dialog. A page fills its controls from the settings
// when it is made. Store copies the controls into the settings held for the
// run; the dialog then saves the files in its fixed order. Buttons of a page
// that act at once write their own files, and leave nothing for Store.
class TOptionsPage : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void Store() {}
};
