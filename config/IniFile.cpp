/*
 * Reads and writes INI settings files, held wholly in memory as sections whose entries stay in
 * file order. Loading picks the encoding from a byte order mark, the caller's choice or a UTF-16
 * sniff, then parses the lines, marking the file damaged when its bytes or lines do not fit.
 * Section and key names match without regard to case through folded names; sections always have a
 * name index, keys only beyond 16 per section. Erased sections stay as tombstones until more than
 * half are erased, and UpdateFile writes everything back as UTF-16 LE.
 */
#include "config/IniFile.h"

#include "base/Encodings.h"
#include "base/SafeFile.h"
#include "base/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {
constexpr char16_t ByteOrderMark = 0xFEFF;
// Sections of a few keys are searched in order; an index pays beyond that.
constexpr qsizetype IndexedKeys = 16;

bool IsAsciiUpper(char16_t c)
{
    // Unsigned wrap-around makes one comparison enough: '@' (0x40) minus 'A' gives 0xFFFF, which
    // is not upper case.
    return char16_t(c - u'A') <= u'Z' - u'A';
}

char16_t AsciiLower(char16_t c)
{
    return IsAsciiUpper(c) ? char16_t(c + (u'a' - u'A')) : c;
}

bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark)
{
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char byte : mark)
        if (static_cast<unsigned char>(bytes[i++]) != byte)
            return false;
    return true;
}

// Settings files written without a mark by other programs: UTF-16 LE text has
// a zero in most odd bytes, UTF-8 and ANSI text has none.
bool LooksLikeUtf16Le(const QByteArray& bytes)
{
    // Looks at up to the first 512 bytes, rounded down to whole code units, and is true when at
    // least half the units have a zero odd byte: for 8 bytes (4 units), 2 zeros are enough.
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 512) & ~qsizetype(1);
    if (sample < 2)
        return false;
    qsizetype zeros = 0;
    for (qsizetype i = 1; i < sample; i += 2)
        zeros += bytes[i] == 0;
    return zeros * 2 >= sample / 2;
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // Each call decodes its bytes on its own; undecodable bytes become U+FFFD, which LooksLikeText
    // then counts as damage.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

bool IsUtf16(const QByteArray& bytes, TIniFile::TEncoding encoding)
{
    // The marks are checked in the same order as in DecodeText, so the damage test agrees with the
    // decoding.
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return false;
    if (StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF}))
        return true;
    return encoding == TIniFile::TEncoding::Utf16 && LooksLikeUtf16Le(bytes);
}

// UTF-16 text of an odd number of bytes was cut short or had bytes put in.
bool HalfUnitAtEnd(const QByteArray& bytes, TIniFile::TEncoding encoding)
{
    return bytes.size() % 2 != 0 && IsUtf16(bytes, encoding);
}

