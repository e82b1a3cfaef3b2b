#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QsciScintilla;

// Corrects known wrong words as they are typed: when a character that ends
// a word follows one of the list's wrong forms, the word becomes its right
// form. One for the program, attached to the current document's editor.
class TAutoCorrect : public QObject
{
    Q_OBJECT

public:
    explicit TAutoCorrect(QObject* parent = nullptr);

    // "wrong:right" lines; others are skipped.
    void Clear();
    void AddItems(const QStringList& lines);
    int Count() const { return int(FItems.size()); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }

    // From the settings: empty, enabled as they say, then every enabled word
    // list whose file exists.
    void LoadLists();

    void Attach(QsciScintilla* editor);
    QsciScintilla* Editor() const { return FEditor; }

signals:
    void Corrected(const QString& wrong, const QString& right);

private:
    void CharAdded(int character);

    QHash<QByteArray, QByteArray> FItems;
    bool FEnabled = false;
    QPointer<QsciScintilla> FEditor;
};
