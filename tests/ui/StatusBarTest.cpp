/*
 * Tests TStatusBar: the order, captions and hints of its buttons, and the static caption builders
 * for caret, syntax, explore and modified states. It also checks how buttons mirror the actions
 * and menus attached to them, the fill colours for document state, and the keyboard lock buttons
 * driven through TKeyboardLocks. init resets the interface configuration before each test function
 * and cleanupTestCase resets it at the end, because colors writes StatusbarUseColors into the
 * shared TInterfaceConfig::Values. Each data-driven slot pairs an _data table with a function that
 * fetches every row by column name.
 */
#include "config/InterfaceConfig.h"
#include "tests/common/TestMain.h"
#include "ui/KeyboardLocks.h"
#include "ui/StatusBar.h"
#include "ui/StatusBarButton.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

class TStatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TInterfaceConfig::ResetToDefaults(); }
    void cleanupTestCase() { TInterfaceConfig::ResetToDefaults(); }

    void buttonsInOrder()
    {
        TStatusBar bar;
        // With the default configuration the bar is 22 pixels high.
        QCOMPARE(bar.height(), 22);
        // Captions are read from each toolbar widget's text property in action order, so this list
        // checks both the text and the order of the buttons; every caption has one space of
        // padding on each side.
        const QStringList expected{" 1 : 1 / 1 ", " Unmodified ", " Unsaved ", " Plain text ", " UTF-8 (NB) ",
                                   " Marks ", " Wordwrap ", " Caps. lock ", " Num. lock "};
        QStringList captions;
        // widgetForAction gives the button the toolbar made for each action.
        for (QAction* item : bar.ToolBar()->actions())
            captions << bar.ToolBar()->widgetForAction(item)->property("text").toString();
        QCOMPARE(captions, expected);
        QCOMPARE(bar.Button(TStatusBar::MarksButton)->toolTip(),
                 QString("Click in this button to show the editor bookmarks menu."));
        QCOMPARE(bar.Button(TStatusBar::CaretVisibleButton)->toolTip(),
                 QString("The caret is in column 1, line 1 of 1. Click this button to make the caret visible."));
    }

    void caretCaption_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("empty document") << 1 << 1 << 1 << 0 << " 1 : 1 / 1 "
                                        << "The caret is in column 1, line 1 of 1. Click this button to make the caret visible.";
        // A line count of 0 is shown as 1.
        QTest::newRow("no lines counts as one") << 1 << 1 << 0 << 0 << " 1 : 1 / 1 "
                                                << "The caret is in column 1, line 1 of 1. Click this button to make the caret visible.";
        QTest::newRow("selection") << 5 << 2 << 7 << 3 << " 5 [3] : 2 / 7 "
                                   << "The caret is in column 5 [3 selected], line 2 of 7. Click this button to make the caret visible.";
        // A negative selected count is shown like 0, with no bracketed part in the caption or the
        // hint.
        QTest::newRow("negative selection is none") << 5 << 2 << 7 << -1 << " 5 : 2 / 7 "
                                                    << "The caret is in column 5, line 2 of 7. Click this button to make the caret visible.";
    }

    void caretCaption()
    {
        QFETCH(int, column);
        QFETCH(int, line);
        QFETCH(int, lineCount);
        QFETCH(int, selected);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        const TStatusBar::TCaption result = TStatusBar::CaretCaption(column, line, lineCount, selected);
        QCOMPARE(result.Caption, caption);
        QCOMPARE(result.Hint, hint);
    }

    void caretCaptionOfAnEditor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchorLine");
        QTest::addColumn<int>("anchorIndex");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("caretIndex");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0 << " 1 : 1 / 1 ";
        QTest::newRow("three selected on line 2") << "abc\nabcdefgh\nxyz" << 1 << 1 << 1 << 4 << " 5 [3] : 2 / 3 ";
        // With the anchor after the caret the result is the same, so the count must not depend on
        // which end is the anchor.
        QTest::newRow("selected backwards") << "abc\nabcdefgh\nxyz" << 1 << 7 << 1 << 4 << " 5 [3] : 2 / 3 ";
        QTest::newRow("characters, not bytes") << QString("äöü€x") << 0 << 1 << 0 << 4 << " 5 [3] : 1 / 1 ";
        QTest::newRow("characters over many bytes")
            << QString("日本語のテキスト café naïve façade") << 0 << 0 << 0 << 24 << " 25 [24] : 1 / 1 ";
        // From index 1 on the first line to index 1 on the second selects "b", the line break and
        // "c", which makes three characters.
        QTest::newRow("over a line break") << "ab\ncd" << 0 << 1 << 1 << 1 << " 2 [3] : 2 / 2 ";
    }

    void caretCaptionOfAnEditor()
    {
        QFETCH(QString, text);
        QFETCH(int, anchorLine);
        QFETCH(int, anchorIndex);
        QFETCH(int, caretLine);
        QFETCH(int, caretIndex);
        QFETCH(QString, caption);
        QsciScintilla editor;
        editor.setUtf8(true);
        // Unix line ends make the break in the "over a line break" row a single character, which
        // is what its count of 3 expects.
        editor.setEolMode(QsciScintilla::EolUnix);
        editor.setText(text);
        editor.setSelection(anchorLine, anchorIndex, caretLine, caretIndex);
        QCOMPARE(TStatusBar::CaretCaption(&editor).Caption, caption);
    }

    void otherCaptions()
    {
        // The syntax name is shown padded, and "Plain Text" comes out as "Plain text".
        QCOMPARE(TStatusBar::SyntaxCaption("Plain Text"), QString(" Plain text "));
        QCOMPARE(TStatusBar::SyntaxCaption("HTML"), QString(" HTML "));
        // Here the first flag wins over the second; with both flags false the button reads "
        // Unsaved ".
        QCOMPARE(TStatusBar::ExploreCaption(true, true), QString(" Remote file "));
        QCOMPARE(TStatusBar::ExploreCaption(false, true), QString(" Explore "));
        QCOMPARE(TStatusBar::ExploreCaption(false, false), QString(" Unsaved "));
    }

    void buttonsFollowTheirActions()
    {
        TStatusBar bar;
        QAction caret;
        QAction wordwrap;
        wordwrap.setCheckable(true);
        // As the checks below show, SetAction gives the action the button's caption and hint and
        // ties the button's text, checked state and click to that action.
        bar.SetAction(TStatusBar::CaretVisibleButton, &caret);
        bar.SetAction(TStatusBar::WordwrapButton, &wordwrap);
        QCOMPARE(wordwrap.text(), QString(" Wordwrap "));
        QCOMPARE(wordwrap.toolTip(), TStatusBar::Hint(TStatusBar::WordwrapButton));

        // ShowCaret writes to the attached action, and the button follows the action's text and
        // tooltip.
        bar.ShowCaret(TStatusBar::CaretCaption(5, 2, 7, 3));
        QCOMPARE(caret.text(), QString(" 5 [3] : 2 / 7 "));
        QCOMPARE(bar.Button(TStatusBar::CaretVisibleButton)->text(), QString(" 5 [3] : 2 / 7 "));
        QVERIFY(bar.Button(TStatusBar::CaretVisibleButton)->toolTip().contains("[3 selected]"));

        QVERIFY(!bar.Button(TStatusBar::WordwrapButton)->isChecked());
        // The checked state flows from the action to the button.
        wordwrap.setChecked(true);
        QVERIFY(bar.Button(TStatusBar::WordwrapButton)->isChecked());

        QSignalSpy triggered(&caret, &QAction::triggered);
        bar.show();
        // The bar must be exposed before the synthetic click so that the click reaches a shown
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::mouseClick(bar.Button(TStatusBar::CaretVisibleButton), Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
    }

    void menuButtonsOpenTheirMenu()
    {
        TStatusBar bar;
        QMenu menu;
        menu.addAction("UTF-8");
        bar.SetMenu(TStatusBar::EncodingButton, &menu);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy shown(&menu, &QMenu::aboutToShow);
        // If the click opens the menu in its own event loop, this zero-delay timer closes it from
        // inside that loop so that mouseClick returns.
        QTimer::singleShot(0, &menu, &QMenu::close);
        QTest::mouseClick(bar.Button(TStatusBar::EncodingButton), Qt::LeftButton);
        QCOMPARE(shown.count(), 1);
    }

    void colors_data()
    {
        QTest::addColumn<bool>("useColors");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QColor>("modifiedFill");
        QTest::addColumn<QColor>("exploreFill");
        // An invalid QColor in a row means the button must be painted like an uncoloured one,
        // sampled from the Marks button.
        const QColor grey(128, 128, 128);
        const QColor silver(192, 192, 192);
        // With colours on, an unsaved document fills the explore button silver and a modified one
        // fills the modified button grey; with colours off both stay plain.
        QTest::newRow("new unsaved document") << true << false << true << QColor() << silver;
        QTest::newRow("modified saved document") << true << true << false << grey << QColor();
        QTest::newRow("colours off") << false << true << true << QColor() << QColor();
    }

    void colors()
    {
        QFETCH(bool, useColors);
        QFETCH(bool, modified);
        QFETCH(bool, unsaved);
        QFETCH(QColor, modifiedFill);
        QFETCH(QColor, exploreFill);
        TInterfaceConfig::Values.StatusbarUseColors = useColors;
        TStatusBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The first field is true here; noColorsWithoutADocument shows that with it false no fill
        // is set.
        bar.ShowDocumentState({true, modified, unsaved});
        QCOMPARE(bar.Button(TStatusBar::EditorModifiedButton)->text(), TStatusBar::ModifiedCaption(modified));

        const auto painted = [&](TStatusBar::TButton button) {
            // Pixel (1, 1) of the grabbed button image stands for its fill.
            return QColor(bar.Button(button)->grab().toImage().pixel(1, 1));
        };
        const QColor plain = painted(TStatusBar::MarksButton);
        QCOMPARE(painted(TStatusBar::EditorModifiedButton), modifiedFill.isValid() ? modifiedFill : plain);
        QCOMPARE(painted(TStatusBar::ExploreButton), exploreFill.isValid() ? exploreFill : plain);
    }

    void colouredButtonKeepsItsColourUnderThePointer()
    {
        TStatusBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.ShowDocumentState({true, true, false});
        TStatusBarButton* button = bar.Button(TStatusBar::EditorModifiedButton);
        // The WA_UnderMouse attribute and the enter event together put the button in its hover
        // state.
        button->setAttribute(Qt::WA_UnderMouse, true);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(button, &enter);
        const QImage image = button->grab().toImage();
        // Away from the caption and the frame: the grey, lit a little at most.
        const QColor painted(image.pixel(3, image.height() / 2));
        // The grey of (128, 128, 128) has a lightness of 128, so a hover highlight that replaced
        // the fill would fall outside the margin of 40.
        QVERIFY2(qAbs(painted.lightness() - 128) < 40, qPrintable(painted.name()));
    }

    void noColorsWithoutADocument()
    {
        TStatusBar bar;
        // Setting the fills first and then clearing the document checks that the second call
        // removes them, not merely that they were never set.
        bar.ShowDocumentState({true, true, true});
        bar.ShowDocumentState({false, true, true});
        QVERIFY(!bar.Button(TStatusBar::EditorModifiedButton)->FillColor().isValid());
        QVERIFY(!bar.Button(TStatusBar::ExploreButton)->FillColor().isValid());
    }

    void lockKeysNeverGuess()
    {
        // This test holds whether or not the platform can read the lock state: the action is
        // enabled only when IsOn has a value, and unchecked when it has none.
        TKeyboardLocks locks;
        TStatusBar bar;
        QAction caps;
        caps.setCheckable(true);
        caps.setChecked(true);
        bar.SetAction(TStatusBar::CapsLockButton, &caps);
        bar.ShowLockKeys(locks);
        const std::optional<bool> state = locks.IsOn(TKeyboardLocks::CapsLock);
        QCOMPARE(caps.isEnabled(), state.has_value());
        QCOMPARE(caps.isChecked(), state.value_or(false));
        if (!state) {
            // When the state is unknown there must be a reason, the tooltip must end with it, and
            // Toggle must fail.
            QVERIFY(!locks.UnavailableReason(TKeyboardLocks::CapsLock).isEmpty());
            QVERIFY(caps.toolTip().endsWith(locks.UnavailableReason(TKeyboardLocks::CapsLock)));
            QVERIFY(!locks.Toggle(TKeyboardLocks::CapsLock));
        }
    }

    // Runs on an X11 display only (QT_QPA_PLATFORM=xcb under xvfb-run).
    void lockKeysToggle_data()
    {
        QTest::addColumn<TKeyboardLocks::TKey>("key");
        QTest::newRow("Caps Lock") << TKeyboardLocks::CapsLock;
        QTest::newRow("Num Lock") << TKeyboardLocks::NumLock;
    }

    void lockKeysToggle()
    {
        QFETCH(TKeyboardLocks::TKey, key);
        TKeyboardLocks locks;
        // The test is skipped with the given reason when the key cannot be driven.
        if (!locks.IsAvailable(key))
            QSKIP(qPrintable(locks.UnavailableReason(key)));
        const std::optional<bool> before = locks.IsOn(key);
        QVERIFY(before.has_value());
        QVERIFY(locks.Toggle(key));
        // QTRY_COMPARE polls because the new state can show up only after the display handles the
        // toggle.
        QTRY_COMPARE(locks.IsOn(key), std::optional<bool>(!*before));
        // The second toggle puts the key back as it was before the test.
        QVERIFY(locks.Toggle(key));
        QTRY_COMPARE(locks.IsOn(key), before);
    }
};

TOVEL_TEST(TStatusBarTest)
#include "StatusBarTest.moc"