// No settings writer puts control characters or undecodable bytes in a file.
bool LooksLikeText(QStringView text)
{
    for (QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

bool IsQuoted(QStringView value)
{
    return value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
}

// Values keep their outer blanks through a pair of quotes, which readers of
// these files strip, as the platform's own reader does.
QString Unquoted(QStringView value)
{
    return (IsQuoted(value) ? value.sliced(1, value.size() - 2) : value).toString();
}

QString Quoted(const QString& value)
{
    const bool blankEdges = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    // A value with a leading or trailing space, or one already wrapped in quotes, gets an extra
    // pair of quotes; Unquoted strips exactly one pair when reading, so both come back as written.
    return blankEdges || IsQuoted(value) ? u'"' + value + u'"' : value;
}

std::optional<int> ParseInteger(QStringView text)
{
    // Accepts decimal, or hexadecimal after "$" or "0x" in any case: " $1F " gives 31. Other text,
    // or a number out of int range, gives no value.
    text = text.trimmed();
    bool ok = false;
    int value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(u"0x", Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

TIniFile::TIniFile(const QString& fileName, TEncoding encoding)
    : FFileName(fileName)
{
    QFile file(fileName);
    // A file that cannot be opened leaves no sections, so every read returns its default.
    if (file.open(QIODevice::ReadOnly))
        Load(file.readAll(), encoding);
}

void TIniFile::Load(const QByteArray& bytes, TEncoding encoding)
{
    // All state is reset, so Load can run again on the same object; -1 empties the section cache.
    FSections.clear();
    FSectionIndex.clear();
    FErasedCount = 0;
    FLastWritten = -1;
    const QString text = DecodeText(bytes, encoding);
    FDamaged = HalfUnitAtEnd(bytes, encoding) || !LooksLikeText(text);
    Parse(text);
}

QString TIniFile::DecodeText(const QByteArray& bytes, TEncoding encoding)
{
    const QByteArrayView view(bytes);
    // A trailing odd byte is half a code unit: it is dropped.
    const auto wholeUnits = [&](qsizetype from) { return view.sliced(from, (view.size() - from) & ~qsizetype(1)); };
    // A byte order mark overrides the caller's encoding. Without one, Unfixed files go through
    // TEncodings::ANSI(); any other file is sniffed for UTF-16 LE and otherwise read as UTF-8.
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return Decode(QStringConverter::Utf8, view.sliced(3));
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return Decode(QStringConverter::Utf16LE, wholeUnits(2));
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return Decode(QStringConverter::Utf16BE, wholeUnits(2));
    if (encoding == TEncoding::Unfixed)
        return TEncodings::ANSI()->Decode(bytes);
    if (LooksLikeUtf16Le(bytes))
        return Decode(QStringConverter::Utf16LE, wholeUnits(0));
    return Decode(QStringConverter::Utf8, bytes);
}

void TIniFile::Parse(QStringView text)
{
    TSection* section = nullptr;
    qsizetype start = 0;
    // The <= makes sure the text after the last line break is read; text that ends in a break gets
    // one extra empty line, which is skipped.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.mid(start, end - start).trimmed();
        start = end + 1;
        // A CR directly followed by LF is a single break; a lone CR or LF also ends a line.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++start;

        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // A repeated header, in any case, reopens the same section, because SectionFor looks it up
        // by folded name.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = &SectionFor(line.sliced(1, line.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any header, and lines without '=' or with an empty key, are dropped and
        // mark the file damaged.
        if (!section || equals <= 0) {
            FDamaged = true;
            continue;
        }
        const QString key = line.first(equals).trimmed().toString();
        // Of repeated keys, only the first one is kept.
        if (section->Find(key) < 0)
            section->Add(key, Unquoted(line.sliced(equals + 1).trimmed()));
    }
}

TIniFile::TSection& TIniFile::SectionFor(const QString& name)
{
    // The section last looked up is cached, so writing many keys to one section skips folding. The
    // match is exact: a name in other case takes the folded lookup and still finds the same
    // section.
    if (FLastWritten >= 0 && FSections[FLastWritten].Name == name)
        return FSections[FLastWritten];
    const QString folded = Fold(name);
    FLastWritten = FSectionIndex.value(folded, -1);
    if (FLastWritten < 0) {
        FLastWritten = FSections.size();
        FSectionIndex.insert(folded, FLastWritten);
        FSections.append({name, {}, {}});
    }
    return FSections[FLastWritten];
}

QString TIniFile::Fold(const QString& name)
{
    // Every lookup folds a name, and names are nearly always ASCII, which
    // needs no Unicode tables and most often no copy.
    const auto* chars = reinterpret_cast<const char16_t*>(name.constData());
    bool upper = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A single unit outside ASCII sends the whole name through Qt's case folding.
        if (chars[i] >= 0x80)
            return name.toCaseFolded();
        upper = upper || IsAsciiUpper(chars[i]);
    }
    // An all-lowercase ASCII name is returned as it is, sharing the caller's data.
    if (!upper)
        return name;
    QString folded(name.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < name.size(); ++i)
        out[i] = AsciiLower(chars[i]);
    return folded;
}

bool TIniFile::SameName(QStringView a, QStringView b)
{
    // Fold(a) == Fold(b) without copies while both are ASCII; some letters
    // outside it fold into it (KELVIN SIGN is "k"), so those take the long way.
    bool ascii = true;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            break;
        }
        if (AsciiLower(x) != AsciiLower(y))
            return false;
    }
    // Pure ASCII names of equal length that matched above are the same name; differing lengths and
    // non-ASCII units are settled by comparing folded copies.
    if (ascii && a.size() == b.size())
        return true;
    return Fold(a.toString()) == Fold(b.toString());
}

qsizetype TIniFile::TSection::Find(const QString& key) const
{
    // Sections with more than 16 keys look keys up by folded name; smaller ones are scanned with
    // SameName, which usually needs no copies.
    if (!Index.isEmpty())
        return Index.value(Fold(key), -1);
    for (qsizetype i = 0; i < Entries.size(); ++i)
        if (SameName(Entries[i].Key, key))
            return i;
    return -1;
}

void TIniFile::TSection::Add(const QString& key, const QString& value)
{
    Entries.append({key, value});
    // Once the index exists, each new key goes into it; the 17th key builds it from scratch.
    if (!Index.isEmpty())
        Index.insert(Fold(key), Entries.size() - 1);
    else if (Entries.size() > IndexedKeys)
        Reindex();
}

