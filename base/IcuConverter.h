#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct UConverter;

// One ICU converter, opened for one conversion. ICU converters keep state, so
// shared encodings open their own per call (ICU caches the tables, so this
// is cheap) and stay safe to use from any thread.
class TIcuConverter
{
public:
    // Throws std::runtime_error when ICU does not know `name`.
    explicit TIcuConverter(const char* name);
    TIcuConverter(const TIcuConverter&) = delete;
    TIcuConverter& operator=(const TIcuConverter&) = delete;
    ~TIcuConverter();

    // Characters the converter cannot represent are written as `substitute`.
    void SetSubstitute(char substitute);

    QByteArray FromUnicode(QStringView text) const;
    QString ToUnicode(QByteArrayView bytes) const;

private:
    UConverter* FConverter = nullptr;
};
