/*
 * Tests printing of the editor text by sending it to PDF files and reading them back with
 * TPdfText. It covers headers and footers, long lines, line numbers, selections, colours, failure
 * messages, the setup dialog, progress and cancelling, and the print preview form. Many tests
 * point TPrintUtils::Printer() at a file under the fixture's home with PrintToPdf, refresh the
 * actions with UpdateActions and trigger a print command. TextLines then picks the document's
 * lines out of the extracted text. Tests that change TPrintConfig::Values call ResetToDefaults at
 * their end.
 */
#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/PrintConfig.h"
#include "output/EditorPrint.h"
#include "output/PrintCommands.h"
#include "output/PrintPreviewForm.h"
#include "output/PrintUtils.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/output/PdfText.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Line %1 of the printed text").arg(i, 3, 10, QChar(u'0')));
    return lines.join(u'\n') + u'\n';
}

// Points the program's printer at a PDF file under the test's home.
QString PrintToPdf(TEditorFixture& fixture, const QString& name)
{
    // The tests' later print commands are read back from the returned path.
    QPrinter* printer = TPrintUtils::Printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    const QString path = fixture.Environment().Home() + u'/' + name;
    printer->setOutputFileName(path);
    return path;
}

// The lines that hold the document's text, with what stands before it.
QStringList TextLines(const TPdfText& pdf)
{
    QStringList lines;
    // Keeps lines with the shared phrase of NumberedLines, so header and footer lines drop out
    // while any line-number prefix stays.
    for (const QString& line : pdf.Lines())
        if (line.contains(QStringLiteral("of the printed text")))
            lines.append(line);
    return lines;
}
} // namespace

class TPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printsEveryLineWithHeaderAndFooter()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Both tokens expand per page, so page n of N must show "Head n of N".
        TPrintConfig::Values.Header = QStringLiteral("Head $PAGENUM$ of $PAGECOUNT$");
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(200));
        const QString path = PrintToPdf(fixture, QStringLiteral("printed.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(fixture.Manager()->PrintCommands()->PrintAction->isEnabled());
        fixture.Manager()->PrintCommands()->PrintAction->trigger();

        const TPdfText pdf(path);
        // The page count from pdfinfo drives the per-page checks; 200 lines must fill at least
        // three pages.
        const int pages = pdf.Info(QStringLiteral("Pages")).toInt();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // An exact, ordered comparison, so no line may be lost, doubled or split at a page break.
        QCOMPARE(TextLines(pdf), NumberedLines(200).trimmed().split(u'\n'));
        const QStringList lines = pdf.Lines();
        for (int page = 1; page <= pages; ++page) {
            QVERIFY2(lines.contains(QStringLiteral("Head %1 of %2").arg(page).arg(pages)), qPrintable(QString::number(page)));
            QVERIFY(lines.contains(QStringLiteral("%1/%2").arg(page).arg(pages)));
        }
        // The PDF's title metadata must be the editor tab's caption.
        QCOMPARE(pdf.Info(QStringLiteral("Title")), module->Caption());
        TPrintConfig::ResetToDefaults();
    }

    // Lines that wrap over several pages: every character reaches the paper,
    // and the short line after each one too.
    void longLinesPrintCompletely_data()
    {
        QTest::addColumn<QString>("line");
        // words(3) gives "w00001 w00002 w00003", seven characters per word with its space, so 2000
        // words make a single line of 13 999 characters.
        const auto words = [](int count) {
            QStringList words;
            for (int i = 1; i <= count; ++i)
                words.append(QStringLiteral("w%1").arg(i, 5, 10, QChar(u'0')));
            return words.join(u' ');
        };
        QString unbroken;
        // Cycles a to z with no spaces, so the print has to break inside a word.
        for (int i = 0; i < 5000; ++i)
            unbroken.append(QChar(u'a' + i % 26));
        QTest::newRow("2 000 words") << words(2000);
        QTest::newRow("5 000 characters without spaces") << unbroken;
        QTest::newRow("longer than 10 pages") << words(9000);
    }

    void longLinesPrintCompletely()
    {
        QFETCH(QString, line);
        TEditorFixture fixture;
        fixture.Start();
        // Without header and footer the PDF holds only the document's text, which the
        // whitespace-free comparison needs.
        TPrintConfig::Values.Header.clear();
        TPrintConfig::Values.Footer.clear();
        // Each long line is followed by another line, so text after a long line is checked as
        // well.
        const QString text = QStringLiteral("first\n") + line + QStringLiteral("\nshort after it\n") + line
                             + QStringLiteral("\nthe last line\n");
        fixture.Manager()->CurrentModule()->SetText(text);
        const QString path = PrintToPdf(fixture, QStringLiteral("long.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintAction->trigger();
        // Removing all whitespace makes the comparison ignore where lines wrap and what spacing
        // the layout adds.
        const auto solid = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString printed = solid(TPdfText(path).Text());
        const QString expected = solid(text);
        if (printed != expected) {
            // Finds the first differing position: "abXd" against "abcd" stops at 2, and the
            // message shows up to 20 printed characters from there.
            qsizetype at = 0;
            while (at < std::min(printed.size(), expected.size()) && printed[at] == expected[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1 of %2 characters printed; first difference at %3: \"%4\"")
                                 .arg(printed.size()).arg(expected.size()).arg(at).arg(printed.mid(at, 20))));
        }
        TPrintConfig::ResetToDefaults();
    }

    void lineNumbersAsConfigured_data()
    {
        QTest::addColumn<bool>("lines");
        QTest::newRow("with line numbers") << true;
        QTest::newRow("without") << false;
    }

    void lineNumbersAsConfigured()
    {
        QFETCH(bool, lines);
        TEditorFixture fixture;
        fixture.Start();
        TPrintConfig::Values.Lines = lines;
        fixture.Manager()->CurrentModule()->SetText(NumberedLines(3));
        const QString path = PrintToPdf(fixture, QStringLiteral("numbers.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintAction->trigger();
        const QStringList printed = TextLines(TPdfText(path));
        QCOMPARE(printed.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(printed[i].startsWith(QStringLiteral("%1 ").arg(i + 1)), lines);
        TPrintConfig::ResetToDefaults();
    }

    // A selection's lines keep the document's numbers, blocks too.
    void aSelectionPrintsItsOwnLineNumbers_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("stream") << false
                                << QStringList{"3 003 of the printed text", "4 Line 004 of the printed text",
                                               "5 Line 005 of"};
        QTest::newRow("block") << true << QStringList{"3 003 of", "4 004 of", "5 005 of"};
    }

    void aSelectionPrintsItsOwnLineNumbers()
    {
        QFETCH(bool, block);
        QFETCH(QStringList, printed);
        TEditorFixture fixture;
        fixture.Start();
        TPrintConfig::Values.Lines = true;
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(6));
        QsciScintilla* editor = module->Editor();
        if (block) {
            // Dragged with Alt.
            const auto point = [editor](int line, int index) {
                const long position = editor->positionFromLineIndex(line, index);
                return QPoint(int(editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, position)),
                              int(editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, position)) + 2);
            };
            // Holding Alt while dragging gives Scintilla's rectangular selection.
            QTest::mousePress(editor->viewport(), Qt::LeftButton, Qt::AltModifier, point(2, 5));
            QTest::mouseMove(editor->viewport(), point(4, 12));
            QTest::mouseRelease(editor->viewport(), Qt::LeftButton, Qt::AltModifier, point(4, 12));
        } else {
            editor->setSelection(2, 5, 4, 12);
        }
        const QString path = PrintToPdf(fixture, QStringLiteral("selected.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintSelectionAction->trigger();
        QStringList lines;
        // Keeps the lines holding padded numbers; simplified folds the spacing the layout adds.
        for (const QString& line : TPdfText(path).Lines())
            if (line.contains(QStringLiteral("00")))
                lines.append(line.simplified());
        QCOMPARE(lines, printed);
        TPrintConfig::ResetToDefaults();
    }

    void coloursAsConfigured_data()
    {
        QTest::addColumn<bool>("color");
        QTest::addColumn<bool>("syntax");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("colour and syntax") << true << true << true;
        QTest::newRow("syntax in black and white") << false << true << false;
        // Colour appears only when both the colour and the syntax settings are on.
        QTest::newRow("colour without syntax") << true << false << false;
    }

    void coloursAsConfigured()
    {
        QFETCH(bool, color);
        QFETCH(bool, syntax);
        QFETCH(bool, coloured);
        TEditorFixture fixture;
        fixture.Start();
        TPrintConfig::Values.Color = color;
        TPrintConfig::Values.Syntax = syntax;
        // A C file with a comment and a string, long enough to give coloured runs on the page when
        // syntax printing is on.
        fixture.Open(fixture.Environment().WriteFile(
            QStringLiteral("colours.c"), "// A comment in its colour, long enough to show on the page\n"
                                         "int main() { return \"a string in its colour\"; }\n"));
        const QString path = PrintToPdf(fixture, QStringLiteral("colours.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintAction->trigger();
        QCOMPARE(TPdfText(path).FirstPageHasColour(), coloured);
        TPrintConfig::ResetToDefaults();
    }

    // A block selection prints each of its lines.
    void selectionPrintsOnlyTheSelectedText_data()
    {
        QTest::addColumn<bool>("block");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("stream") << false << QStringList{QStringLiteral("CHOSEN words")};
        // The block runs from column 6 of the second line to column 12 of the third, taking
        // "CHOSEN" and "WORDS2". The stream takes columns 6 to 17 of one line, "CHOSEN words".
        QTest::newRow("block") << true << QStringList{QStringLiteral("CHOSEN"), QStringLiteral("WORDS2")};
    }
    void selectionPrintsOnlyTheSelectedText()
    {
        QFETCH(bool, block);
        QFETCH(QStringList, printed);
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(QStringLiteral("before the selection\nstart CHOSEN words end\nafter WORDS2 it\n"));
        TPrintCommands* commands = fixture.Manager()->PrintCommands();
        fixture.Manager()->MainActions()->UpdateActions();
        // With no selection, the selection print command is disabled.
        QVERIFY(!commands->PrintSelectionAction->isEnabled());

        QsciScintilla* editor = module->Editor();
        if (block) {
            // A block from "CHOSEN" down to "WORDS2", dragged with Alt.
            const auto point = [editor](int line, int index) {
                const long position = editor->positionFromLineIndex(line, index);
                return QPoint(int(editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, position)),
                              int(editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, position)) + 2);
            };
            QWidget* viewport = editor->viewport();
            QTest::mousePress(viewport, Qt::LeftButton, Qt::AltModifier, point(1, 6));
            QTest::mouseMove(viewport, point(2, 12));
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::AltModifier, point(2, 12));
        } else {
            editor->setSelection(1, 6, 1, 18);
        }
        fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(commands->PrintSelectionAction->isEnabled());
        const QString path = PrintToPdf(fixture, QStringLiteral("selection.pdf"));
        commands->PrintSelectionAction->trigger();
        QStringList lines = TPdfText(path).Lines();
        // Keeps only lines with two capitals in a row, dropping any other line the page carries.
        lines.removeIf([](const QString& line) { return !line.contains(QRegularExpression(QStringLiteral("[A-Z]{2}"))); });
        QCOMPARE(lines, printed);
    }

    void aPrinterThatCannotStartIsReported()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CurrentModule()->SetText(QStringLiteral("text"));
        TPrintUtils::Printer()->setOutputFormat(QPrinter::PdfFormat);
        // An output file in a folder that does not exist makes the printer fail to start, and the
        // user must see this exact message.
        TPrintUtils::Printer()->setOutputFileName(fixture.Environment().Home() + QStringLiteral("/missing/out.pdf"));
        const QString message = QStringLiteral("Sorry, an error occur: \"The printer could not be started.\"");
        fixture.Answers().Answer(message, QMessageBox::Ok);
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintAction->trigger();
        // Asked lists each question shown, so exactly this one appeared.
        QCOMPARE(fixture.Answers().Asked(), QStringList{message});
    }

    // Without a printer the print goes into a PDF file the user names, from
    // the File menu and from the preview alike; no name, no print.
    void withoutAPrinterItPrintsToAPdfFile_data()
    {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<bool>("named");
        QTest::newRow("print command") << false << true;
        QTest::newRow("preview") << true << true;
        QTest::newRow("no file named") << false << false;
    }

    void withoutAPrinterItPrintsToAPdfFile()
    {
        QFETCH(bool, fromPreview);
        QFETCH(bool, named);
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(3));
        // What Qt makes of a machine without printers.
        TPrintUtils::Printer()->setOutputFormat(QPrinter::PdfFormat);
        TPrintUtils::Printer()->setOutputFileName(QString());
        const QString path = fixture.Environment().Home() + QStringLiteral("/chosen.pdf");
        const QString title = QStringLiteral("No printer can be used: print to a PDF file");
        // An empty list answers as a cancelled chooser, so no file may be written.
        fixture.Answers().AnswerChooser(title, named ? QStringList{path} : QStringList{});
        if (fromPreview) {
            // The preview case builds the print and its form directly and uses the form's own
            // print action.
            TEditorPrint print(module->Editor(), module->Caption(), false);
            TPrintPreviewForm form(&print, TPrintUtils::Printer(), nullptr, fixture.Manager()->DialogsModule());
            form.PrintAction->trigger();
        } else {
            fixture.Manager()->MainActions()->UpdateActions();
            fixture.Manager()->PrintCommands()->PrintAction->trigger();
        }
        QCOMPARE(fixture.Answers().Asked(), QStringList{title});
        QCOMPARE(QFile::exists(path), named);
        if (named)
            QCOMPARE(TextLines(TPdfText(path)), NumberedLines(3).trimmed().split(u'\n'));
    }

    void theSetupDialogOffersFilesPaperAndRanges()
    {
        const std::unique_ptr<QPrintDialog> dialog = TPrintUtils::ConfigDialog(nullptr);
        for (const QAbstractPrintDialog::PrintDialogOption option :
             {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintShowPageSize,
              QAbstractPrintDialog::PrintPageRange})
            QVERIFY2(dialog->testOption(option), qPrintable(QString::number(int(option))));
    }

    // A run tells its progress up to the whole, and stops when told to.
    void aPrintRunReportsProgressAndStops()
    {
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(600));
        // A separate high-resolution printer keeps this run off the printer the commands use.
        TEditorPrint print(module->Editor(), module->Caption(), false);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fixture.Environment().Home() + QStringLiteral("/progress.pdf"));
        QList<long> done;
        long whole = 0;
        // The callback gets the progress so far and the total and returns whether to go on. It
        // must be called twice per page, never go back and end at the total.
        const int pages = print.Print(&printer, [&](long now, long total) {
            done.append(now);
            whole = total;
            return true;
        });
        QVERIFY2(pages >= 10, qPrintable(QString::number(pages)));
        QVERIFY(!print.Cancelled());
        QCOMPARE(done.size(), 2 * pages);
        QVERIFY(std::is_sorted(done.begin(), done.end()));
        QCOMPARE(done.back(), whole);

        int calls = 0;
        // Returns false on the third call (1 < 3 and 2 < 3 go on, 3 < 3 stops), so the run ends
        // early with fewer pages and makes no further calls.
        QVERIFY(print.Print(&printer, [&](long, long) { return ++calls < 3; }) < pages);
        QVERIFY(print.Cancelled());
        QCOMPARE(calls, 3);
    }

    void whitespaceIsPrintableButNothingIsNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        // Whitespace alone still counts as printable text.
        QTest::newRow("blanks") << "  \n\t" << true;
    }

    void whitespaceIsPrintableButNothingIsNot()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CurrentModule()->SetText(text);
        fixture.Manager()->MainActions()->UpdateActions();
        QCOMPARE(fixture.Manager()->PrintCommands()->PrintAction->isEnabled(), enabled);
        QCOMPARE(fixture.Manager()->PrintCommands()->PrintPreviewAction->isEnabled(), enabled);
        // The setup command is enabled whatever the text.
        QVERIFY(fixture.Manager()->PrintCommands()->PrintConfigAction->isEnabled());
    }

    void previewShowsThePagesOfThePrint()
    {
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(200));
        const QString path = PrintToPdf(fixture, QStringLiteral("counted.pdf"));
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->PrintCommands()->PrintAction->trigger();
        // Counts pages with a real print first, so the preview's captions can be checked against
        // it.
        const int pages = TPdfText(path).Info(QStringLiteral("Pages")).toInt();
        QVERIFY(pages >= 3);

        QStringList captions;
        // The preview runs modally, so the trigger below returns only once it closes. This
        // zero-delay timer fires inside its event loop, records the title on the first, next and
        // last page, then closes the form.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TPrintPreviewForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            captions.append(form->windowTitle());
            form->NextPageAction->trigger();
            captions.append(form->windowTitle());
            form->LastPageAction->trigger();
            captions.append(form->windowTitle());
            form->CloseAction->trigger();
        });
        fixture.Manager()->PrintCommands()->PrintPreviewAction->trigger();
        const QString caption = QStringLiteral("Tovel Editor - Print preview - Showing page %1 of %2");
        QCOMPARE(captions, QStringList({caption.arg(1).arg(pages), caption.arg(2).arg(pages),
                                        caption.arg(pages).arg(pages)}));
    }

    // A right click on a page or the menu key opens the zoom and page menu.
    void thePreviewMenuOpens_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("right click") << int(QContextMenuEvent::Mouse);
        QTest::newRow("menu key") << int(QContextMenuEvent::Keyboard);
    }

    void thePreviewMenuOpens()
    {
        QFETCH(int, reason);
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetText(NumberedLines(100));
        TEditorPrint print(module->Editor(), module->Caption(), false);
        TPrintPreviewForm form(&print, TPrintUtils::Printer());
        form.show();
        auto* view = form.EditorPrintPreview->findChild<QGraphicsView*>();
        QVERIFY(view);
        // A mouse menu goes to the viewport, a keyboard menu to the view itself.
        QWidget* target = reason == QContextMenuEvent::Mouse ? view->viewport() : view;
        QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(20, 20), target->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(target, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList captions;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                captions.append(action->text());
        // Closing before the comparison keeps a failed check from leaving the popup open.
        menu->close();
        QCOMPARE(captions, QStringList({"Print", "25%", "50%", "100%", "200%", "400%", "Page width", "Whole page",
                                        "First page", "Next page", "Previous page", "Last page", "Close"}));
    }

    void tokensAreReplaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expanded");
        const QDateTime now(QDate(2024, 3, 9), QTime(14, 5));
        // The expected date and time use the current locale's short formats, so the rows hold
        // under any locale.
        const QString date = QLocale().toString(now.date(), QLocale::ShortFormat);
        const QString time = QLocale().toString(now.time(), QLocale::ShortFormat);
        QTest::newRow("pages") << "$PAGENUM$/$PAGECOUNT$" << "2/7";
        // $DATETIME$ gives the date then the time and $TIMEDATE$ the time then the date, each
        // joined by one space.
        QTest::newRow("date and time") << "$DATETIME$|$TIMEDATE$" << date + u' ' + time + u'|' + time + u' ' + date;
        QTest::newRow("date, time") << "$DATE$ at $TIME$" << date + QStringLiteral(" at ") + time;
        // Unknown tokens and a lone "$" stay exactly as written.
        QTest::newRow("unknown token") << "$PAGE$ 100$" << "$PAGE$ 100$";
    }

    void tokensAreReplaced()
    {
        QFETCH(QString, text);
        QFETCH(QString, expanded);
        // Page 2 of 7 and the fixed moment match the expected values in the data rows.
        QCOMPARE(TEditorPrint::ExpandTokens(text, 2, 7, QDateTime(QDate(2024, 3, 9), QTime(14, 5))), expanded);
    }
};

TOVEL_TEST(TPrintTest)
#include "PrintTest.moc"