void TIniFile::TSection::Reindex()
{
    Index.clear();
    // The index is rebuilt only above 16 entries, so a section that shrinks back to 16 returns to
    // scanning.
    if (Entries.size() > IndexedKeys)
        for (qsizetype i = 0; i < Entries.size(); ++i)
            Index.insert(Fold(Entries[i].Key), i);
}

const TIniFile::TSection* TIniFile::FindSection(const QString& name) const
{
    auto found = FSectionIndex.constFind(Fold(name));
    return found == FSectionIndex.constEnd() ? nullptr : &FSections[*found];
}

const TIniFile::TEntry* TIniFile::FindEntry(const QString& section, const QString& key) const
{
    const TSection* found = FindSection(section);
    if (!found)
        return nullptr;
    const qsizetype entry = found->Find(key);
    return entry < 0 ? nullptr : &found->Entries[entry];
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    return entry ? entry->Value : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    return entry ? ParseInteger(entry->Value).value_or(defaultValue) : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    if (!entry)
        return defaultValue;
    // Numbers are tried first, so "2" and "$FF" are true and "0" is false; next "true" and "false"
    // in any case; anything else, such as "yes", gives the default.
    if (const auto number = ParseInteger(entry->Value))
        return *number != 0;
    if (entry->Value.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (entry->Value.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& rawValue)
{
    // A line break would end the value and start a line of its own.
    QString value = rawValue;
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    TSection& target = SectionFor(section);
    const qsizetype found = target.Find(key);
    // An existing key keeps its original spelling; only its value changes.
    if (found >= 0)
        target.Entries[found].Value = value;
    else
        target.Add(key, value);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindEntry(section, key) != nullptr;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection& section : FSections)
        if (!section.Erased)
            names.append(section.Name);
    return names;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    // Keys come in file order; an unknown or erased section gives an empty list.
    if (const TSection* found = FindSection(section))
        for (const TEntry& entry : found->Entries)
            keys.append(entry.Key);
    return keys;
}

void TIniFile::EraseSection(const QString& section)
{
    auto found = FSectionIndex.constFind(Fold(section));
    if (found == FSectionIndex.constEnd())
        return;
    // Removing it from the list would renumber every later section: callers
    // erase whole files section by section, which must stay linear.
    TSection& erased = FSections[*found];
    erased.Erased = true;
    erased.Entries.clear();
    erased.Index.clear();
    FSectionIndex.erase(found);
    // The cache holds a position and compares only names. Left pointing at this slot, a later
    // write under the same name would go into a section that Serialize skips.
    FLastWritten = -1;
    // The count includes erased sections: with 6 sections, the fourth erase makes 4 > 3 and
    // compacts.
    if (++FErasedCount > FSections.size() / 2)
        Compact();
}

void TIniFile::Compact()
{
    // Removing the tombstones renumbers the sections, so the whole name index is rebuilt.
    FSections.removeIf([](const TSection& section) { return section.Erased; });
    FErasedCount = 0;
    FSectionIndex.clear();
    for (qsizetype i = 0; i < FSections.size(); ++i)
        FSectionIndex.insert(Fold(FSections[i].Name), i);
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    auto found = FSectionIndex.constFind(Fold(section));
    if (found == FSectionIndex.constEnd())
        return;
    TSection& target = FSections[*found];
    const qsizetype entry = target.Find(key);
    if (entry < 0)
        return;
    // Later entries move down one place, so the index is rebuilt to match.
    target.Entries.removeAt(entry);
    target.Reindex();
}

QByteArray TIniFile::Serialize() const
{
    // Always written as UTF-16 LE after a byte order mark, with CRLF line ends and a blank line
    // after each section, whatever encoding the file was read in; a section without keys still
    // gets its header.
    QString text(1, QChar(ByteOrderMark));
    for (const TSection& section : FSections) {
        if (section.Erased)
            continue;
        text += u'[';
        text += section.Name;
        text += u"]\r\n";
        for (const TEntry& entry : section.Entries) {
            text += entry.Key;
            text += u'=';
            text += Quoted(entry.Value);
            text += u"\r\n";
        }
        text += u"\r\n";
    }
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder(text);
}

bool TIniFile::UpdateFile()
{
    FErrorString.clear();
    const TSaveResult result = TSafeFile::Write(FFileName, {Serialize()});
    if (result)
        return true;
    // ErrorString names the file and the reason, for UpdateIniFile to show to the user.
    FErrorString = QCoreApplication::translate("TIniFile", "Cannot write \"%1\": %2").arg(FFileName, result.ErrorText);
    return false;
}
