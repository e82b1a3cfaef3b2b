#pragma once

#include <QHash>
#include <QMutex>
#include <QTranslator>

#include <memory>

// The program's translator: it hands on the catalogue of the interface
// language, and remembers which source text every translated text came from.
// That memory lets a change of language reach every text already on screen:
// a caption is looked up by what it shows now and given the new language's
// form, whichever class made it.
class TRetranslator : public QTranslator
{
public:
    TRetranslator();

    // The catalogue in use; none for the built-in English.
    void SetCatalogue(std::unique_ptr<QTranslator> catalogue);

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // `shown`, a text of the interface as it is now, in the current language;
    // itself when it came from no translation.
    QString Retranslate(const QString& shown) const;
    // Gives the captions, hints and titles of every widget and command the
    // current language. A widget with the property KeepTextsProperty set
    // keeps its texts: they are the user's (file names), not the program's.
    void RetranslateInterface() const;

    static constexpr const char* KeepTextsProperty = "tovelKeepTexts";

private:
    struct TKey
    {
        QByteArray Context;
        QByteArray Source;
        QByteArray Disambiguation;
    };

    std::unique_ptr<QTranslator> FCatalogue;
    mutable QMutex FMutex;
    mutable QHash<QString, TKey> FSources;
};
