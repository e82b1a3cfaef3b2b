#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An INI document held in memory: the whole file is read when it opens,
// changes stay in memory, and UpdateFile writes it back in one piece as
// UTF-16 LE with a byte-order mark. Section and key names compare without
// regard to case; sections and keys keep their file order; where a file names
// a key twice, the first one counts.
class TIniFile
{
public:
    // How the file's bytes become text.
    enum class TEncoding {
        Utf16,     // the settings files: UTF-16, also read as UTF-8 when that is what they hold
        Unfixed,   // a mark selects UTF-8 or UTF-16, otherwise the ANSI code page
    };

    // A missing or unreadable file opens empty.
    explicit TIniFile(const QString& fileName, TEncoding encoding = TEncoding::Utf16);

    QString FileName() const { return FFileName; }
    // Replaces the content with the settings held in `bytes`.
    void Load(const QByteArray& bytes, TEncoding encoding = TEncoding::Utf16);

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // A value that is not a number reads as the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // "1"/"0" (any integer, non-zero is true) or "true"/"false"; anything else reads as the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    // The key names of a section, in file order.
    QStringList ReadSection(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes the file without ever leaving a half-written one in its place.
    // On failure returns false and ErrorString() names the file and the reason.
    bool UpdateFile();
    QString ErrorString() const { return FErrorString; }
    // The content read holds what no settings writer makes: lines that are
    // neither a section, a key nor a comment, or bytes that are not text.
    // What could be read is there all the same.
    bool Damaged() const { return FDamaged; }

    static QString DecodeText(const QByteArray& bytes, TEncoding encoding);
    QByteArray Serialize() const;

private:
    struct TEntry
    {
        QString Key;
        QString Value;
    };

    struct TSection
    {
        QString Name;
        QList<TEntry> Entries;
        // Folded key -> entry; only sections of many keys have one.
        QHash<QString, qsizetype> Index;
        bool Erased = false; // left in place until the next compaction

        // The entry of `key`, or -1.
        qsizetype Find(const QString& key) const;
        void Add(const QString& key, const QString& value);
        void Reindex();
    };

    void Parse(QStringView text);
    TSection& SectionFor(const QString& name);
    const TSection* FindSection(const QString& name) const;
    const TEntry* FindEntry(const QString& section, const QString& key) const;
    void Compact();
    static QString Fold(const QString& name);
    static bool SameName(QStringView a, QStringView b);

    QString FFileName;
    QList<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; // folded name -> section
    qsizetype FErasedCount = 0;
    // Writers fill a section key after key.
    qsizetype FLastWritten = -1;
    QString FErrorString;
    bool FDamaged = false;
};
